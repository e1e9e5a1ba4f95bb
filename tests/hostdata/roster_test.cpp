/*
 * Checks how record counts, offsets and names from the host's data files reach the tables of a
 * Bout, and how a record number then becomes a place in a file. The tests put host data on the
 * test platform, call SizeRosterTables, then LoadRosterIndexes, and compare the tables. Records
 * count from 1: slot 0 is a filler, so a table holds one entry more than its count.
 */
#include "hostdata/roster.h"

#include "host_fixture.h"

namespace pugnora {
namespace {

using testing::CrLfLines;
using testing::HostData;
using testing::TestBout;

// The files must be in place before the two calls below. With no data given, the fixture's own set
// is used: two wrestlers, three moves, two managers.
void LoadRoster(TestBout& t, const HostData& data = {}) {
  testing::InstallHostData(t.platform, data);
  SizeRosterTables(t.bout);
  LoadRosterIndexes(t.bout);
}

// Takes the zero-based byte offset from the installed file itself, so the tests need no fixed
// numbers. It finds the first match, so the text must not occur earlier in the file.
float OffsetOf(const std::string& file, const std::string& text) { return static_cast<float>(file.find(text)); }

TEST(Roster, LoadsCountsNamesAndIndexes) {
  TestBout t;
  LoadRoster(t);
  const Bout& b = t.bout;
  const auto& files = t.platform.dataFiles;
  EXPECT_FLOAT_EQ(b.rosterCount, 2);
  EXPECT_EQ(b.rosterName, (std::vector<std::string>{"", "Alpha", "Charlie"}));
  EXPECT_EQ(b.rosterOffset, (std::vector<float>{0, OffsetOf(files.at("wrestlrs.dat"), "Alpha"),
                                                OffsetOf(files.at("wrestlrs.dat"), "Charlie")}));
  EXPECT_FLOAT_EQ(b.moveCount, 3);
  EXPECT_EQ(b.moveOffset, (std::vector<float>{0, OffsetOf(files.at("moves.dat"), "a stiff jab"),
                                              OffsetOf(files.at("moves.dat"), "a flying"),
                                              OffsetOf(files.at("moves.dat"), "a body punch")}));
  EXPECT_FLOAT_EQ(b.managerCount, 2);
  EXPECT_EQ(b.managerOffset, (std::vector<float>{0, OffsetOf(files.at("managers.dat"), "Mick"),
                                                 OffsetOf(files.at("managers.dat"), "Sally")}));
}

TEST(Roster, CountsOfZeroGiveEmptyTables) {
  TestBout t;
  HostData data;
  data.wrestlers.clear();
  data.moves.clear();
  data.managers.clear();
  LoadRoster(t, data);
  EXPECT_FLOAT_EQ(t.bout.rosterCount, 0);
  EXPECT_EQ(t.bout.rosterName.size(), 1u);
  EXPECT_EQ(t.bout.moveOffset.size(), 1u);
  EXPECT_EQ(t.bout.managerOffset.size(), 1u);
}

TEST(Roster, IndexesAreReadOnlyUpToTheirCounts) {
  TestBout t;
  testing::InstallHostData(t.platform, {});
  auto& files = t.platform.dataFiles;
  // Several numbers to a line, and items past the count that are no numbers.
  files["wrestlrs.idx"] = CrLfLines({"3, 9 not a number", "and more"});
  // The default data has three moves, so reading stops after 3, and 4, 5 and 6 stay unread.
  files["moves.idx"] = CrLfLines({"1,2,3,4,5,6"});
  files["managers.idx"] = CrLfLines({"4 5", ""});
  SizeRosterTables(t.bout);
  LoadRosterIndexes(t.bout);
  EXPECT_EQ(t.bout.rosterOffset, (std::vector<float>{0, 3, 9}));
  EXPECT_EQ(t.bout.moveOffset, (std::vector<float>{0, 1, 2, 3}));
  EXPECT_EQ(t.bout.managerOffset, (std::vector<float>{0, 4, 5}));
}

TEST(Roster, AnOffsetIntoALineGivesTheRestOfItAsTheName) {
  TestBout t;
  testing::InstallHostData(t.platform, {});
  const std::string& roster = t.platform.dataFiles["wrestlrs.dat"];
  const std::size_t charlie = roster.find("Charlie");
  // Three bytes into "Charlie" leaves "rlie". Seven bytes before it are "ta 68" plus CR and LF,
  // and the name stops at that line end.
  t.platform.dataFiles["wrestlrs.idx"] = CrLfLines({std::to_string(charlie + 3), std::to_string(charlie - 7)});
  SizeRosterTables(t.bout);
  LoadRosterIndexes(t.bout);
  EXPECT_EQ(t.bout.rosterName[1], "rlie");
  EXPECT_EQ(t.bout.rosterName[2], "ta 68");  // the end of the line before
}

TEST(Roster, TwoRecordsOfOneNameBothStay) {
  TestBout t;
  HostData data;
  data.wrestlers = {{"Alpha", "231"}, {"Alpha", "240"}};
  LoadRoster(t, data);
  EXPECT_EQ(t.bout.rosterName, (std::vector<std::string>{"", "Alpha", "Alpha"}));
  // Different offsets keep both records reachable by number although their names are equal.
  EXPECT_NE(t.bout.rosterOffset[1], t.bout.rosterOffset[2]);
}

TEST(Roster, RecordNumbersAreRoundedAndChecked) {
  TestBout t;
  LoadRoster(t);
  HostReader moves = OpenHostFile(t.bout, FileArea::HostData, "moves.dat");
  // 2.4 rounds to record 2 and 2.6 to record 3; the second seek also has to work after a line was
  // read.
  SeekToRecord(t.bout, moves, t.bout.moveOffset, 2.4f, "test: move number");
  EXPECT_EQ(moves.ReadTextLine(), "a flying clothesline");
  SeekToRecord(t.bout, moves, t.bout.moveOffset, 2.6f, "test: move number");
  EXPECT_EQ(moves.ReadTextLine(), "a body punch");
  // 0.4 rounds to 0, the filler slot, and 3.6 to 4, one past the last record. The message quotes
  // the number as passed in, not as rounded.
  for (float number : {0.4f, -1.0f, 3.6f, 1e30f}) {
    auto end = testing::ExpectProgramEnd(
        [&] { SeekToRecord(t.bout, moves, t.bout.moveOffset, number, "test: move number"); });
    EXPECT_EQ(end.cause, "test: move number " + DescribeNumber(number) +
                             " is not a record number: the index holds 3 records");
  }
}

}  // namespace
}  // namespace pugnora
