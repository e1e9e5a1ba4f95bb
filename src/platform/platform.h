#pragma once
// The machine-facing side of the program, handed to the bout once. The
// plugin runs it on the real terminal and files; tests run it in memory with
// scripted keys and draws; the odds tool runs it headless.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bout_log.h"
#include "platform/file_read.h"
#include "platform/text_screen.h"
#include "platform/transcript.h"
#include "util/random_source.h"

namespace pugnora {

// Where a file lives: the plugin's own folder, or the host's ../data/.
enum class FileArea { Plugin, HostData };
// The match card, which the host writes in the plugin's folder.
inline constexpr const char* kCardFile = "card.cnf";

// Thrown by the failure path and caught once, at the top of the program,
// after which the terminal is restored and the process exits with `status`.
struct ProgramEnd {
  int status = 0;
  std::string cause;
};

// What the bout waits for at a wait, so that a view can tell the player
// which keys it takes there. The bout itself goes by the key alone.
// Knockout is the count of ten, which "c" overrules; Stoppage a technical
// knockout; Result the closing wait, OvertimeOffer that of a draw that
// offers an overtime round.
enum class Wait { TaleOfTheTape, FullPage, RoundEnd, Knockout, Stoppage, Result, OvertimeOffer, FailureBox };

class Platform {
 public:
  explicit Platform(bool drawing = true) : Platform(drawing, true) {}
  virtual ~Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  TextScreen screen;

  // The next pending key as text into `key`, or "" at once. Printable keys
  // are their character, Enter is "\r", Escape "\x1b"; special keys are two
  // characters starting with "\0".
  // Counting is all a poll costs when no log is kept and no key can come
  // between the waits: the fight polls before every action.
  void PollKey(std::string& key) {
    ++polls_;
    if (pollsAskKeyboard_) {
      AskKeyboard(key);
    } else {
      key.clear();
    }
  }
  // Waits until a key is there and returns it; `wait` says what for.
  std::string WaitKey(Wait wait) {
    ++waits_;
    waitingFor_ = wait;
    std::string key = WaitForKeyboard();
    if (log_ != nullptr) log_->Took(KeyPoint::Wait, waits_, key);
    return key;
  }
  // The polls and waits made so far; each call above counts one.
  std::uint64_t Polls() const { return polls_; }
  std::uint64_t Waits() const { return waits_; }
  // What the latest wait (the one under way, inside WaitForKeyboard) is for.
  Wait WaitingFor() const { return waitingFor_; }
  // From here on every key taken is kept in `log` (none: nullptr), with
  // the polls and waits counted again from 0, so that the points are the
  // bout's own.
  void AttachLog(BoutLog* log);
  // `steps` steps of a fixed short wait; 40000 steps take about a second.
  virtual void Pause(float steps) = 0;
  // A uniform draw from [0, 1), never 1.
  virtual float RandomFraction() = 0;
  // The generator behind RandomFraction, on a platform that draws from one;
  // null where the draws are scripted. Roll takes its draws from it
  // directly: a bout draws about a thousand times, and a call through the
  // platform for each costs more than the draw itself.
  RandomGenerator* generator = nullptr;

  // The whole content of a file, or nothing, with the cause when there is
  // one.
  virtual FileRead ReadFile(FileArea area, std::string_view name) = 0;
  // Result files are written in the plugin's folder with CR LF line ends;
  // a failure at any step goes to Fail, naming the file and the system's
  // reason.
  //
  // Makes this run the only one in the plugin's folder until the platform
  // is gone: a folder that another run holds is a failure, naming that run.
  // Called before anything in the folder is removed; a platform without a
  // folder of its own has nothing to hold.
  virtual void LockFolder() {}
  // Removes what an earlier run left under `name`, matched ignoring case as
  // every host file is: files, and links (never what they point to), but
  // not a folder or anything else, and the temporary files an interrupted
  // write of it left. Called for every result name before the run can fail,
  // so that a failed run leaves none of them behind.
  virtual void RemoveEarlierResult(std::string_view name) = 0;
  // Writes a file whole: it appears under its name complete, replacing any
  // earlier one, or not at all. `text` is its every byte.
  virtual void WriteResultText(std::string_view name, std::string_view text) = 0;
  // The same for a file of CR LF lines, as the host's files are.
  virtual void WriteResultFile(std::string_view name, const std::vector<std::string>& fileLines);
  // A file written in steps: created once, replacing any earlier one, then
  // each line appended and on the disk before the call returns. A line that
  // cannot be written takes the file with it.
  virtual void CreateResultFile(std::string_view name) = 0;
  virtual void WriteResultLine(std::string_view name, std::string_view line) = 0;

