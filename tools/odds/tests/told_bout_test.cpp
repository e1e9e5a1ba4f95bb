// pugnora-odds --bout K: bout K of the run, told as the plugin tells it, and
// read back from its text as a person reads it: the bouts told add up to
// the run's counts and first bouts, and the replay written beside plays
// back to the same text in the plugin.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "os/file_platform.h"
#include "os/host_folders.h"
#include "os/read_whole_file.h"
#include "replay/recorded_run.h"
#include "report.h"
#include "simulation.h"
#include "tool_run.h"
#include "what_if.h"

namespace pugnora::odds {
namespace {

using Json = nlohmann::json;
using testing::Card;
using testing::Command;
using testing::ExpectOneErrorLine;
using testing::HostFolder;
using testing::JsonOf;
using testing::On;
using testing::RunCommand;
using testing::RunTool;
using testing::ToolRun;

// Short rounds end in draws more often.
Card ShortRoundsCard() {
  Card card;
  card.settings = "0.2@@3@@3@@n@@";
  return card;
}

// A fighter named Tarquel rocks his opponent one time in three; without a
// knockdown limit the count ends many of his bouts.
Card KnockoutCard() {
  Card card;
  card.f1.name = "Tarquel";
  card.settings = "1@@3@@0@@n@@";
  return card;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// What a person reads in a bout's transcript.
struct Outcome {
  int winner = 0;  // 1 or 2; 0 for a draw
  int finish = 0;  // 0 points, 1 knockout, 2 technical knockout
  bool overtime = false;
  std::uint64_t endRound = 0;
  std::array<std::uint64_t, 2> cardsOut{};  // 0: not injured
};

// The result sentence is the last one that says how the bout ended; the
// injuries follow it. An overtime round shows a second final scorecard. The
// round a bout ended in is the last that opened, each under its heading.
Outcome ReadOutcome(const std::string& transcript, const std::array<std::string, 2>& names) {
  const std::vector<std::string> lines = Lines(transcript);
  Outcome o;
  std::size_t result = lines.size();
  int scorecards = 0;
  const std::regex heading("^(Round [0-9]+ of [0-9]+|Overtime) \\([0-9]{2}:[0-9]{2}\\)$");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    if (std::regex_match(line, heading)) ++o.endRound;
    if (line == "Final Scorecard") ++scorecards;
    if (line == "The fight between " + names[0] + " and " + names[1] + " is declared a draw.") {
      result = k;
      o.winner = 0;
      o.finish = 0;
    }
    for (int w = 1; w <= 2; ++w) {
      const std::string& winner = names[w - 1];
      const std::string& loser = names[2 - w];
      if (line.rfind(winner + " defeats " + loser + " on points", 0) == 0) {
        result = k;
        o.winner = w;
        o.finish = 0;
      } else if (line.rfind(winner + " defeated " + loser + " via ", 0) == 0) {
        result = k;
        o.winner = w;
        o.finish = line.find(" technical knockout at the ") != std::string::npos ? 2 : 1;
      }
    }
  }
  EXPECT_LT(result, lines.size()) << "no result sentence in\n" << transcript;
  if (result == lines.size()) return o;
  o.overtime = scorecards == 2;
  EXPECT_EQ(EndsWith(lines[result], " in overtime."), o.overtime && o.winner != 0) << lines[result];
  const std::regex injury("^(.*) will be out for approximately ([0-9]+) cards?\\.$");
  for (std::size_t k = result + 1; k < lines.size(); ++k) {
    std::smatch m;
    if (!std::regex_match(lines[k], m, injury)) continue;
    for (std::size_t i = 0; i < 2; ++i) {
      if (lines[k].rfind(names[i] + " ", 0) == 0) o.cardsOut[i] = std::stoull(m[2]);
    }
  }
  return o;
}

// The counts and first bouts of a run's JSON that bouts told one by one
// give as well.
Json Comparable(const Json& run) {
  Json c = {{"bouts", run["bouts"]},
            {"draws", run["draws"]},
            {"overtimes", run["overtimes"]},
            {"endRound", run["endRound"]},
            {"roundsFought", run["roundsFought"]},
            {"firstBouts", run["firstBouts"]}};
  for (const Json& f : run["fighters"]) {
    c["fighters"].push_back({{"wins", f["wins"]},
                             {"byPoints", f["byPoints"]},
                             {"byKnockout", f["byKnockout"]},
                             {"byTechnicalKnockout", f["byTechnicalKnockout"]},
                             {"injured", f["injured"]},
                             {"cardsOut", f["cardsOut"]}});
  }
  return c;
}

// The same, added up from the transcripts of bouts 1 to `bouts`.
Json FromTranscripts(const HostFolder& folder, const std::vector<std::string>& run, std::uint64_t bouts,
                     const std::array<std::string, 2>& names) {
  Json c = {{"bouts", bouts}, {"draws", 0}, {"overtimes", 0}, {"endRound", Json::object()}, {"roundsFought", 0}};
  c["firstBouts"] = {{"fighters", Json::array()}, {"draw", nullptr}};
  for (int i = 0; i < 2; ++i) {
    c["fighters"].push_back(
        {{"wins", 0}, {"byPoints", 0}, {"byKnockout", 0}, {"byTechnicalKnockout", 0}, {"injured", 0}, {"cardsOut", 0}});
    c["firstBouts"]["fighters"].push_back(
        {{"byPoints", nullptr}, {"byKnockout", nullptr}, {"byTechnicalKnockout", nullptr}});
  }
  auto add = [](Json& count, std::uint64_t n) { count = count.get<std::uint64_t>() + n; };
  auto first = [](Json& slot, std::uint64_t k) {
    if (slot.is_null()) slot = k;
  };
  for (std::uint64_t k = 1; k <= bouts; ++k) {
    std::vector<std::string> args = On(folder, run);
    args.insert(args.end(), {"--bout", std::to_string(k)});
    const ToolRun told = RunTool(args);
    EXPECT_EQ(told.status, kExitOk) << told.err;
    EXPECT_EQ(told.err, "");
    const Outcome o = ReadOutcome(told.out, names);
    if (o.winner == 0) {
      add(c["draws"], 1);
      first(c["firstBouts"]["draw"], k);
    } else {
      Json& f = c["fighters"][o.winner - 1];
      add(f["wins"], 1);
      add(f[kFinishKeys[o.finish]], 1);
      first(c["firstBouts"]["fighters"][o.winner - 1][kFinishKeys[o.finish]], k);
    }
    if (o.overtime) add(c["overtimes"], 1);
    Json& ended = c["endRound"][std::to_string(o.endRound)];
    ended = ended.is_null() ? 1 : ended.get<std::uint64_t>() + 1;
    add(c["roundsFought"], o.endRound);
    for (std::size_t i = 0; i < 2; ++i) {
      if (o.cardsOut[i] == 0) continue;
      add(c["fighters"][i]["injured"], 1);
      add(c["fighters"][i]["cardsOut"], o.cardsOut[i]);
    }
  }
  return c;
}

// The runs' JSON lists every round from the first to the last a bout ended
// in, those without one as 0.
void ListRoundsBetween(Json& counts) {
  Json& rounds = counts["endRound"];
  const std::uint64_t low = rounds.contains("0") ? 0 : 1;
  std::uint64_t high = 0;
  for (auto it = rounds.begin(); it != rounds.end(); ++it) high = std::max<std::uint64_t>(high, std::stoull(it.key()));
  for (std::uint64_t r = low; r <= high; ++r) {
    if (!rounds.contains(std::to_string(r))) rounds[std::to_string(r)] = 0;
  }
}

TEST(ToldBouts, TheirTranscriptsAddUpToTheRunsCountsAndFirstBouts) {
  struct Case {
    Card card;
    std::vector<std::string> run;
  } cases[] = {
      {ShortRoundsCard(), {"--seed", "8"}},
      {ShortRoundsCard(), {"--seed", "8", "--overtime", "accept"}},
      {KnockoutCard(), {"--seed", "1234567"}},
      {KnockoutCard(), {"--seed", "3", "--minutes", "0.5", "--knockdown-limit", "1", "--overtime", "accept"}},
  };
  Json outcomes = Json::array();
  for (const Case& c : cases) {
    HostFolder folder(c.card);
    std::vector<std::string> args = On(folder, c.run);
    args.insert(args.end(), {"--bouts", "40", "--threads", "4", "--json"});
    const Json run = JsonOf(args);
    const std::array<std::string, 2> names = {run["fighters"][0]["name"], run["fighters"][1]["name"]};
    Json told = FromTranscripts(folder, c.run, 40, names);
    ListRoundsBetween(told);
    EXPECT_EQ(told, Comparable(run)) << c.card.f1.name << " " << c.run.back();
    outcomes.push_back(told);
  }
  // The runs between them end in every way the card allows.
  auto some = [&outcomes](const std::function<std::uint64_t(const Json&)>& count) {
    std::uint64_t n = 0;
    for (const Json& o : outcomes) n += count(o);
    return n;
  };
  EXPECT_GT(some([](const Json& o) { return o["draws"].get<std::uint64_t>(); }), 0u);
  EXPECT_GT(some([](const Json& o) { return o["overtimes"].get<std::uint64_t>(); }), 0u);
  for (const char* way : kFinishKeys) {
    EXPECT_GT(some([way](const Json& o) { return o["fighters"][0][way].get<std::uint64_t>(); }), 0u) << way;
  }
}

// The table names the first knockout, and --bout tells that knockout.
TEST(ToldBouts, TheTablesFirstKnockoutIsOne) {
  HostFolder folder(KnockoutCard());
  const std::vector<std::string> run = {"--seed", "1234567"};
  std::vector<std::string> args = On(folder, run);
  args.insert(args.end(), {"--bouts", "40"});
  const ToolRun table = RunTool(args);
  ASSERT_EQ(table.status, kExitOk) << table.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(table.out, m,
                                std::regex("\nfirst bout won +Tarquel +Bravo\n  by points +([0-9]+) +- *\n"
                                           "  by knockout +([0-9]+) +- *\n")))
      << table.out;
  args = On(folder, run);
  args.insert(args.end(), {"--bout", m[2]});
  const ToolRun told = RunTool(args);
  ASSERT_EQ(told.status, kExitOk) << told.err;
  const Outcome o = ReadOutcome(told.out, {"Tarquel", "Bravo"});
  EXPECT_EQ(o.winner, 1);
  EXPECT_EQ(o.finish, 1);
}

// The text --bout prints is the plugin's transcript of bout K, a what-if
// bout that of the what-if run.
TEST(ToldBouts, AreTheBoutsOfTheRunToTheLetter) {
  HostFolder folder(KnockoutCard());
  const std::string card = *ReadFromFolders(folder.Folders(), FileArea::Plugin, "card.cnf");
  const LoadedMatch loaded = LoadMatchOnce(folder.Folders());
  ASSERT_EQ(loaded.failure, "");
  Bout whatIf = loaded.snapshot;
  WhatIf w;
  w.field[IndexOf(Setting::Minutes)] = "0.5";
  w.field[IndexOf(Setting::Rounds)] = "4";
  ASSERT_EQ(ApplyWhatIf(whatIf, w), "");
  struct Case {
    std::vector<std::string> run;
    const Bout& snapshot;
    bool acceptOvertime;
  } cases[] = {
      {{"--seed", "77"}, loaded.snapshot, false},
      {{"--seed", "77", "--minutes", "0.5", "--rounds", "4", "--overtime", "accept"}, whatIf, true},
  };
  for (const Case& c : cases) {
    for (const std::uint64_t k : {1, 9, 1000000}) {
      std::vector<std::string> args = On(folder, c.run);
      args.insert(args.end(), {"--bout", std::to_string(k)});
      const ToolRun told = RunTool(args);
      ASSERT_EQ(told.status, kExitOk) << told.err;
      const RecordedBout bout = FightRecordedBout(c.snapshot, card, BoutSeed(77, k), c.acceptOvertime);
      ASSERT_EQ(bout.failure, "");
      EXPECT_EQ(told.out, bout.transcript) << "bout " << k << " " << c.run.back();
    }
  }
}

TEST(ToldBouts, WithoutASeedTheClocksIsSaidOnStandardError) {
  HostFolder folder;
  const ToolRun told = RunTool(On(folder, {"--bout", "5"}));
  ASSERT_EQ(told.status, kExitOk) << told.err;
  std::smatch m;
  ASSERT_TRUE(
      std::regex_match(told.err, m, std::regex("pugnora-odds: seed ([0-9]+); --seed \\1 fights this bout again\n")))
      << told.err;
  const ToolRun again = RunTool(On(folder, {"--bout", "5", "--seed", m[1]}));
  ASSERT_EQ(again.status, kExitOk) << again.err;
  EXPECT_EQ(again.out, told.out);
  EXPECT_EQ(again.err, "");
}

// The plugin plays the replay --bout wrote back to the text --bout printed:
// a bout that went the distance and a what-if bout with an overtime round,
// each replay written whole over an earlier file.
TEST(ToldBouts, TheirReplaysPlayBackInThePluginToTheSameText) {
  HostFolder folder(ShortRoundsCard());
  const std::filesystem::path replays = folder.Root() / "replays";
  std::filesystem::create_directory(replays);
  const std::string path = (replays / "bout.replay").string();
  struct Case {
    std::vector<std::string> run;
    bool overtime;
  } cases[] = {
      {{"--seed", "8"}, false},
      {{"--seed", "8", "--rounds", "2", "--overtime", "accept"}, true},
  };
  for (const Case& c : cases) {
    // The first bout of the run that shows what the case is about.
    ToolRun told;
    for (std::uint64_t k = 1; k <= 40; ++k) {
      std::ofstream(path) << "an earlier file";
      std::vector<std::string> args = On(folder, c.run);
      args.insert(args.end(), {"--bout", std::to_string(k), "--replay", path});
      told = RunTool(args);
      ASSERT_EQ(told.status, kExitOk) << told.err;
      if (ReadOutcome(told.out, {"Alpha", "Bravo"}).overtime == c.overtime) break;
    }
    ASSERT_EQ(ReadOutcome(told.out, {"Alpha", "Bravo"}).overtime, c.overtime);
    EXPECT_EQ(ReadWholeFile(path, kReplayBound).value_or("").rfind("pugnora-replay 1\n", 0), 0u);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(replays)) left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{path});  // no temporary file left beside it

