// Every bout kept: the names of its pair, the history's size, what a
// history that cannot be written says, and the list of the bouts kept.
#include "replay/bout_history.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "failing_calls.h"
#include "host_on_disk.h"
#include "os/time_of_day.h"
#include "replay/recorded_run.h"

namespace pugnora {
namespace {

using testing::HostFolder;
using testing::NamesIn;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Some afternoon in 2027.
constexpr std::time_t kNow = 1800000000;

// Fighters are numbered from 1, so element 0 of the array stays untouched. The names are all these
// tests set in the bout.
Bout Between(const std::string& one, const std::string& two) {
  Bout b;
  b.fighter[1].name = one;
  b.fighter[2].name = two;
  return b;
}

// The plugin folder of a host installation, as the platform takes it.
std::string FolderOf(const HostFolder& host) { return host.Plugin().string() + "/"; }

// The expected file name without its extension. It takes the stamp from LocalTimeStamp, so the
// expectations hold in whatever time zone the tests run.
std::string Named(std::time_t when, const std::string& fighters) { return LocalTimeStamp(when) + "-" + fighters; }

// A run of blanks or refused characters becomes one '-', with none at either end, and an
// apostrophe goes without leaving one. "The-Extraordinarily-" is exactly 20 characters, so the cut
// ends on a '-' that is then dropped, leaving 19. A name with nothing usable becomes "Unnamed".
// Some literals are split, as in "\xA4" "ez", because a hex escape would otherwise swallow the
// following 'e' as another digit.
TEST(NamePart, AFightersNameAsAFileNameTakesIt) {
  const struct {
    std::string name;
    std::string part;
  } cases[] = {
      {"Dusty Kovac", "Dusty-Kovac"},
      {"  Marco   Reyes ", "Marco-Reyes"},
      {"Jos\x82 N\xA3\xA4" "ez", "Jose-Nunez"},  // José Núñez in code page 437
      {"\x80" "a\x87" "ao Stra\xE1" "e \x92sop", "Cacao-Strasse-AEsop"},
      {"Sean O'Brien Jr.", "Sean-OBrien-Jr"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j"},  // what FAT refuses
      {"\x1b[31mRed\x07", "31mRed"},
      {"The Extraordinarily Long Name", "The-Extraordinarily"},  // 20 characters, no '-' at the end
      {"", "Unnamed"},
      {"\xB0\xB1\xB2 !!", "Unnamed"},
  };
  for (const auto& c : cases) EXPECT_EQ(NamePart(c.name), c.part) << c.name;
}

// No setting at all gives the default without a note, while an empty one is refused like any other
// text that is not a number. The upper bound is inclusive: 100000 is taken, 100001 falls back to
// 200 and is not cut down to the bound.
TEST(HistoryBoutsOf, TheSettingIsAWholeNumberOfBouts) {
  const struct {
    const char* setting;
    std::size_t bouts;
    bool refused;
  } cases[] = {
      {nullptr, kHistoryBouts, false}, {"0", 0, false},      {"7", 7, false},
      {"100000", 100000, false},       {"100001", 200, true}, {"-1", 200, true},
      {"", 200, true},                 {" 5", 200, true},     {"many", 200, true},
  };
  for (const auto& c : cases) {
    std::string note;
    // The setting can be null here, and a null character pointer must not be streamed.
    EXPECT_EQ(HistoryBoutsOf(c.setting, note), c.bouts) << (c.setting ? c.setting : "none");
    // Each refused case has a setting, so the pointer can be joined into the expected note.
    if (c.refused) {
      EXPECT_EQ(note, std::string("PUGNORA_HISTORY: '") + c.setting +
                          "' is not a whole number of bouts from 0 to 100000; the history keeps 200");
    } else {
      EXPECT_EQ(note, "");
    }
  }
}

// The test framework builds a new fixture for every test, so each one starts with its own host
// folder and a history that holds nothing yet.
class HistoryFolder : public ::testing::Test {
 protected:
  // The two texts end differently, so reading a file back tells both which bout it belongs to and
  // which half of the pair it is. What comes back are the lines to tell the user; an empty list
  // means there is nothing to say.
  std::vector<std::string> Keep(std::size_t most, std::time_t when, const Bout& b, const std::string& text) {
    return KeepInHistory(writer, FolderOf(host), most, when, b, text + " replay", text + " transcript");
  }
  fs::path History() const { return host.Plugin() / "history"; }
  std::vector<std::string> Kept() const { return NamesIn(History()); }

  HostFolder host;
  WholeFileWriter writer;
};

// Bouts kept one after the other within a second, as runs without a
// terminal are, still sort in the order they were kept.
TEST_F(HistoryFolder, EachBoutIsAPairNamedByItsTimeAndFighters) {
  EXPECT_EQ(Keep(10, kNow, Between("Kovac", "Reyes"), "first"), std::vector<std::string>{});
  // This has the same second as the bout before. Under that stamp "Abel" would sort ahead of
  // "Kovac", so the bout takes the next second, kNow + 1, to stay behind it.
  EXPECT_EQ(Keep(10, kNow, Between("Abel", "Baker"), "second"), std::vector<std::string>{});
  EXPECT_EQ(Keep(10, kNow + 3600, Between("Kovac", "Reyes"), "third"), std::vector<std::string>{});
  const std::string first = Named(kNow, "Kovac-vs-Reyes");
  const std::string second = Named(kNow + 1, "Abel-vs-Baker");
  const std::string third = Named(kNow + 3600, "Kovac-vs-Reyes");
  EXPECT_EQ(Kept(), (std::vector<std::string>{first + ".replay", first + ".txt", second + ".replay",
                                              second + ".txt", third + ".replay", third + ".txt"}));
  EXPECT_EQ(ReadBytes(History() / (second + ".replay")), "second replay");
  EXPECT_EQ(ReadBytes(History() / (second + ".txt")), "second transcript");
  // The names expected above come from LocalTimeStamp themselves, so they would follow a change of
  // its format. This pins the form: eight digits, a '-' and six digits.
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d{8}-\d{6}-Kovac-vs-Reyes)"))) << first;
}

// The clock put back by an hour: the bout is named by its own time, and a
// second that a kept bout has is not taken twice.
TEST_F(HistoryFolder, AClockPutBackNamesTheBoutByItsTime) {
  Keep(10, kNow, Between("A", "B"), "at now");
  Keep(10, kNow + 3600, Between("A", "B"), "an hour later");
  // A later bout is already kept, but kNow + 60 is free, so this one gets its own time and is not
  // pushed behind the newest.
  Keep(10, kNow + 60, Between("C", "D"), "clock put back");
  // kNow belongs to the first bout, so this one moves on to kNow + 1, the next free second.
  Keep(10, kNow, Between("A", "B"), "clock put back again");
  EXPECT_EQ(ReadBytes(History() / (Named(kNow + 60, "C-vs-D") + ".txt")), "clock put back transcript");
  EXPECT_EQ(ReadBytes(History() / (Named(kNow + 1, "A-vs-B") + ".txt")), "clock put back again transcript");
}

// Files the history did not name are left alone and not counted.
TEST_F(HistoryFolder, PastItsSizeTheOldestPairsGoAndALineSaysSo) {
  Keep(3, kNow, Between("A", "B"), "1");
  Keep(3, kNow + 10, Between("A", "B"), "2");
  Keep(3, kNow + 20, Between("A", "B"), "3");
  WriteBytes(History() / "my notes.txt", "mine");
  // This one begins with a date and ends in .replay, but has no time of day or pair of fighters,
  // so it must not pass for a bout of the history.
  WriteBytes(History() / "20270102-old.replay", "mine");
  const std::string oldest = FolderOf(host) + "history/" + Named(kNow, "A-vs-B");
  // The fourth bout makes one too many for a size of 3. The line names the pair once, by its path
  // without an extension, though two files go.
  EXPECT_EQ(Keep(3, kNow + 30, Between("A", "B"), "4"),
            std::vector<std::string>{"the history keeps 3 bouts (PUGNORA_HISTORY): the oldest, " + oldest +
                                     ", was removed"});
  // A pair of which one file is left counts as a bout.
  fs::remove(History() / (Named(kNow + 10, "A-vs-B") + ".replay"));
  const std::string from = FolderOf(host) + "history/" + Named(kNow + 10, "A-vs-B");
  const std::string to = FolderOf(host) + "history/" + Named(kNow + 20, "A-vs-B");
  // Three bouts are left, at 10, 20 and 30 seconds, the first with just its transcript. The fifth
  // makes four, so a size of 2 sends two away, and the line gives the oldest and the newest of
  // those removed.
  EXPECT_EQ(Keep(2, kNow + 40, Between("A", "B"), "5"),
            std::vector<std::string>{"the history keeps 2 bouts (PUGNORA_HISTORY): the 2 oldest, " + from + " to " +
                                     to + ", were removed"});
  const std::string fourth = Named(kNow + 30, "A-vs-B");
  const std::string fifth = Named(kNow + 40, "A-vs-B");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"20270102-old.replay", fourth + ".replay", fourth + ".txt",
                                              fifth + ".replay", fifth + ".txt", "my notes.txt"}));
  // One bout over the size again, so there is one line, and the two foreign files do not raise the
  // number.
  EXPECT_EQ(Keep(2, kNow + 50, Between("A", "B"), "6").size(), 1u);
}

