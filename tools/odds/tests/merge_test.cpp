// Shards of a run fought apart and merged: the same counts, key for key,
// as one run over all their bouts, and merges that cannot be one run
// refused.
#include "merge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::Card;
using testing::Counts;
using testing::ExpectOneErrorLine;
using testing::HostFolder;
using testing::JsonOf;
using testing::On;
using testing::RunTool;
using testing::ToolRun;

// Writes what the tool prints for `args` into `path`, and returns the path.
std::string Shard(const std::string& path, const std::vector<std::string>& args) {
  // This has to be EXPECT: a fatal ASSERT returns without a value, which a function returning a
  // string can't do. After a failed run the output is still written and the path still returned.
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.status, kExitOk) << run.err;
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // merge opens it. Binary mode keeps the bytes as the tool printed them.
  std::ofstream(path, std::ios::binary) << run.out;
  return path;
}

// The refusals name a file by the path it was given on the command line, so the tests build both
// the arguments and the expected messages from this string.
std::string In(const HostFolder& folder, const std::string& name) { return (folder.Root() / name).string(); }

// The reference is always a real run over the joined range, not stored numbers, so a change in how
// bouts are fought doesn't break this test as long as shards and whole run change alike.
TEST(Merge, ShardsInAnyOrderEqualOneRunKeyForKey) {
  HostFolder folder;
  const std::vector<std::string> run = {"--seed", "41", "--overtime", "accept", "--json"};
  auto shard = [&](const char* name, const char* first, const char* bouts, const char* threads) {
    std::vector<std::string> args = On(folder, run);
    args.insert(args.end(), {"--first-bout", first, "--bouts", bouts, "--threads", threads});
    return Shard(In(folder, name), args);
  };
  // The three shards cover bouts 1 to 700, 701 to 1200 and 1201 to 1500 with no gap. Their thread
  // counts differ from each other, so equal counts also show that the threads don't influence the
  // results.
  const std::string a = shard("a.json", "1", "700", "2");
  const std::string b = shard("b.json", "701", "500", "4");
  const std::string c = shard("c.json", "1201", "300", "1");
  std::vector<std::string> whole = On(folder, run);
  whole.insert(whole.end(), {"--bouts", "1500", "--threads", "4"});
  const nlohmann::json one = JsonOf(whole);

  // The last shard is given first, so the merge has to order the files by their bouts itself. The
  // range it reports must still run from 1 to 1500.
  const nlohmann::json merged = JsonOf({"--merge", c, a, b, "--json"});
  EXPECT_EQ(Counts(merged), Counts(one));
  EXPECT_EQ(merged["firstBout"], 1);
  EXPECT_EQ(merged["lastBout"], 1500);
  // The seconds the shards took together, and the speed that follows.
  double seconds = 0;
  for (const std::string& path : {a, b, c})
    seconds += nlohmann::json::parse(std::ifstream(path))["seconds"].get<double>();
  // The allowance is relative with a small fixed part, which keeps it above zero when the shards
  // took almost no time. For 0.5 seconds in all it is 5e-6 + 1e-6 = 6e-6.
  EXPECT_NEAR(merged["seconds"].get<double>(), seconds, 1e-5 * seconds + 1e-6);
  // The speed must be all 1500 bouts over the summed seconds. A sum or a plain average of the
  // shards' own speeds would be a different number.
  EXPECT_NEAR(merged["boutsPerSecond"].get<double>(), 1500 / merged["seconds"].get<double>(),
              1e-4 * merged["boutsPerSecond"].get<double>());
}

// Each first bout is the lowest of the shards', null only where no shard
// has one; here most are in the later shards, given first.
TEST(Merge, FirstBoutsAreTheLowestOfTheShards) {
  Card card;
  card.f1.name = "Tarquel";  // rocks his opponent, who is knocked out more often without a limit
  // Read in the order of the EveryRuleMatch settings, this is one-minute rounds, three of them, a
  // knockdown limit of 0 and no saving by the bell.
  card.settings = "1@@3@@0@@n@@";
  HostFolder folder(card);
  const std::vector<std::string> run = {"--seed", "5", "--json"};
  auto shard = [&](const char* name, const char* first, const char* bouts) {
    std::vector<std::string> args = On(folder, run);
    args.insert(args.end(), {"--first-bout", first, "--bouts", bouts});
    return Shard(In(folder, name), args);
  };
  // The shards cover bouts 1 to 2, 3 to 32 and 33 to 332. Two bouts can end in at most two ways,
  // so the first shard leaves most of the ways without a first bout.
  const std::string a = shard("a.json", "1", "2");
  const std::string b = shard("b.json", "3", "30");
  const std::string c = shard("c.json", "33", "300");
  std::vector<std::string> whole = On(folder, run);
  whole.insert(whole.end(), {"--bouts", "332"});
  const nlohmann::json one = JsonOf(whole);
  // With the highest bouts given first, a merge that kept the first number it met would report a
  // bout above 32 even where an earlier shard has a lower one.
  const nlohmann::json merged = JsonOf({"--merge", c, b, a, "--json"});
  EXPECT_EQ(merged["firstBouts"], one["firstBouts"]);
  EXPECT_EQ(Counts(merged), Counts(one));
  // This guards the test itself. It counts the ways of winning whose first bout in the whole run
  // lies after the two bouts of the first shard; with fewer than two of them the comparison above
  // would prove little.
  std::size_t later = 0;
  for (const nlohmann::json& fighter : one["firstBouts"]["fighters"]) {
    // The null check has to come first: get throws on a null, which stands for a way that no bout
    // ended in.
    for (const auto& [way, first] : fighter.items()) later += !first.is_null() && first.get<std::uint64_t>() > 2;
  }
  EXPECT_GE(later, 2u) << one["firstBouts"];
}