  // The one failure path. Runs the installed handler (the version message
  // box), given the cause, then ends the program with status 1 and the
  // cause.
  [[noreturn]] void Fail(const std::string& cause);
  using FailureHandler = std::function<void(const std::string& cause)>;
  // A headless platform may decline the handler: its failures end at once.
  virtual void InstallFailureHandler(FailureHandler handler);

  // What the bout tells as it goes, gathered into the attached transcript
  // (none: nullptr) and otherwise let go: part of the line it prints at
  // the cursor, the end of that line, and a screen it has drawn whole.
  void AttachTranscript(Transcript* transcript) {
    transcript_ = transcript;
    told_ = keepsWhatIsTold_ || transcript != nullptr;
  }
  void TellText(std::string_view text) {
    if (transcript_ != nullptr) transcript_->AddText(text);
  }
  void TellLineEnd() {
    if (transcript_ != nullptr) transcript_->EndLine();
  }
  void TellScreen(int firstRow, int lastRow) {
    if (transcript_ != nullptr) transcript_->AddRows(screen, firstRow, lastRow);
  }
  // What the screen does not print as a line: the heading of the part of
  // the bout that begins (a round), and a key that changed the bout's
  // course, with what it did (which a platform may keep for itself too).
  // Whether anyone listens, so that a heading is put together only for a
  // transcript.
  bool Telling() const { return transcript_ != nullptr; }
  // Whether anyone reads what the bout tells at all: its screen, its
  // transcript or its result files. Where nobody does, the bout builds none
  // of its text (its sentences, its files' lines, its captions) and makes
  // no pause; its draws and its record are the same either way.
  bool Told() const { return told_; }
  void TellHeading(std::string_view heading) {
    if (transcript_ != nullptr) transcript_->AddHeading(heading);
  }
  virtual void TellKeyTaken(std::string_view key, std::string_view effect) {
    if (transcript_ != nullptr) transcript_->AddKeyMark(key, effect);
  }

  // The bout is over and told, its result and injuries written, and only
  // its winner record is still to come: the installed writer (none by
  // default) writes the records kept of the bout, so that they stand
  // complete before the host can take the bout for finished.
  void BoutOver() {
    if (recordWriter_) recordWriter_();
  }
  void InstallRecordWriter(std::function<void()> writer) { recordWriter_ = std::move(writer); }

 protected:
  // `keepsResults`: whether the result files are kept; a screen that draws
  // or kept files make the bout told.
  Platform(bool drawing, bool keepsResults)
      : screen(drawing), keepsWhatIsTold_(drawing || keepsResults), told_(keepsWhatIsTold_) {}

  // The keyboard itself, under PollKey and WaitKey.
  virtual std::string PollKeyboard() = 0;
  virtual std::string WaitForKeyboard() = 0;

  // A platform whose polls never find a key says so, and a poll without a
  // log then asks no keyboard.
  void NoKeysBetweenWaits() {
    keysBetweenWaits_ = false;
    pollsAskKeyboard_ = log_ != nullptr;
  }

 private:
  // A poll's key from the keyboard, kept in the log.
  void AskKeyboard(std::string& key);

  FailureHandler failureHandler_;
  bool failing_ = false;
  bool keepsWhatIsTold_;
  bool told_;
  bool keysBetweenWaits_ = true;
  bool pollsAskKeyboard_ = true;  // keys between the waits, or a log to keep them in
  std::uint64_t polls_ = 0;
  std::uint64_t waits_ = 0;
  Wait waitingFor_ = Wait::TaleOfTheTape;
  BoutLog* log_ = nullptr;
  Transcript* transcript_ = nullptr;
  std::function<void()> recordWriter_;
};

// A platform whose runs leave no result files behind: the programs around
// the plugin that fight or read a bout for what it tells, not for the host.
class ResultlessPlatform : public Platform {
 public:
  explicit ResultlessPlatform(bool drawing = true) : Platform(drawing, false) {}

  void RemoveEarlierResult(std::string_view) override {}
  void WriteResultText(std::string_view, std::string_view) override {}
  void WriteResultFile(std::string_view, const std::vector<std::string>&) override {}
  void CreateResultFile(std::string_view) override {}
  void WriteResultLine(std::string_view, std::string_view) override {}
};

// A platform that nobody watches, for the programs that fight or read a
// bout on their own: no pauses, no key typed between the waits, no version
// box, so that a failure ends at once with its cause, and no result files.
// How it answers a wait, draws and reads files is its own.
class UnwatchedPlatform : public ResultlessPlatform {
 public:
  explicit UnwatchedPlatform(bool drawing = true) : ResultlessPlatform(drawing) { NoKeysBetweenWaits(); }

  void Pause(float) override {}
  void InstallFailureHandler(FailureHandler) override {}

 protected:
  std::string PollKeyboard() override { return {}; }
};

}  // namespace pugnora
