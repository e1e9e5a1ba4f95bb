#pragma once
// The bridge between the host in DOSBox and the plugin on Linux: the host
// starts pugnora.com, a DOS program that asks for the bout with a request
// file in the plugin's folder and waits for the answer file; the bridge
// takes each request, fights the bout in that folder as a run started
// there would, and answers once the bout's result files are complete.
//
// Both files are CR LF text that begins with the format line, so that a
// pugnora.com and a bridge of different versions refuse each other:
//   PUGNORA.REQ   pugnora-bridge 2 / request ID
//   PUGNORA.ANS   pugnora-bridge 2 / bout ID ok
//                 pugnora-bridge 2 / bout ID failed / CAUSE
//                 pugnora-bridge 2 / bout ID screen
// ID is eight hexadecimal digits, new for every request. "screen" comes
// first when the bout is shown on pugnora.com's screen (the exchange of
// platform/dos_screen.h): pugnora.com shows the frames and sends the keys
// until the answer says ok or failed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "os/whole_file.h"

namespace pugnora {

inline constexpr std::string_view kBridgeFormat = "pugnora-bridge 2";
inline constexpr const char* kRequestFile = "PUGNORA.REQ";
inline constexpr const char* kAnswerFile = "PUGNORA.ANS";
// A request while it is being taken: gone from under its name at once, so
// that the next one can arrive while this one's bout is fought.
inline constexpr const char* kTakenRequestFile = "PUGNORA.TKN";

// A request as read: its ID, or why it cannot be served.
struct Request {
  std::string id;
  std::string refusal;  // empty when it can be served
};
Request ReadRequest(std::string_view text);

// How a bout ended: ok when it ran to its end, else the cause.
struct BoutOutcome {
  bool ok = false;
  std::string cause;
};
std::string AnswerText(std::string_view id, const BoutOutcome& outcome);
// The answer that a bout is taken and shown on pugnora.com's screen.
std::string ScreenAnswerText(std::string_view id);

// Writes the answer `text` in `folder` (empty or ending in '/') whole, as
// the plugin writes its result files; a failure ends the bridge:
// ProgramEnd.
void WriteAnswer(WholeFileWriter& writer, const std::string& folder, std::string_view text);

// The plugin folder as the platform takes it: empty for the current one,
// else ending in '/'.
std::string PluginFolder(std::string folder);

// Takes the request waiting in `folder` (empty or ending in '/'), if any:
// moved away from its name, read and removed. Nothing when there is none,
// or when it was withdrawn before it could be taken. A request that is
// there but cannot be moved or read ends the bridge: ProgramEnd.
std::optional<std::string> TakeRequest(const std::string& folder);

// The folder's card among its case variants (DOSBox can write CARD.CNF
// beside a card.cnf it did not know of): with one there is nothing to do;
// with several, the one written last is kept and the others removed, and
// `note` says so; when none was written last, `refusal` says why.
struct CardChoice {
  std::string note;
  std::string refusal;
};
CardChoice ChooseCard(const std::string& folder);

// What the bridge needs from around it.
struct BridgeSide {
  // Waits a moment for the next look; false when the person quits.
  std::function<bool()> wait;
  // Fights the bout in the folder, as a run started there would.
  std::function<BoutOutcome()> fight;
  // Tells what the bridge did, one line.
  std::function<void(const std::string&)> say;
  // Whether the bouts are shown on pugnora.com's screen.
  bool dosScreen = false;
};

// Serves requests in `folder` one after the other until `side.wait`
// returns false. Failures to write an answer end it: ProgramEnd.
void RunBridge(const std::string& folder, const BridgeSide& side);

// One look: the waiting request served, if there is one. False when there
// was none.
bool ServeNextRequest(const std::string& folder, const BridgeSide& side);

}  // namespace pugnora