// Zero turns the history off: no note is given and even the folder is not made.
TEST_F(HistoryFolder, ASizeOfNothingKeepsNothing) {
  EXPECT_EQ(Keep(0, kNow, Between("A", "B"), "none"), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(History()));
}

// Whatever fails, no half pair is left and the kept bouts stay.
TEST_F(HistoryFolder, AHistoryThatCannotBeWrittenSaysWhy) {
  const std::string history = FolderOf(host) + "history";
  const std::string name = Named(kNow + 10, "A-vs-B");
  const std::string kept = Named(kNow, "A-vs-B");
  const struct {
    const char* what;
    std::function<void(WholeFileWriter&)> fail;
    std::string said;
  } cases[] = {
      {"the transcript's rename", [](WholeFileWriter& w) {
         // The working call is captured before the member is replaced; calling through the member
         // inside the lambda would call the lambda itself. Renames to other endings still go
         // through.
         w.calls.rename = [real = w.calls.rename](const char* from, const char* to) {
           if (std::string(to).ends_with(".txt")) {
             errno = ENOSPC;
             return -1;
           }
           return real(from, to);
         };
       },
       "the bout is not kept in the history: " + history + "/" + name + ".txt: No space left on device"},
      {"the replay's creation", [](WholeFileWriter& w) { testing::FailOnce(w.calls.open, EACCES); },
       "the bout is not kept in the history: " + history + "/" + name + ".replay: Permission denied"},
      {"the oldest pair's removal", [](WholeFileWriter& w) { testing::FailOnce(w.calls.unlink, EACCES); },
       "the history could not be kept to its 1 bout (PUGNORA_HISTORY): " + history + "/" + kept +
           ".replay: Permission denied"},
  };
  // This bout is kept with the fixture's own writer, before any call is made to fail, so each case
  // has an older pair to lose.
  Keep(10, kNow, Between("A", "B"), "kept");
  for (const auto& c : cases) {
    WholeFileWriter failing;
    c.fail(failing);
    // With a size of 1 and one bout kept already, a new bout puts the history over its size. That
    // is what brings the removal, and its failing unlink, into play in the last case.
    EXPECT_EQ(KeepInHistory(failing, FolderOf(host), 1, kNow + 10, Between("A", "B"), "r", "t"),
              std::vector<std::string>{c.said})
        << c.what;
    // When the removal fails at the .replay, it must stop there and not go on to take the
    // transcript.
    EXPECT_TRUE(fs::exists(History() / (kept + ".txt"))) << c.what;
    // The last case can leave its new pair behind, since writing it did not fail. It goes before
    // the next comparison; fs::remove is no error for a file that does not exist.
    fs::remove(History() / (name + ".replay"));
    fs::remove(History() / (name + ".txt"));
    EXPECT_EQ(Kept(), (std::vector<std::string>{kept + ".replay", kept + ".txt"})) << c.what;
  }
  fs::remove_all(History());
  // A plain file now stands where the folder should be. The history has to report that and leave
  // the file's bytes as they are.
  WriteBytes(History(), "not a folder");
  EXPECT_EQ(Keep(10, kNow, Between("A", "B"), "x"),
            std::vector<std::string>{"the bout is not kept in the history: " + history + ": Not a directory"});
  EXPECT_EQ(ReadBytes(History()), "not a folder");
}

