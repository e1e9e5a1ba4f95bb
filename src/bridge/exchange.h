#pragma once
// What the two sides of the bridge write each other in the plugin folder:
// the host in DOSBox starts pugnora.com, a DOS program that asks for the
// bout with a request file and waits for the answer file; the bridge takes
// each request, fights the bout in that folder as a run started there
// would, and answers once the bout's result files are complete.
//
// The files are CR LF text that begins with the format line, so that a
// pugnora.com and a bridge of different versions refuse each other:
//   PUGNORA.REQ   pugnora-bridge 3 / request ID
//   PUGNORA.LIV   pugnora-bridge 3 / stub ID alive TICKS
//   PUGNORA.ANS   pugnora-bridge 3 / bout ID taken N
//                 pugnora-bridge 3 / bout ID screen N
//                 pugnora-bridge 3 / bout ID ok
//                 pugnora-bridge 3 / bout ID failed / CAUSE
// ID is eight hexadecimal digits, new for every request, and so are TICKS
// and N, new at every renewal. While the bridge serves a bout its answer
// says "taken", or "screen" when the bout is shown on pugnora.com's screen
// (the exchange of dos_screen.h), renewed as the bridge's sign of life
// (sign_of_life.h), until it says ok or failed. PUGNORA.LIV is
// pugnora.com's sign of life.
#include <cstdint>
#include <string>
#include <string_view>

namespace pugnora {

inline constexpr std::string_view kBridgeFormat = "pugnora-bridge 3";
inline constexpr const char* kRequestFile = "PUGNORA.REQ";
inline constexpr const char* kAnswerFile = "PUGNORA.ANS";
inline constexpr const char* kStubLifeFile = "PUGNORA.LIV";
// The request while the bridge serves it, gone from under its own name so
// that the next one can arrive; the bridge that serves it holds it.
inline constexpr const char* kTakenRequestFile = "PUGNORA.TKN";
// A cause is shown as one line of the DOS screen.
inline constexpr std::size_t kCauseMax = 79;

// A request as read: its ID, or why it cannot be served.
struct Request {
  std::string id;
  std::string refusal;  // empty when it can be served
};
Request ReadRequest(std::string_view text);

// pugnora.com's sign of life as read: whether it is one, and of which
// request.
struct StubSign {
  bool whole = false;
  std::string id;
};
StubSign ReadStubSign(std::string_view text);
// The sign of life of the pugnora.com of request `id` at BIOS clock `ticks`.
std::string StubSignText(std::string_view id, std::uint32_t ticks);

// The request's id as the answers and the bridge's lines name it: "-" for
// none.
std::string IdShown(std::string_view id);

// How a bout ended: ok when it ran to its end, else the cause.
struct BoutOutcome {
  bool ok = false;
  std::string cause;
};
// The answer that ends the request `id` (empty for a request that named
// none): the cause as one printable line of the DOS screen.
std::string AnswerText(std::string_view id, const BoutOutcome& outcome);
// The answer that the bout of request `id` is served, renewed with a new
// `renewal` each time; "screen" when it is shown on pugnora.com's screen.
std::string ServingAnswerText(std::string_view id, bool screen, std::uint32_t renewal);

}  // namespace pugnora
