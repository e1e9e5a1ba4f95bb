#include "bridge/sign_of_life.h"

#include <algorithm>

#include "os/folder_entries.h"
#include "os/read_whole_file.h"
#include "platform/platform.h"

namespace pugnora {

namespace {

using std::chrono::duration_cast;

// How often a bout's looks do anything: often enough to answer a stop at
// once, seldom enough to cost nothing.
constexpr auto kLookInterval = std::chrono::milliseconds(200);
// A pause of the bout is slept in steps of this.
constexpr long kPauseStepMicroseconds = 100000;
// A sign of life is one short line.
constexpr FileBound kSignBound = {256, "a sign of life"};

constexpr std::string_view kNobodyWaits = "its pugnora.com is gone: ";

std::string WholeSeconds(std::chrono::nanoseconds age) {
  return std::to_string(duration_cast<std::chrono::seconds>(age).count());
}

}  // namespace

std::string BoutWatch::AtTake() {
  const std::string path = parts_.folder + kStubLifeFile;
  const std::string nobody(kNobodyWaits);
  if (KindOf(path) == EntryKind::None) return nobody + "it left no sign of life";
  const FileRead read = ReadWholeFile(path, kSignBound, Links::Refused);
  const std::optional<WallTime> written = WrittenAt(path);
  if (!read || !written) return nobody + (read ? std::string("its sign of life went away") : read.cause);
  if (const StubSign sign = ReadStubSign(*read); sign.whole && sign.id != parts_.id) {
    return nobody + "the one that waits asked as " + sign.id;
  }
  // The clock of the file system is the wall clock: a sign written "later"
  // than now is of this very moment.
  const auto age = std::max(std::chrono::nanoseconds(0), duration_cast<std::chrono::nanoseconds>(
                                                              std::chrono::system_clock::now() - *written));
  if (age > kLifeTimeout) return nobody + "its last sign of life is " + WholeSeconds(age) + " seconds old";
  stubBytes_ = *read;
  stubRenewed_ = parts_.now() - duration_cast<SteadyTime::duration>(age);
  return "";
}

void BoutWatch::Begin() {
  Renew();
  lastLook_ = renewed_;
}

void BoutWatch::Look() {
  const SteadyTime now = parts_.now();
  if (now - lastLook_ < kLookInterval) return;
  lastLook_ = now;
  if (parts_.stopping()) End("the bridge was stopped");
  if (now - renewed_ >= kLifeRenewal) Renew();
  ReadStub(now);
}

// Each renewal says something new: the wall clock's milliseconds.
void BoutWatch::Renew() {
  renewed_ = parts_.now();
  auto renewal = static_cast<std::uint32_t>(
      duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  if (renewal == renewal_) ++renewal;
  renewal_ = renewal;
  WholeFile answer{parts_.folder, kAnswerFile};
  answer.synced = false;  // renewed in a second, and of no use after a crash
  if (const WriteFailure failure = writer_.Write(answer, ServingAnswerText(parts_.id, parts_.screen, renewal))) {
    End(FailureText(kAnswerFile, failure.error));
  }
}

// pugnora.com removes its sign when it ends, and only then: the sign that
// is not there means that nobody waits for this bout any more.
void BoutWatch::ReadStub(SteadyTime now) {
  const std::string path = parts_.folder + kStubLifeFile;
  if (KindOf(path) == EntryKind::None) {
    stubGone_ = "pugnora.com has given up the bout";
    End(stubGone_);
  }
  if (const FileRead read = ReadWholeFile(path, kSignBound, Links::Refused)) {
    if (const StubSign sign = ReadStubSign(*read); sign.whole && sign.id != parts_.id) {
      stubGone_ = "pugnora.com now waits for another request (" + sign.id + ")";
      End(stubGone_);
    }
    if (*read != stubBytes_) {
      stubBytes_ = *read;
      stubRenewed_ = now;
    }
  }
  if (now - stubRenewed_ > kLifeTimeout) {
    stubGone_ = "no sign of life from pugnora.com for " + WholeSeconds(kLifeTimeout) +
                " seconds: DOSBox was closed, or stopped";
    End(stubGone_);
  }
}

void BoutWatch::End(const std::string& cause) { throw ProgramEnd{1, cause}; }

void WatchedPause(BoutWatch& watch, double microseconds, const std::function<void(long)>& sleep) {
  for (double left = microseconds; left > 0; left -= kPauseStepMicroseconds) {
    sleep(left < kPauseStepMicroseconds ? static_cast<long>(left) : kPauseStepMicroseconds);
    watch.Look();
  }
}

std::string WatchedWait(BoutWatch& watch, const std::function<std::string()>& poll,
                        const std::function<void()>& sleep) {
  for (;;) {
    if (std::string key = poll(); !key.empty()) return key;
    watch.Look();
    sleep();
  }
}

}  // namespace pugnora