    const Command played = RunCommand(std::string(PUGNORA_BINARY) + " --replay '" + path + "' --transcript");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.out, told.out) << c.run.back();
  }
}

// --html: the bout's page instead of its transcript, the same page the
// plugin makes of the bout's replay, on standard output for "-"; the
// sample card's bouts (three one-minute rounds) stay within 300 KB.
TEST(ToldBouts, TheirPagesAreThoseThePluginMakesOfTheirReplays) {
  const std::string examples = PUGNORA_EXAMPLES_DIR;
  const std::vector<std::string> run = {"--card", examples + "/plugin/card.cnf", "--data", examples + "/data",
                                        "--seed", "7"};
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pugnora-odds-page-test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  const std::string replay = (folder / "bout.replay").string();
  const std::string page = (folder / "bout.html").string();
  for (const std::string bout : {"1", "556"}) {
    std::vector<std::string> args = run;
    args.insert(args.end(), {"--bout", bout, "--replay", replay, "--html", "-"});
    const ToolRun onOutput = RunTool(args);
    ASSERT_EQ(onOutput.status, kExitOk) << onOutput.err;
    EXPECT_EQ(onOutput.out.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_LE(onOutput.out.size(), 300u * 1024) << "bout " << bout;
    args.back() = page;
    const ToolRun toFile = RunTool(args);
    ASSERT_EQ(toFile.status, kExitOk) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadWholeFile(page, kReplayBound).value_or(""), onOutput.out);
    const Command plugin = RunCommand(std::string(PUGNORA_BINARY) + " --replay '" + replay + "' --html -");
    EXPECT_EQ(plugin.status, 0);
    EXPECT_EQ(plugin.out, onOutput.out) << "bout " << bout;
  }
  std::vector<std::string> args = run;
  args.insert(args.end(), {"--bout", "1", "--html", (folder / "nowhere" / "bout.html").string()});
  ExpectOneErrorLine(RunTool(args), kExitHostData, "pugnora-odds: --html: " + (folder / "nowhere").string() + "/bout.html: ");
  std::filesystem::remove_all(folder);
}