// The bouts of real runs, newest first, each fought again from its replay;
// a replay that cannot be is listed with why.
TEST(KeptBouts, NewestFirstWithTheirFightersAndResults) {
  const HostFolder host;
  std::vector<std::string> results;
  for (const std::uint64_t seed : {3, 8}) {
    std::ostringstream out;
    std::string cause;
    std::vector<std::string> notes;
    ASSERT_EQ(RunWithoutTerminal(seed, false, out, cause, notes, FolderOf(host)), 0) << cause;
    EXPECT_EQ(notes, std::vector<std::string>{});
    // Both runs share one plugin folder, so the result is read inside the loop, before the next
    // run writes its own. The first line, up to its CR LF, is the result that the list should
    // show.
    const std::string res = ReadBytes(host.Plugin() / "plugin.res");
    results.push_back(res.substr(0, res.find("\r\n")));
  }
  const std::string history = FolderOf(host) + "history/";
  const std::vector<std::string> kept = NamesIn(host.Plugin() / "history");
  ASSERT_EQ(kept.size(), 4u);
  // The newest pair is the last run's files, byte for byte.
  EXPECT_EQ(ReadBytes(history + kept[2]), ReadBytes(host.Plugin() / "pugnora.replay"));
  EXPECT_EQ(ReadBytes(history + kept[3]), ReadBytes(host.Plugin() / "pugnora.txt"));
  // The name has the history's form, but the text stops after its first line, so the bout is
  // listed with a fault. notes.replay does not have that form and is not listed, which makes three
  // bouts and not four.
  WriteBytes(history + "20000101-000000-Old-vs-Gone.replay", "pugnora-replay 1\n");
  WriteBytes(history + "notes.replay", "not the history's");

  const std::vector<KeptBout> bouts = KeptBouts(history);
  ASSERT_EQ(bouts.size(), 3u);
  for (int k = 0; k < 2; ++k) {
    const KeptBout& bout = bouts[k];
    // The names sort oldest first and the list runs newest first. For k = 0 this is kept[2], the
    // second run's replay, and for k = 1 it is kept[0]; results is turned round in the same way.
    EXPECT_EQ(bout.replay, history + kept[2 - 2 * k]);
    EXPECT_TRUE(std::regex_match(bout.when, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << bout.when;
    // The 15 characters of the stamp and the time shown must be the same digits: 20000101-000000
    // in a name is 2000-01-01 00:00:00 in the list.
    EXPECT_EQ(bout.replay.substr(history.size(), 15),
              bout.when.substr(0, 4) + bout.when.substr(5, 2) + bout.when.substr(8, 2) + "-" +
                  bout.when.substr(11, 2) + bout.when.substr(14, 2) + bout.when.substr(17, 2));
    EXPECT_EQ(bout.fighters, "Alpha vs Bravo");
    EXPECT_EQ(bout.result, results[1 - k]);
    EXPECT_EQ(bout.fault, "");
  }
  // The time comes from the file's name, so it is known even for a replay that cannot be read. The
  // fighters stay empty for such a bout.
  EXPECT_EQ(bouts[2].when, "2000-01-01 00:00:00");
  EXPECT_EQ(bouts[2].fault,
            history + "20000101-000000-Old-vs-Gone.replay: line 2: no checksum line: the replay is cut short");
  EXPECT_EQ(bouts[2].fighters, "");
  // A history folder that does not exist gives an empty list, not an error.
  EXPECT_EQ(KeptBouts(FolderOf(host) + "nothing/").size(), 0u);
}

}  // namespace
}  // namespace pugnora
