#pragma once
// Each side of the bridge knows when the other is gone: while a bout is
// served, each renews a sign of life once a second, and takes the other for
// gone when the other's sign has not been renewed for five seconds.
//
//   PUGNORA.LIV  pugnora.com's: pugnora-bridge 3 / stub ID alive TICKS,
//                rewritten in place with the BIOS clock's count from before
//                its request until it ends, when it removes it
//   PUGNORA.ANS  the bridge's, while it serves the bout: bout ID taken N,
//                or bout ID screen N, written whole with a new N (see
//                exchange.h)
//
// A bout whose pugnora.com is gone fails on the bridge's side; a request
// whose pugnora.com is gone is not fought at all.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "bridge/exchange.h"
#include "os/whole_file.h"

namespace pugnora {

inline constexpr std::chrono::seconds kLifeRenewal{1};
inline constexpr std::chrono::seconds kLifeTimeout{5};

using SteadyTime = std::chrono::steady_clock::time_point;
using SteadyClock = std::function<SteadyTime()>;

// A bout served for the pugnora.com of request `id`: its sign of life
// watched, the bridge's own renewed, and a stop of the bridge heeded, at
// every look the bout's waits and pauses make.
class BoutWatch {
 public:
  struct Parts {
    std::string folder;  // empty for the current one, else ending in '/'
    std::string id;
    bool screen = false;  // the bout is shown on pugnora.com's screen
    SteadyClock now = [] { return std::chrono::steady_clock::now(); };
    std::function<bool()> stopping = [] { return false; };
  };
  explicit BoutWatch(Parts parts) : parts_(std::move(parts)) {}

  // Whether the request's pugnora.com is alive as the bridge takes it: its
  // sign names the request and was written in the last five seconds. ""
  // when it is, else why the request is not to be fought.
  std::string AtTake();
  // Answers that the bout is served, the first time. A failure to write it
  // ends the bout: ProgramEnd.
  void Begin();
  // Renews the bridge's sign and reads pugnora.com's when they are due:
  // ProgramEnd with the cause when the bout cannot go on (pugnora.com gone,
  // the bridge stopped). Cheap: it may be called at every poll.
  void Look();
  // Why pugnora.com is gone, once a look found it so; "" otherwise.
  const std::string& StubGone() const { return stubGone_; }

 private:
  void Renew();
  void ReadStub(SteadyTime now);
  [[noreturn]] void End(const std::string& cause);

  Parts parts_;
  WholeFileWriter writer_;
  SteadyTime lastLook_{};
  SteadyTime renewed_{};
  std::uint32_t renewal_ = 0;
  std::string stubBytes_;
  SteadyTime stubRenewed_{};
  std::string stubGone_;
};

// The waits of a bout made in short steps, the watch looking between them:
// a pause of `microseconds`, slept with `sleep`; and the next key of
// `poll`, with `sleep` between two polls.
void WatchedPause(BoutWatch& watch, double microseconds, const std::function<void(long)>& sleep);
std::string WatchedWait(BoutWatch& watch, const std::function<std::string()>& poll,
                        const std::function<void()>& sleep);

}  // namespace pugnora
