// Every way the loading of a match can fail ends in the version message
// box, then the end of the program with status 1 and a cause naming the
// file, the place and the fault; no result file is left, not even one of
// an earlier run.
#include <functional>

#include "host_fixture.h"
#include "hostdata/match_card.h"
#include "match/match_flow.h"
#include "results/results.h"

namespace pugnora {
namespace {

using testing::Card;
using testing::CrLfLines;
using testing::HostData;
using testing::TestBout;
using testing::TestPlatform;

// One way to fail. A fault that the fixture can express, such as a bad move number, goes in
// `shape`. A missing file or an index that disagrees with its data needs `spoil`, because
// DataAndIndex computes offsets that match the data it writes.
struct ErrorCase {
  const char* fault;
  std::function<void(Card&, HostData&)> shape;  // the fixture, before it is written
  std::function<void(TestPlatform&)> spoil;     // the files, after they are written
  const char* cause;                            // a part of the cause
};

// Nothing and Keep fill the half a case does not use: the loop calls both functions unchecked, and
// an empty std::function would throw.
void Nothing(TestPlatform&) {}
void Keep(Card&, HostData&) {}

// Erases the name from both maps, so one helper serves the card and the data files; erasing a name
// that a map lacks does nothing.
std::function<void(TestPlatform&)> Remove(const char* name) {
  return [name](TestPlatform& p) {
    p.dataFiles.erase(name);
    p.pluginFiles.erase(name);
  };
}

// Replaces a data file whole. The other files keep their counts: zeb.inf still says 3 moves, so a
// new moves.idx needs three lines unless its shortness is the fault under test. The lines are
// captured by value because the returned function runs after this call is over.
std::function<void(TestPlatform&)> Replace(const char* name, std::vector<std::string> lines) {
  return [name, lines](TestPlatform& p) { p.dataFiles[name] = CrLfLines(lines); };
}

// Ends a data file right after the last occurrence of `text`.
std::function<void(TestPlatform&)> CutAfter(const char* name, std::string text) {
  // `text` must occur in the file. Taking its last occurrence cuts the last record: after "host
  // data 66" the line lost is 67, the weight. That roster case lists Alpha last so that the cut
  // record is one a fighter on the card needs.
  return [name, text](TestPlatform& p) {
    std::string& file = p.dataFiles[name];
    file.resize(file.rfind(text) + text.size());
  };
}

// The whole load of a run up to the start health.
void LoadAll(Bout& b) {
  // The order matters: the fill judges the move names that LoadMatch stored, and the start health
  // comes from the ratings read off the card.
  LoadMatch(b);
  FillRepertoires(b);
  SetStartHealth(b);
}

TEST(HostDataErrors, EveryFailureEndsInTheBox) {
  // Each cause is matched as a substring, so a row may leave out the path or a byte offset that
  // depends on the fixture's size. The numbers follow from the fixture: with three moves, move
  // number 4 is the first one too high, and with two managers, manager number 3 is.
  const ErrorCase cases[] = {
      {"version 1.9", [](Card&, HostData& d) { d.version = "1.9"; }, Nothing,
       "../data/plgcvrs.dat: plugin interface version 1.9 on line 1 is older than 2"},
      {"version 0", [](Card&, HostData& d) { d.version = "0"; }, Nothing, "version 0 on line 1 is older than 2"},
      {"no version file", Keep, Remove("plgcvrs.dat"), "../data/plgcvrs.dat: No such file or directory"},
      {"no card", Keep, Remove("card.cnf"), "card.cnf: No such file or directory"},
      {"no roster", Keep, Remove("wrestlrs.dat"), "../data/wrestlrs.dat: No such file or directory"},
      {"no roster index", Keep, Remove("wrestlrs.idx"), "../data/wrestlrs.idx: No such file or directory"},
      {"no info file", Keep, Remove("zeb.inf"), "../data/zeb.inf: No such file or directory"},
      {"no moves index", Keep, Remove("moves.idx"), "../data/moves.idx: No such file or directory"},
      {"no managers index", Keep, Remove("managers.idx"), "../data/managers.idx: No such file or directory"},
      {"no moves", Keep, Remove("moves.dat"), "../data/moves.dat: No such file or directory"},
      {"no managers though no fighter has one", Keep, Remove("managers.dat"),
       "../data/managers.dat: No such file or directory"},
      {"card of 220 lines", Keep,
       [](TestPlatform& p) {
         std::vector<std::string> lines = testing::CardLines(Card{});
         lines.pop_back();
         p.pluginFiles["card.cnf"] = CrLfLines(lines);
       },
       "card.cnf: the file ends before a text line at line 221"},
      {"move number -1", [](Card& c, HostData&) { c.f1.moves = {"1", "-1"}; }, Nothing,
       "card.cnf: fighter 1 (Alpha), slot 2: move number -1 is not a record number: the index holds 3 records"},
      {"move number beyond the count", [](Card& c, HostData&) { c.f2.moves = {"4"}; }, Nothing,
       "card.cnf: fighter 2 (Bravo), slot 1: move number 4 is not a record number: the index holds 3 records"},
      {"manager number -1", [](Card& c, HostData&) { c.f1.manager = "-1"; }, Nothing,
       "card.cnf: fighter 1 (Alpha): manager number -1 is not a record number: the index holds 2 records"},
      {"manager number beyond the count", [](Card& c, HostData&) { c.f2.manager = "3"; }, Nothing,
       "card.cnf: fighter 2 (Bravo): manager number 3 is not a record number"},
      {"roster offset beyond the end", Keep, Replace("wrestlrs.idx", {"3", "99999"}),
       "../data/wrestlrs.dat: record 2 starts at byte offset 99999, outside the file of "},
      {"move offset beyond the end", Keep, Replace("moves.idx", {"99999", "7", "7"}),
       "../data/moves.dat: record 1 starts at byte offset 99999"},
      {"manager offset not whole", [](Card& c, HostData&) { c.f1.manager = "1"; },
       Replace("managers.idx", {"9.5", "10"}), "../data/managers.dat: record 1 starts at byte offset 9.5, which is not a whole number"},
      {"roster count 1e30", Keep,
       [](TestPlatform& p) { p.dataFiles["wrestlrs.dat"].replace(0, 1, "1e30"); },
       "../data/wrestlrs.dat: the record count 1e+30 on line 1 is not a whole number from 0 to 16777216"},
      {"move count -1", Keep, Replace("zeb.inf", {"7", "-1", "2"}),
       "../data/zeb.inf: the move count -1 (item 2) is not a whole number from 0 to 16777216"},
      {"manager count 1.5", Keep, Replace("zeb.inf", {"7", "3", "1.5"}),
       "../data/zeb.inf: the manager count 1.5 (item 3) is not a whole number"},
      {"manager count beyond its index", Keep, Replace("zeb.inf", {"7", "3", "5000"}),
       "../data/zeb.inf: the manager count 5000 (item 3) is more than ../data/managers.idx can hold"},
      {"index shorter than its count", Keep, Replace("moves.idx", {"6"}),
       "../data/moves.idx: the file ends before a number at line 2"},
      {"move record ends early", Keep, CutAfter("moves.dat", "a body punch\r\n"),
       "../data/moves.dat: the file ends before a number at line 2 of the record at byte"},
      {"roster record ends early", [](Card&, HostData& d) { d.wrestlers = {{"Charlie", "199"}, {"Alpha", "231"}}; },
       CutAfter("wrestlrs.dat", "host data 66\r\n"),
       "../data/wrestlrs.dat: the file ends before a number at line 67 of the record at byte"},
      {"style flags too large", [](Card& c, HostData&) { c.f2.style = "1e30"; }, Nothing,
       "card.cnf: fighter 2 (Bravo): style flags 1e+30 do not fit a 32-bit whole number"},
      {"endurance of 2000", [](Card& c, HostData&) { c.f1.endurance = "2000"; }, Nothing,
       "card.cnf: fighter 1 (Alpha) has no start health"},
      {"toughness of 500", [](Card& c, HostData&) { c.f2.toughness = "500"; }, Nothing,
       "card.cnf: fighter 2 (Bravo) has no start health"},
      {"three separators only", [](Card& c, HostData&) { c.settings = "1@@3@@3@@y"; }, Nothing,
       "card.cnf: the match settings line \"1@@3@@3@@y\" has 3 of its four \"@@\" separators"},
  };
  for (const ErrorCase& c : cases) {
    // The cases share the same assertions, so the trace is what tells which one failed.
    SCOPED_TRACE(c.fault);
    TestBout t;
    Card card;
    HostData data;
    c.shape(card, data);
    testing::InstallMatch(t.platform, card, data);
    c.spoil(t.platform);
    // Stale result files are planted first; otherwise the empty check at the end would also pass
    // if the failure path removed nothing.
    for (std::string_view name : kResultFiles) t.platform.results[std::string(name)] = "an earlier bout's\r\n";
    // Draws for the cases that get as far as the fill, such as those without a start health. A
    // replaced slot takes two draws, so two fighters of 50 slots need at most 200.
    for (int k = 0; k < 400; ++k) t.platform.fractions.push_back(0.5f);
    // The box is expected to take two keys. The third is a spare, so that one wait too many shows
    // as a wrong count in `waits`.
    t.platform.Keys({"O", "o", "left for later"});
    auto end = testing::ExpectProgramEnd([&] { LoadAll(t.bout); });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.cause.find(c.cause), std::string::npos) << end.cause;
    EXPECT_EQ(t.platform.waits, 2) << "the box took its keys";
    EXPECT_TRUE(t.platform.results.empty());
  }
}

// The control for the table above: with no change to the fixture the same load ends without a box,
// so each failure there comes from its own `shape` or `spoil`.
TEST(HostDataErrors, TheFixtureItselfLoads) {
  TestBout t;
  testing::InstallMatch(t.platform);
  for (int k = 0; k < 400; ++k) t.platform.fractions.push_back(0.5f);
  LoadAll(t.bout);
  // No wait means that no message box asked for a key.
  EXPECT_EQ(t.platform.waits, 0);
}

}  // namespace
}  // namespace pugnora