// Each failure is one line on standard error, nothing on standard output,
// and no replay.
TEST(ToldBouts, FailuresSayOneLineAndWriteNoReplay) {
  HostFolder folder;
  Card faulty;
  faulty.f2.toughness = "500";  // no start health
  HostFolder faultyFolder(faulty);
  const std::string root = folder.Root().string();
  const std::string replay = root + "/bout.replay";
  const std::vector<std::string> bout = {"--seed", "9", "--bout", "4"};
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string start;
    std::string replay;
  } cases[] = {
      {{"--card", root + "/nowhere/card.cnf", "--data", folder.DataDir(), "--bout", "4", "--replay", replay},
       kExitHostData,
       "pugnora-odds: " + root + "/nowhere/card.cnf: No such file or directory (card " + root + "/nowhere/card.cnf",
       replay},
      {On(faultyFolder, {"--seed", "9", "--bout", "4", "--replay", replay}), kExitHostData,
       "pugnora-odds: bout 4: card.cnf: fighter 2 (Bravo) has no start health", replay},
      // The clock's seed is named in the failure's line alone.
      {On(faultyFolder, {"--bout", "4", "--replay", replay}), kExitHostData,
       "pugnora-odds: bout 4: card.cnf: fighter 2 (Bravo) has no start health", replay},
      {On(folder, {"--seed", "9", "--bout", "4", "--replay", root + "/nowhere/bout.replay"}), kExitHostData,
       "pugnora-odds: --replay: " + root + "/nowhere/bout.replay: No such file or directory\n",
       root + "/nowhere/bout.replay"},
      {On(folder, {"--seed", "9", "--bout", "4", "--replay", root + "/plugin/"}), kExitHostData,
       "pugnora-odds: --replay: " + root + "/plugin/: Is a directory\n", root + "/plugin/.replay"},
      {On(folder, {"--seed", "9", "--bout", "4", "--replay", root + "/plugin"}), kExitHostData,
       "pugnora-odds: --replay: " + root + "/plugin: Is a directory\n", root + "/plugin/.replay"},
      {On(folder, {"--seed", "9", "--bout", "4", "--rounds", "10000", "--replay", replay}), kExitOptions,
       "pugnora-odds: --rounds 10000: the plugin refuses it", replay},
      {On(folder, {"--bout", "0", "--replay", replay}), kExitOptions, "pugnora-odds: --bout: takes a whole number",
       replay},
      {On(folder, {"--bout", "4", "--replay", replay, "--threads", "2"}), kExitOptions,
       "pugnora-odds: --bout does not go with --threads (see --help)\n", replay},
  };
  for (const Case& c : cases) {
    ExpectOneErrorLine(RunTool(c.args), c.status, c.start);
    EXPECT_FALSE(std::filesystem::exists(c.replay)) << c.start;
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/plugin"))
    left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"card.cnf"});
}

}  // namespace
}  // namespace pugnora::odds