// Shards that start later in the run merge into a run that starts there.
TEST(Merge, ShardsOfALaterRangeEqualARunOfThatRange) {
  // The shards cover bouts 5001 to 5200 and 5201 to 5300. Neither holds bout 1, so a merge that
  // took every run to start there would refuse them or count the wrong range.
  HostFolder folder;
  const std::string a =
      Shard(In(folder, "a.json"), On(folder, {"--seed", "7", "--first-bout", "5001", "--bouts", "200", "--json"}));
  const std::string b =
      Shard(In(folder, "b.json"), On(folder, {"--seed", "7", "--first-bout", "5201", "--bouts", "100", "--json"}));
  const nlohmann::json one = JsonOf(On(folder, {"--seed", "7", "--first-bout", "5001", "--bouts", "300", "--json"}));
  EXPECT_EQ(Counts(JsonOf({"--merge", a, b, "--json"})), Counts(one));
}

TEST(Merge, SweepsMergeValueByValue) {
  HostFolder folder;
  // The first bout and the number of bouts apply to each swept value. The shards fight bouts 1 to
  // 150 and 151 to 400 at each of 1, 2 and 3 rounds, so every merged run covers 400 bouts.
  const std::vector<std::string> sweep = {"--seed", "42", "--sweep", "rounds=1..3", "--json"};
  std::vector<std::string> args = On(folder, sweep);
  args.insert(args.end(), {"--bouts", "150"});
  const std::string a = Shard(In(folder, "a.json"), args);
  args = On(folder, sweep);
  args.insert(args.end(), {"--bouts", "250", "--first-bout", "151"});
  const std::string b = Shard(In(folder, "b.json"), args);
  args = On(folder, sweep);
  args.insert(args.end(), {"--bouts", "400"});
  const nlohmann::json one = JsonOf(args);

  const nlohmann::json merged = JsonOf({"--merge", b, a, "--json"});
  EXPECT_EQ(merged["sweep"], "rounds");
  // This must be an ASSERT, since the loop indexes the runs and reading a const JSON array past
  // its end is undefined.
  ASSERT_EQ(merged["runs"].size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(Counts(merged["runs"][k]), Counts(one["runs"][k])) << k;
}

// Without --json the merge prints the table a run over all the bouts
// prints, but for the speed, which is the shards'.
TEST(Merge, WithoutJsonPrintsTheTableOfTheRun) {
  HostFolder folder;
  auto args = [&](std::vector<std::string> more) {
    std::vector<std::string> all = On(folder, {"--seed", "9", "--threads", "2"});
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::string a = Shard(In(folder, "a.json"), args({"--bouts", "120", "--json"}));
  const std::string b = Shard(In(folder, "b.json"), args({"--bouts", "80", "--first-bout", "121", "--json"}));
  const ToolRun one = RunTool(args({"--bouts", "200"}));
  const ToolRun merged = RunTool({"--merge", b, a});
  ASSERT_EQ(merged.status, kExitOk) << merged.err;
  EXPECT_EQ(merged.err, "");
  // Cuts the text at its last blank line, after which the speed is printed. Without a blank line
  // rfind gives npos and the whole text is kept, so the comparison gets stricter rather than
  // empty.
  const auto withoutSpeed = [](const std::string& table) { return table.substr(0, table.rfind("\n\n")); };
  EXPECT_EQ(withoutSpeed(merged.out), withoutSpeed(one.out));
  // The bouts add up, 120 + 80 = 200, but the threads don't: both shards used 2, and the merged
  // table says 2, as the single run does.
  EXPECT_NE(merged.out.find("\n200 bouts, seed 9, 2 threads\n"), std::string::npos) << merged.out;
  EXPECT_NE(merged.out.rfind(" bouts per second ("), std::string::npos) << merged.out;

  // For a sweep the 50 and 50 bouts join into 100 at each value, not 100 over the whole sweep.
  const std::string sweepA = Shard(In(folder, "sa.json"), args({"--bouts", "50", "--sweep", "rounds=1..2", "--json"}));
  const std::string sweepB = Shard(In(folder, "sb.json"),
                                   args({"--bouts", "50", "--first-bout", "51", "--sweep", "rounds=1..2", "--json"}));
  const ToolRun sweep = RunTool(args({"--bouts", "100", "--sweep", "rounds=1..2"}));
  const ToolRun mergedSweep = RunTool({"--merge", sweepA, sweepB});
  ASSERT_EQ(mergedSweep.status, kExitOk) << mergedSweep.err;
  EXPECT_EQ(withoutSpeed(mergedSweep.out), withoutSpeed(sweep.out));
}

// --merge --html: the page of one run over all the shards' bouts, with
// the command that fights that run.
TEST(Merge, ThePageIsThatOfTheRunOverAllTheBouts) {
  HostFolder folder;
  auto args = [&](std::vector<std::string> more) {
    std::vector<std::string> all = On(folder, {"--seed", "9", "--threads", "2"});
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // The charts and the tables, from the first to the speed.
  const auto figures = [](const std::string& page) {
    // Everything outside this stretch may differ between a merged page and that of one run, such
    // as the time taken. If the charts are absent, from is npos and substr throws, so two pages
    // without figures can't pass as equal.
    const std::size_t from = page.find("<div class=\"charts");
    return page.substr(from, page.find("Fought in") - from);
  };
  const std::string a = Shard(In(folder, "a.json"), args({"--bouts", "120", "--json"}));
  const std::string b = Shard(In(folder, "b.json"), args({"--bouts", "80", "--first-bout", "121", "--json"}));
  const ToolRun one = RunTool(args({"--bouts", "200", "--html", "-"}));
  const ToolRun merged = RunTool({"--merge", b, a, "--html", "-"});
  ASSERT_EQ(merged.status, kExitOk) << merged.err;
  EXPECT_EQ(figures(merged.out), figures(one.out));
  EXPECT_NE(merged.out.find("Added up from 2 shards"), std::string::npos);
  // The closing tag is part of the expected text, so a further option after the 200 bouts, such as
  // the start of a shard, would fail the test.
  EXPECT_NE(merged.out.find("<code>pugnora-odds --seed 9 --bouts 200</code>"), std::string::npos);

  const std::string sweepA = Shard(In(folder, "sa.json"), args({"--bouts", "50", "--sweep", "rounds=1..2", "--json"}));
  const std::string sweepB = Shard(In(folder, "sb.json"),
                                   args({"--bouts", "50", "--first-bout", "51", "--sweep", "rounds=1..2", "--json"}));
  const ToolRun sweep = RunTool(args({"--bouts", "100", "--sweep", "rounds=1..2", "--html", "-"}));
  const std::string page = In(folder, "sweep.html");
  // With both outputs asked for, the JSON goes to standard output and the page to the named file.
  // The run above gives "-" instead, which puts the page on standard output.
  const ToolRun mergedSweep = RunTool({"--merge", sweepA, sweepB, "--json", "--html", page});
  ASSERT_EQ(mergedSweep.status, kExitOk) << mergedSweep.err;
  EXPECT_EQ(mergedSweep.out.rfind("{\"sweep\":\"rounds\"", 0), 0u);
  const std::string text = pugnora::testing::ReadBytes(page);
  EXPECT_EQ(figures(text), figures(sweep.out));
  EXPECT_NE(text.find("<code>pugnora-odds --seed 9 --bouts 100 --sweep rounds=1..2</code>"), std::string::npos);
}

// Minutes swept in fractions are fought as --minutes gives them, and their
// shards merge value by value.
TEST(Merge, SweepsOfFractionalMinutesMergeValueByValue) {
  HostFolder folder;
  auto args = [&](std::vector<std::string> more) {
    // From 0.5 to 1.5 in steps of 0.25 gives five values, both ends included. These steps are
    // exact in binary, so the values can be compared without an allowance.
    std::vector<std::string> all = On(folder, {"--seed", "12", "--sweep", "minutes=0.5..1.5:0.25", "--json"});
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::string a = Shard(In(folder, "a.json"), args({"--bouts", "40"}));
  const std::string b = Shard(In(folder, "b.json"), args({"--bouts", "60", "--first-bout", "41"}));
  const nlohmann::json one = JsonOf(args({"--bouts", "100"}));
  const nlohmann::json merged = JsonOf({"--merge", a, b, "--json"});
  // The values are held as JSON because its comparison goes by the number: an integer 1 equals
  // 1.0, whichever way the tool writes it.
  const std::vector<nlohmann::json> values = {0.5, 0.75, 1, 1.25, 1.5};
  ASSERT_EQ(merged["runs"].size(), values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    EXPECT_EQ(merged["runs"][k]["value"], values[k]) << k;
    EXPECT_EQ(Counts(merged["runs"][k]), Counts(one["runs"][k])) << k;
    // Ties the sweep to a plain run as well: without its value, the entry for 0.75 must count the
    // same as a run with --minutes 0.75 over the same 100 bouts. The value key goes first because
    // a plain run has none.
    nlohmann::json plain = one["runs"][k];
    plain.erase("value");
    const std::string minutes = k == 2 ? "1" : values[k].dump();
    EXPECT_EQ(Counts(plain), Counts(JsonOf(On(folder, {"--seed", "12", "--minutes", minutes, "--bouts", "100",
                                                        "--json"}))))
        << minutes;
  }
}

// Counts without a bound add up within 64 bits or are refused, naming the
// file that would pass it.
TEST(Merge, SumsBeyond64BitsAreRefused) {
  HostFolder folder;
  const std::string a = Shard(In(folder, "a.json"), On(folder, {"--seed", "3", "--bouts", "20", "--json"}));
  const std::string b =
      Shard(In(folder, "b.json"), On(folder, {"--seed", "3", "--bouts", "20", "--first-bout", "21", "--json"}));
  // Each case sets one count of the second shard to 2^64 - 1, so a single one in the first shard
  // already carries the sum past the limit. The cards case also needs fighter 1 to have been
  // injured somewhere in the second shard's bouts: cards out beside 0 injured bouts are refused on
  // reading, before anything is added up.
  struct Case {
    std::function<void(nlohmann::json&)> spoil;
    std::string key;
  } cases[] = {
      {[](nlohmann::json& j) { j["punchesLanded"][1] = std::uint64_t{18446744073709551615u}; },
       "\"punchesLanded\" of fighter 2"},
      {[](nlohmann::json& j) { j["fighters"][0]["cardsOut"] = std::uint64_t{18446744073709551615u}; },
       "fighter 1: \"cardsOut\""},
  };
  // Parsed once, before the loop overwrites this same file. Each case then starts from the good
  // copy, so the damage of one doesn't carry over into the next.
  const nlohmann::json good = nlohmann::json::parse(std::ifstream(b));
  for (const Case& c : cases) {
    nlohmann::json spoiled = good;
    c.spoil(spoiled);
    std::ofstream(b, std::ios::trunc) << spoiled.dump();
    ExpectOneErrorLine(RunTool({"--merge", a, b}), kExitOptions,
                       "pugnora-odds: --merge: " + b + ": " + c.key +
                           " added to the other files' is beyond 18446744073709551615");
  }
}

// A shard whose fighter won ten times the bouts it fought, or with a key
// given twice, is refused naming the file and the key.
TEST(Merge, ImpossibleShardsAreRefusedNamingTheFileAndTheKey) {
  HostFolder folder;
  const std::string a = Shard(In(folder, "a.json"), On(folder, {"--seed", "3", "--bouts", "20", "--json"}));
  std::string text;
  {
    std::ifstream in(a);
    // One line is enough, as the tool prints the JSON of a run on a single line.
    std::getline(in, text);
  }
  const std::string wins = "\"wins\":";
  // The first match belongs to fighter 1, which is why the refusal below names that fighter.
  const std::size_t at = text.find(wins);
  ASSERT_NE(at, std::string::npos);
  const std::string tenfold = In(folder, "tenfold.json");
  // Replaces the number only: the text up to the key is kept, then comes the new value, then
  // everything from the next comma on. With 20 bouts fought, 200 wins are impossible whatever the
  // other counts say.
  std::ofstream(tenfold) << text.substr(0, at) + wins + "200" + text.substr(text.find(',', at));
  const std::string twice = In(folder, "twice.json");
  // Both numbers are also far beyond the 20 bouts, yet the refusal is about the repeated key.
  // Repeated keys are therefore looked for before the counts are judged.
  std::ofstream(twice) << text.substr(0, at) + wins + "432," + wins + "999999" + text.substr(text.find(',', at));
  const std::string prefix = ": not the JSON of a run or a sweep: ";
  ExpectOneErrorLine(RunTool({"--merge", tenfold}), kExitOptions,
                     "pugnora-odds: --merge: " + tenfold + prefix + "fighter 1: \"wins\" is 200, more than the 20 bouts");
  ExpectOneErrorLine(RunTool({"--merge", twice}), kExitOptions,
                     "pugnora-odds: --merge: " + twice + prefix + "\"fighters\": \"wins\" is given twice");
}

TEST(Merge, FilesThatAreNotShardsOfOneRunAreRefused) {
  HostFolder folder;
  Card other;
  other.f2.name = "Charlie";
  HostFolder otherCard(other);
  // The host installation decides the match that is fought, but the files all go into the one
  // folder, so shards of different matches can be merged side by side.
  auto shard = [&](const char* name, const HostFolder& on, std::vector<std::string> more) {
    std::vector<std::string> args = On(on, {"--json"});
    args.insert(args.end(), more.begin(), more.end());
    return Shard(In(folder, name), args);
  };
  // The base shard holds bouts 1 to 100. Those meant to differ in seed, overtime, card or settings
  // start at 101, so they would join it cleanly but for that one difference. The overlapping shard
  // holds bouts 51 to 150, and the one with a gap 151 to 250.
  const std::string a = shard("a.json", folder, {"--seed", "1", "--bouts", "100"});
  const std::string next = shard("next.json", folder, {"--seed", "1", "--bouts", "100", "--first-bout", "101"});
  const std::string seed = shard("seed.json", folder, {"--seed", "2", "--bouts", "100", "--first-bout", "101"});
  const std::string overtime =
      shard("overtime.json", folder, {"--seed", "1", "--bouts", "100", "--first-bout", "101", "--overtime", "accept"});
  const std::string card = shard("card.json", otherCard, {"--seed", "1", "--bouts", "100", "--first-bout", "101"});
  const std::string settings =
      shard("settings.json", folder, {"--seed", "1", "--bouts", "100", "--first-bout", "101", "--rounds", "4"});
  const std::string overlap = shard("overlap.json", folder, {"--seed", "1", "--bouts", "100", "--first-bout", "51"});
  const std::string gap = shard("gap.json", folder, {"--seed", "1", "--bouts", "100", "--first-bout", "151"});
  // This sweep and the next two all fight bouts 1 to 10. Their refusals must still be about the
  // swept values or settings, so those are compared before the ranges are checked for overlap.
  const std::string sweep = shard("sweep.json", folder, {"--seed", "1", "--bouts", "10", "--sweep", "rounds=1..2"});
  const std::string sweep13 = shard("sweep13.json", folder, {"--seed", "1", "--bouts", "10", "--sweep", "rounds=1..3"});
  const std::string minutes =
      shard("minutes.json", folder, {"--seed", "1", "--bouts", "10", "--sweep", "minutes=1..2"});
  const std::string sweepSeed = shard("sweep-seed.json", folder,
                                      {"--seed", "2", "--bouts", "10", "--first-bout", "11", "--sweep", "rounds=1..2"});
  const std::string notJson = In(folder, "text.json");
  std::ofstream(notJson) << "{\"bouts\": 3,";
  const std::string extraKey = In(folder, "extra.json");
  {
    nlohmann::json json = nlohmann::json::parse(std::ifstream(next));
    // Apart from this key the file is a good shard that continues the base one, so nothing else in
    // it can cause the refusal.
    json["lastBouts"] = nlohmann::json::object();
    std::ofstream(extraKey) << json.dump();
  }
  // Nothing is written to this path, so opening it fails with the system's own message.
  const std::string missing = In(folder, "missing.json");

  // The trailing underscore is needed because "and" is a reserved word in C++, another spelling of
  // &&.
  const std::string and_ = " and ";
  struct Case {
    // The order matters in some cases. With the later shard given before the earlier one, the gap
    // message still names the earlier first, and 100 and 151 leave bouts 101 to 150 uncovered. A
    // file given twice overlaps with itself, even with a good shard between its two mentions.
    std::vector<std::string> files;
    // Some texts stop where the rest depends on details, such as the byte at which the parser gave
    // up or the full list of settings.
    std::string refusal;
  } cases[] = {
      {{a, seed}, a + and_ + seed + " have different seeds (1 and 2)"},
      {{a, overtime}, a + and_ + overtime + " answer the overtime offer differently (decline and accept)"},
      {{a, card}, a + and_ + card + " are of different matches: card or host data ("},
      {{a, settings}, a + and_ + settings + " are fought with different settings ({\"minutes\":1,\"rounds\":3,"},
      {{a, next, seed}, a + and_ + seed + " have different seeds"},
      {{a, overlap}, a + " (bouts 1 to 100) and " + overlap + " (bouts 51 to 150) overlap"},
      {{next, a, next}, next + " (bouts 101 to 200) and " + next + " (bouts 101 to 200) overlap"},
      {{gap, a}, a + " ends at bout 100 and " + gap + " starts at bout 151: bouts 101 to 150 are in neither"},
      {{a, sweep}, a + " is a run and " + sweep + " a sweep"},
      {{sweep, a}, sweep + " is a sweep and " + a + " a run"},
      {{sweep, sweep13}, sweep + and_ + sweep13 + " sweep different values"},
      {{sweep, minutes}, sweep + and_ + minutes + " sweep different settings (rounds and minutes)"},
      {{sweep, sweepSeed}, "rounds 1: " + sweep + and_ + sweepSeed + " have different seeds (1 and 2)"},
      {{a, notJson}, notJson + ": not the JSON of a run or a sweep: not JSON (a syntax error at byte "},
      {{a, extraKey}, extraKey + ": not the JSON of a run or a sweep: unknown key \"lastBouts\""},
      {{a, missing}, missing + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--merge"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    ExpectOneErrorLine(RunTool(args), kExitOptions, "pugnora-odds: --merge: " + c.refusal);
  }
}

// ---- reading the JSON back ----

Report OddReport() {
  // A report that is awkward to write but consistent in itself, as the reader refuses counts that
  // don't add up. The wins of 5 and 4 and the 3 draws make the 12 bouts, and each fighter's wins
  // are the sum of the three ways that follow them: 3 + 1 + 1 and 1 + 2 + 1. Change one number and
  // others have to follow, including those expected in the refusals below.
  Report r;
  Tally& t = r.tally;
  t.bouts = 12;
  t.draws = 3;
  t.overtimes = 2;
  t.endRound = {2, 0, 9, 1};
  // The place in endRound is the number of rounds those bouts count for: 2 × 0 + 0 × 1 + 9 × 2 + 1
  // × 3 = 21.
  t.roundsFought = 21;  // as the bouts of endRound fought
  t.fighter[0] = {5, 3, 1, 1, 2, 9, 4, 120};
  t.fighter[1] = {4, 1, 2, 1, 4, 11, 2, 100};
  // Every way has a count above zero, so each needs a first bout within the run. Twelve bouts from
  // 999999999989 end at 1000000000000, and both ends of that range are used here.
  t.firstBouts.win = {{{999999999990, 999999999995, 1000000000000}, {999999999989, 999999999991, 999999999999}}};
  t.firstBouts.draw = 999999999992;
  // The length is given because the second name ends in a NUL, where a plain C string would stop.
  // Quotes, backslashes, control characters and bytes above 0x7f all need care to give valid JSON
  // and come back as the same bytes.
  r.names = {"Ace \"One\"\\", std::string("Bo\x01\t\x7f\x81\x82\xff\0", 9)};
  // No float is exactly 1.1, so this comes back equal only if enough digits are written.
  r.settings.minutes = 1.1f;
  // JSON has no number for infinity, so this one setting can't come back as it was.
  r.settings.rounds = std::numeric_limits<float>::infinity();
  r.settings.knockdownLimit = 0;
  r.settings.savedByBell = true;
  // The largest 64-bit number, which a double can't hold: a seed that passes through one on the
  // way is found out.
  r.seed = 18446744073709551615u;
  r.firstBout = 999999999989;
  r.match = "00112233445566778899aabbccddeeff";
  r.threads = 3;
  r.acceptOvertime = true;
  r.seconds = 0.25;
  return r;
}

std::string JsonText(const Report& r) {
  std::ostringstream out;
  WriteJson(out, r);
  return out.str();
}

TEST(ReadRunJson, ReadsBackWhatTheToolWrote) {
  const std::string written = JsonText(OddReport());
  Report read;
  ASSERT_EQ(ReadRunJson(written, read), "");
  // Comparing the text written a second time also covers the infinite setting, which no comparison
  // of fields could: infinity is written as null, null is read as NaN, and NaN is written as null
  // again.
  EXPECT_EQ(JsonText(read), written);
  EXPECT_TRUE(read.tally == OddReport().tally);
  EXPECT_EQ(read.names, OddReport().names);
  EXPECT_TRUE(std::isnan(read.settings.rounds));  // written as null
  EXPECT_EQ(read.settings.minutes, 1.1f);
}

TEST(ReadSweepJson, ReadsBackWhatTheToolWrote) {
  SweepReport sweep;
  sweep.setting = Setting::Minutes;
  // The values 2 and 5 stand beside reports whose minutes are 1.1, and the sweep is read all the
  // same: the reader doesn't hold a run's settings against its swept value.
  sweep.runs = {{"2", OddReport()}, {"5", OddReport()}};
  std::ostringstream written;
  WriteSweepJson(written, sweep);
  SweepReport read;
  ASSERT_EQ(ReadSweepJson(written.str(), read), "");
  std::ostringstream again;
  WriteSweepJson(again, read);
  EXPECT_EQ(again.str(), written.str());
}

// A run's JSON spoiled in one way, and the refusal it gets.
struct RunJsonSpoiling {
  const char* what;
  std::function<void(nlohmann::json&)> spoil;
  // Only the part after the common prefix, which ExpectRunJsonRefusals adds.
  std::string error;
};

// N is deduced from the array, so tables of any length can be passed without a count. Each case
// spoils its own copy of the good JSON, and the whole message is compared, so a case refused for
// another reason than its own fails.
template <std::size_t N>
void ExpectRunJsonRefusals(const nlohmann::json& good, const RunJsonSpoiling (&cases)[N]) {
  for (const RunJsonSpoiling& c : cases) {
    nlohmann::json spoiled = good;
    c.spoil(spoiled);
    Report read;
    EXPECT_EQ(ReadRunJson(spoiled.dump(), read), "not the JSON of a run: " + c.error) << c.what;
  }
}

TEST(ReadRunJson, SaysWhatMakesAJsonNotARunsJson) {
  const nlohmann::json good = nlohmann::json::parse(JsonText(OddReport()));
  const RunJsonSpoiling cases[] = {
      {"a list", [](nlohmann::json& j) { j = nlohmann::json::array(); }, "not an object"},
      {"no bouts", [](nlohmann::json& j) { j.erase("bouts"); }, "\"bouts\" is missing"},
      {"negative bouts", [](nlohmann::json& j) { j["bouts"] = -12; }, "\"bouts\" is negative"},
      {"fractional draws", [](nlohmann::json& j) { j["draws"] = 2.5; }, "\"draws\" is not a whole number"},
      {"bouts beside the range", [](nlohmann::json& j) { j["bouts"] = 13; },
       "bouts 999999999989 to 1000000000000 are not 13 bouts"},
      {"no bout 0", [](nlohmann::json& j) { j["firstBout"] = 0; }, "bouts 0 to 1000000000000 are not 12 bouts"},
      {"a third answer", [](nlohmann::json& j) { j["overtime"] = "maybe"; }, "\"overtime\" is \"maybe\""},
      {"one fighter", [](nlohmann::json& j) { j["fighters"].erase(1); }, "\"fighters\" is not two fighters"},
      {"a fighter's unknown key", [](nlohmann::json& j) { j["fighters"][1]["age"] = 3; },
       "fighter 2: unknown key \"age\""},
      {"a name beyond Latin-1", [](nlohmann::json& j) { j["fighters"][0]["name"] = "\u0100"; },
       "fighter 1: \"name\": a character the tool never writes in a name"},
      {"a round with a leading zero", [](nlohmann::json& j) { j["endRound"]["01"] = 1; },
       "\"endRound\" has a round \"01\""},
      {"a round no card reaches", [](nlohmann::json& j) { j["endRound"]["10000"] = 1; },
       "\"endRound\" has a round \"10000\""},
      {"a settings text", [](nlohmann::json& j) { j["settings"]["minutes"] = "1"; },
       "settings: \"minutes\" is not a number"},
      {"a setting no float holds", [](nlohmann::json& j) { j["settings"]["rounds"] = 1e39; },
       "settings: \"rounds\" is beyond the numbers a setting can be"},
      {"a pair of three", [](nlohmann::json& j) { j["knockdowns"].push_back(1); }, "\"knockdowns\" is not a pair"},
      {"no first bouts", [](nlohmann::json& j) { j.erase("firstBouts"); }, "\"firstBouts\" is missing"},
      {"a first bout before the range", [](nlohmann::json& j) { j["firstBouts"]["draw"] = 5; },
       "firstBouts: \"draw\" is bout 5, not one of the bouts 999999999989 to 1000000000000"},
      {"a first bout after the range",
       [](nlohmann::json& j) { j["firstBouts"]["fighters"][1]["byPoints"] = std::uint64_t{1000000000001}; },
       "firstBouts: fighter 2: \"byPoints\" is bout 1000000000001, not one of the bouts 999999999989 to 1000000000000"},
      {"a first bout not a number", [](nlohmann::json& j) { j["firstBouts"]["draw"] = "3"; },
       "firstBouts: \"draw\" is not a whole number"},
      {"no first bout of a way counted",
       [](nlohmann::json& j) { j["firstBouts"]["fighters"][0]["byKnockout"] = nullptr; },
       "firstBouts: fighter 1: \"byKnockout\" is null, but its count is 1"},
      {"a first bout of a way not counted",
       [](nlohmann::json& j) {
         // Clearing the draws alone would leave 9 results for 12 bouts and be refused for that.
         // The 3 draws therefore become points wins of fighter 1: 6 + 1 + 1 = 8 wins, and 8 + 4 +
         // 0 = 12. All sums hold again, and only the first draw is left without a count.
         j["draws"] = 0;
         j["fighters"][0]["wins"] = 8;
         j["fighters"][0]["byPoints"] = 6;
       },
       "firstBouts: \"draw\" is bout 999999999992, but its count is 0"},
      {"a first bout's unknown key", [](nlohmann::json& j) { j["firstBouts"]["fighters"][1]["wins"] = 4; },
       "firstBouts: fighter 2: unknown key \"wins\""},
      {"one fighter's first bouts", [](nlohmann::json& j) { j["firstBouts"]["fighters"].erase(0); },
       "firstBouts: \"fighters\" is not two fighters"},
  };
  ExpectRunJsonRefusals(good, cases);
}

// The counts are those of the run's bouts, counted one by one: none
// beyond them, and those that add up do.
TEST(ReadRunJson, RefusesCountsNoRunOfItsBoutsHas) {
  // The expected messages follow from OddReport's numbers. With 2 draws the results are 5 + 4 + 2
  // = 11, not 12. One more bout in round 3 makes 2 + 0 + 9 + 2 = 13. Cards out must be at least
  // the injured bouts and can't stand beside none, so both 1 card for 2 injuries and 9 cards for 0
  // are refused.
  const nlohmann::json good = nlohmann::json::parse(JsonText(OddReport()));
  const std::string f1 = "fighter 1: ";
  // Two cases aim at sums that overflow. The end rounds of 12 plus 2^64 - 1 would wrap to 11, so
  // the message says that they count more than 64 bits hold instead of giving a wrong total. A
  // count written as 2^64 is one beyond the largest that fits.
  const RunJsonSpoiling cases[] = {
      {"a count at 2^64", [](nlohmann::json& j) { j["draws"] = 18446744073709551616.0; },
       "\"draws\" is beyond 18446744073709551615"},
      {"a negative float", [](nlohmann::json& j) { j["overtimes"] = -1.0; }, "\"overtimes\" is negative"},
      {"ten times the wins", [](nlohmann::json& j) { j["fighters"][0]["wins"] = 120; },
       f1 + "\"wins\" is 120, more than the 12 bouts"},
      {"wins beside the ways", [](nlohmann::json& j) { j["fighters"][0]["byKnockout"] = 2; },
       f1 + "\"byPoints\", \"byKnockout\" and \"byTechnicalKnockout\" (3, 2 and 1) are not the 5 \"wins\""},
      {"ways that wrap to the wins",
       [](nlohmann::json& j) {
         // 2^64 - 1 + 5 + 1 wraps round to exactly 5, the number of wins, so a plain 64-bit sum
         // would take these three as correct.
         j["fighters"][0]["byPoints"] = std::uint64_t{18446744073709551615u};
         j["fighters"][0]["byKnockout"] = 5;
         j["fighters"][0]["byTechnicalKnockout"] = 1;
       },
       f1 + "\"byPoints\", \"byKnockout\" and \"byTechnicalKnockout\" (18446744073709551615, 5 and 1) are not "
            "the 5 \"wins\""},
      {"wins and draws beside the bouts", [](nlohmann::json& j) { j["draws"] = 2; },
       "the fighters' \"wins\" (5 and 4) and the \"draws\" (2) are not the 12 bouts"},
      {"more draws than bouts", [](nlohmann::json& j) { j["draws"] = 13; }, "\"draws\" is 13, more than the 12 bouts"},
      {"more overtimes than bouts", [](nlohmann::json& j) { j["overtimes"] = 13; },
       "\"overtimes\" is 13, more than the 12 bouts"},
      {"more injuries than bouts", [](nlohmann::json& j) { j["fighters"][1]["injured"] = 13; },
       "fighter 2: \"injured\" is 13, more than the 12 bouts"},
      {"injuries without cards out", [](nlohmann::json& j) { j["fighters"][0]["cardsOut"] = 1; },
       f1 + "\"cardsOut\" 1 do not fit 2 bouts \"injured\""},
      {"cards out without an injury", [](nlohmann::json& j) { j["fighters"][0]["injured"] = 0; },
       f1 + "\"cardsOut\" 9 do not fit 0 bouts \"injured\""},
      {"end rounds beside the bouts", [](nlohmann::json& j) { j["endRound"]["3"] = 2; },
       "\"endRound\" counts 13 bouts, not the 12 bouts"},
      {"end rounds that wrap", [](nlohmann::json& j) { j["endRound"]["4"] = std::uint64_t{18446744073709551615u}; },
       "\"endRound\" counts more than 18446744073709551615 bouts, not the 12 bouts"},
      {"rounds fought beside the end rounds", [](nlohmann::json& j) { j["roundsFought"] = 22; },
       "\"roundsFought\" is 22, but the bouts of \"endRound\" fought 21 rounds"},
      {"negative seconds", [](nlohmann::json& j) { j["seconds"] = -0.5; }, "\"seconds\" is not a time of 0 or more"},
  };
  ExpectRunJsonRefusals(good, cases);
}

// A key given twice is refused wherever it is, naming the objects it is in:
// a parser keeps only the last.
TEST(ReadRunJson, RefusesAKeyGivenTwice) {
  // The cases edit the text, because a parsed object holds one value per key and can't carry a
  // repeated one. The first case repeats the same value: a key given twice is refused even when
  // both agree.
  const std::string text = JsonText(OddReport());
  struct Case {
    std::string from;
    std::string to;
    std::string error;
  } cases[] = {
      {"\"draws\":3,", "\"draws\":3,\"draws\":3,", "\"draws\" is given twice"},
      {"\"wins\":5,", "\"wins\":432,\"wins\":999999,", "\"fighters\": \"wins\" is given twice"},
      {"\"draw\":999999999992", "\"draw\":999999999992,\"draw\":1",
       "\"firstBouts\": \"draw\" is given twice"},
  };
  for (const Case& c : cases) {
    std::string spoiled = text;
    // Makes sure the text to replace is there. If the format changed, replace would throw on npos
    // and the failure wouldn't say which case it was.
    ASSERT_NE(spoiled.find(c.from), std::string::npos) << c.from;
    spoiled.replace(spoiled.find(c.from), c.from.size(), c.to);
    Report read;
    EXPECT_EQ(ReadRunJson(spoiled, read), "not the JSON of a run: " + c.error) << c.to;
  }
  // The same key in two objects is two keys.
  Report read;
  // The good text has "wins" once for each fighter, so the check has to start afresh in each
  // object.
  EXPECT_EQ(ReadRunJson(text, read), "");
}

// A number beyond a double is JSON no reader holds: refused as such, not
// thrown out of the reader.
TEST(ReadRunJson, RefusesANumberBeyondADouble) {
  std::string text = JsonText(OddReport());
  // The 9 is the length of "draws":3. The new number is about 2e342, while the largest double is
  // about 1.8e308.
  text.replace(text.find("\"draws\":3"), 9, "\"draws\":199999999997e331");
  Report read;
  // The JSON library reports such a number with another exception than a syntax error, so a reader
  // that caught only parse errors would let it through to the caller. The message differs from
  // that of malformed text too.
  EXPECT_EQ(ReadRunJson(text, read),
            "not the JSON of a run: not JSON that a reader can hold (a number beyond the largest double)");
}

// The seed as digits survives readers that round numbers above 2^53; it is
// read when given, and must agree with the number when both are.
TEST(ReadRunJson, TheSeedTextIsTheSeed) {
  const nlohmann::json good = nlohmann::json::parse(JsonText(OddReport()));
  EXPECT_EQ(good["seedText"], "18446744073709551615");
  // The rounded seed is 2^64 - 2048, the largest double below 2^64. The text with a leading zero
  // has the right value but is refused as well, so a seed has just one spelling.
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> spoil;
    std::string error;
    std::uint64_t seed;
  } cases[] = {
      {"a file of a tool without the text", [](nlohmann::json& j) { j.erase("seedText"); }, "",
       18446744073709551615u},
      {"the text alone", [](nlohmann::json& j) { j.erase("seed"); }, "", 18446744073709551615u},
      {"neither", [](nlohmann::json& j) { j.erase("seed"), j.erase("seedText"); }, "\"seed\" is missing", 0},
      {"the seed rounded", [](nlohmann::json& j) { j["seed"] = std::uint64_t{18446744073709549568u}; },
       "\"seed\" is 18446744073709549568 and \"seedText\" \"18446744073709551615\": the file was changed, its seed "
       "rounded",
       0},
      {"a text that is no seed", [](nlohmann::json& j) { j["seedText"] = "0x10"; },
       "\"seedText\" is \"0x10\", not a seed's digits", 0},
      {"a text with a leading zero", [](nlohmann::json& j) { j["seedText"] = "018446744073709551615"; },
       "\"seedText\" is \"018446744073709551615\", not a seed's digits", 0},
  };
  for (const Case& c : cases) {
    nlohmann::json spoiled = good;
    c.spoil(spoiled);
    Report read;
    const std::string error = ReadRunJson(spoiled.dump(), read);
    // The seed is compared only after a successful read. For the refused cases the 0 in the table
    // is a filler, and what the reader left in the report isn't checked.
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.what;
      EXPECT_EQ(read.seed, c.seed) << c.what;
    } else {
      EXPECT_EQ(error, "not the JSON of a run: " + c.error) << c.what;
    }
  }
}

}  // namespace
}  // namespace pugnora::odds
