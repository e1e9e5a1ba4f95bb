// The modes that print on standard output: the bout's transcript, a
// replay's transcript and its page; nothing read or written when standard
// output was closed, and every failure to print told.
#include "plugin/output_modes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console_fixture.h"

namespace pugnora {
namespace {

using testing::FoughtFolder;
using testing::HostFolder;
using testing::MemoryConsole;
using testing::ReadBytes;
namespace fs = std::filesystem;

// Runs the arguments through the same parser as the program before WithoutTerminal, so a test
// covers both steps. The check on the error is an EXPECT and does not return: a refused argument
// list fails the test, but is still handed on.
int RunPrinting(const std::vector<std::string>& args, MemoryConsole& console) {
  const PluginCommandLine c = ReadPluginCommandLine(args);
  EXPECT_EQ(c.error, "");
  return WithoutTerminal(c, console.Console());
}

// The replay that is named does not exist: read, it would fail otherwise.
TEST(WithoutTerminal, WithStandardOutputClosedNothingIsReadOrWritten) {
  const HostFolder host;
  const std::string replay = (host.Root() / "missing.replay").string();
  const fs::path page = host.Root() / "page.html";
  // The cases cover a bout, a replay's transcript, and a page both to a file and to standard
  // output. The page in a file needs no standard output for its bytes, yet is held to the same
  // rule.
  const std::vector<std::string> cases[] = {
      {"--transcript"},
      {"--transcript", "--seed", "3"},
      {"--replay", replay, "--transcript"},
      {"--replay", replay, "--html", page.string()},
      {"--replay", replay, "--html", "-"},
  };
  for (const std::vector<std::string>& args : cases) {
    MemoryConsole console;
    console.outputClosed = true;
    // The console gives this text as the cause, and the run has to tell it on standard error
    // behind the program's name.
    console.outputFailure = "standard output is closed";
    EXPECT_EQ(RunPrinting(args, console), 1) << args.back();
    EXPECT_EQ(console.err.str(), "pugnora: standard output is closed\n") << args.back();
    EXPECT_EQ(console.out.str(), "") << args.back();
    // Standard output is ended once even on this early way out, so the count guards against both a
    // skipped and a doubled end.
    EXPECT_EQ(console.outputEnds, 1) << args.back();
    EXPECT_FALSE(fs::exists(page)) << args.back();
  }
}

// A cause found while printing is kept over the one of standard output's
// end.
TEST(WithoutTerminal, AReplaysTranscriptAndEveryFailureToPrintIt) {
  const FoughtFolder host;
  // The rows pair a failing stream with a failing end in all four ways. In the last row both fail,
  // and since standard error is compared whole, the end's cause must not follow as a second line.
  struct Case {
    bool streamFails;
    std::string endFailure;
    int status;
    std::string told;
  } cases[] = {
      {false, "", 0, ""},
      {false, "standard output: No space left on device", 1, "standard output: No space left on device"},
      {true, "", 1, "the transcript could not be written to standard output"},
      {true, "standard output: Input/output error", 1, "the transcript could not be written to standard output"},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    console.outputFailure = c.endFailure;
    // With badbit set before the run, each write to the stream fails. Nothing can arrive in it,
    // which is why the text is compared only in the rows where the stream works.
    if (c.streamFails) console.out.setstate(std::ios::badbit);
    EXPECT_EQ(RunPrinting({"--replay", host.Replay(), "--transcript"}, console), c.status) << c.told;
    EXPECT_EQ(console.err.str(), c.told.empty() ? "" : "pugnora: " + c.told + "\n");
    if (!c.streamFails) {
      EXPECT_EQ(console.out.str(), host.Transcript());
    }
    EXPECT_EQ(console.outputEnds, 1);
  }
}

TEST(WithoutTerminal, AReplaysPageInAFileOrOnStandardOutput) {
  const FoughtFolder host;
  const fs::path page = host.Root() / "page.html";
  // The page written to the file comes first, because its bytes are what the printed page is
  // compared with further down.
  MemoryConsole inFile;
  EXPECT_EQ(RunPrinting({"--replay", host.Replay(), "--html", page.string()}, inFile), 0) << inFile.err.str();
  EXPECT_EQ(inFile.out.str(), "");
  EXPECT_EQ(inFile.err.str(), "");
  const std::string written = ReadBytes(page);
  // Without this, two empty pages would count as equal and the test would pass with nothing made.
  EXPECT_NE(written.find("<html"), std::string::npos);

  MemoryConsole printed;
  EXPECT_EQ(RunPrinting({"--replay", host.Replay(), "--html", "-"}, printed), 0) << printed.err.str();
  EXPECT_EQ(printed.out.str(), written);
  EXPECT_EQ(printed.outputEnds, 1);
}

TEST(WithoutTerminal, ADamagedReplayMakesNoPage) {
  const FoughtFolder host;
  const fs::path page = host.Root() / "page.html";
  // Overwrites the replay of the fought bout, so the file exists and can be opened but fails on
  // its first line. That is status 2, unlike the 1 of a failure to print.
  testing::WriteBytes(host.Replay(), "pugnora-replay 9\n");
  MemoryConsole console;
  EXPECT_EQ(RunPrinting({"--replay", host.Replay(), "--html", page.string()}, console), 2);
  // Searching backwards from position 0 can only match at the start, so this pins the file and the
  // line number and leaves the wording of the cause free.
  EXPECT_EQ(console.err.str().rfind("pugnora: " + host.Replay() + ": line 1: ", 0), 0u) << console.err.str();
  EXPECT_FALSE(fs::exists(page));
}

// Fought in the current folder, as the host would start it there.
TEST(WithoutTerminal, TheBoutToldAsItsTranscript) {
  const FoughtFolder fought;
  const HostFolder host;
  // The current folder belongs to the whole process. It is put back right after the run, before
  // any check, so that later tests do not resolve relative paths in this test's folder.
  const fs::path here = fs::current_path();
  fs::current_path(host.Plugin());
  MemoryConsole console;
  const int status = RunPrinting({"--transcript", "--seed", "3"}, console);
  fs::current_path(here);
  EXPECT_EQ(status, 0) << console.err.str();
  EXPECT_EQ(console.err.str(), "");
  // The expected text comes from another folder's bout, so this also holds that the same seed and
  // card give the same transcript wherever the bout is fought.
  EXPECT_EQ(console.out.str(), fought.Transcript());
  EXPECT_EQ(ReadBytes(host.Plugin() / "pugnora.txt"), fought.Transcript());
}

// The bout stands whole when its history cannot be written: every result
// file, the transcript printed, the status 0, and why on standard error.
TEST(WithoutTerminal, AHistoryThatCannotBeWrittenLeavesTheBoutWhole) {
  const FoughtFolder fought;
  const HostFolder host;
  // A plain file takes the name the history folder needs, so nothing can be created beneath it and
  // the system answers "Not a directory".
  testing::WriteBytes(host.Plugin() / "history", "a file in the way");
  const fs::path here = fs::current_path();
  fs::current_path(host.Plugin());
  MemoryConsole console;
  const int status = RunPrinting({"--transcript", "--seed", "3"}, console);
  fs::current_path(here);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(console.err.str(), "pugnora: the bout is not kept in the history: history: Not a directory\n");
  EXPECT_EQ(console.out.str(), fought.Transcript());
  for (const char* name : {"plugin.res", "plugin.win", "plugin.inj", "pugnora.replay", "pugnora.txt"}) {
    EXPECT_EQ(ReadBytes(host.Plugin() / name), ReadBytes(fought.Plugin() / name)) << name;
  }
  // The file in the way is neither replaced nor removed to make room for the folder.
  EXPECT_EQ(ReadBytes(host.Plugin() / "history"), "a file in the way");
}

// Two bouts, the second of another seed: listed newest first, each with
// the result its run left in plugin.res.
TEST(ListHistory, TheKeptBoutsNewestFirstOneALine) {
  const HostFolder host;
  const std::string folder = host.Plugin().string();
  std::vector<std::string> results;
  for (const char* seed : {"3", "8"}) {
    MemoryConsole run;
    const PluginCommandLine c = ReadPluginCommandLine({"--transcript", "--seed", seed});
    const fs::path here = fs::current_path();
    fs::current_path(host.Plugin());
    EXPECT_EQ(WithoutTerminal(c, run.Console()), 0) << run.err.str();
    fs::current_path(here);
    const std::string res = ReadBytes(host.Plugin() / "plugin.res");
    // Keeps the first line of plugin.res only, without its CR LF. The next run in the same folder
    // leaves its own plugin.res, so the line is taken before the loop goes on.
    results.push_back(res.substr(0, res.find("\r\n")));
  }
  const std::vector<std::string> kept = testing::NamesIn(host.Plugin() / "history");
  // Two bouts leave four names, two for each. This is an ASSERT because the loop below indexes the
  // names up to kept[2].
  ASSERT_EQ(kept.size(), 4u);
  MemoryConsole console;
  EXPECT_EQ(ListHistory(folder, console.Console()), 0);
  EXPECT_EQ(console.err.str(), "");
  EXPECT_EQ(console.outputEnds, 1);
  std::istringstream lines(console.out.str());
  std::string line;
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(std::getline(lines, line));
    // Results stand in the order fought and the list is newest first, so both indexes run
    // backwards: k = 0 takes results[1] and kept[2], k = 1 takes results[0] and kept[0].
    const std::string tail = "  Alpha vs Bravo  " + results[1 - k] + "  " + folder + "/history/" + kept[2 - 2 * k];
    EXPECT_TRUE(line.ends_with(tail)) << line << "\n" << tail;
    // What is left before the tail must be a date and time and nothing else. Should a line be
    // shorter than the tail, the subtraction wraps round and substr takes the whole line, so the
    // check fails without throwing.
    EXPECT_TRUE(std::regex_match(line.substr(0, line.size() - tail.size()),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << line;
  }
  EXPECT_FALSE(std::getline(lines, line)) << line;
}

// A missing folder is a bad command line with status 2, while a folder without a history is a good
// answer with status 0. Both are told on standard error, so a reader of standard output gets bout
// lines or nothing.
TEST(ListHistory, NoFolderAndNoHistory) {
  const HostFolder host;
  MemoryConsole none;
  const std::string missing = (host.Root() / "missing").string();
  EXPECT_EQ(ListHistory(missing, none.Console()), 2);
  EXPECT_EQ(none.err.str(), "pugnora: --history: no folder '" + missing + "' (see --help)\n");
  EXPECT_EQ(none.out.str(), "");

  MemoryConsole empty;
  EXPECT_EQ(ListHistory(host.Plugin().string(), empty.Console()), 0);
  EXPECT_EQ(empty.err.str(), "pugnora: no bout is kept in " + host.Plugin().string() + "/history/ yet\n");
  EXPECT_EQ(empty.out.str(), "");

  MemoryConsole closed;
  closed.outputClosed = true;
  closed.outputFailure = "standard output is closed";
  // The same folder gave status 0 just above, so the 1 comes from the closed output alone.
  EXPECT_EQ(ListHistory(host.Plugin().string(), closed.Console()), 1);
  EXPECT_EQ(closed.err.str(), "pugnora: standard output is closed\n");
}

}  // namespace
}  // namespace pugnora
