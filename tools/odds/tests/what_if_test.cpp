// What-if settings against the plugin's rules: a what-if fights as a card
// that gives the value, the outcomes the rules make certain, and values the
// plugin refuses.
#include "what_if.h"

#include <gtest/gtest.h>

#include "host_folder.h"
#include "simulation.h"

namespace pugnora::odds {
namespace {

using testing::Card;
using testing::GenericFighter;
using testing::HostData;
using testing::HostFolder;

WhatIf Given(Setting s, const std::string& text) {
  WhatIf w;
  w.field[IndexOf(s)] = text;
  return w;
}

Bout LoadWith(const HostFolder& folder, const WhatIf& w = {}) {
  LoadedMatch loaded = LoadMatchOnce(folder.Folders());
  EXPECT_EQ(loaded.failure, "");
  EXPECT_EQ(ApplyWhatIf(loaded.snapshot, w), "");
  return loaded.snapshot;
}

Tally Fight(const HostFolder& folder, const Bout& snapshot, std::uint64_t bouts, std::uint64_t seed) {
  RunSettings settings;
  settings.folders = folder.Folders();
  settings.bouts = bouts;
  settings.seed = seed;
  settings.threads = 2;
  const RunResult result = FightBouts(snapshot, settings);
  EXPECT_EQ(result.failure, "");
  EXPECT_EQ(result.tally.bouts, bouts);
  return result.tally;
}

// Fighter 1 named Tarquel rocks one time in three: knockdowns happen.
Card KnockdownCard(const std::string& settings = "1@@3@@3@@n@@") {
  Card card;
  card.f1 = GenericFighter("Tarquel");
  card.f2 = GenericFighter("Bravo");
  card.settings = settings;
  return card;
}

TEST(WhatIf, AValueFightsAsACardThatGivesIt) {
  struct Case {
    Setting setting;
    const char* text;
    const char* cardLine;
  } cases[] = {
      {Setting::Minutes, "2.5", "2.5@@3@@3@@n@@"},    {Setting::Minutes, "0.1", "0.1@@3@@3@@n@@"},
      {Setting::Rounds, "5", "1@@5@@3@@n@@"},         {Setting::Rounds, "0", "1@@0@@3@@n@@"},
      {Setting::KnockdownLimit, "0", "1@@3@@0@@n@@"}, {Setting::KnockdownLimit, "1", "1@@3@@1@@n@@"},
      {Setting::SavedByBell, "y", "1@@3@@3@@y@@"},
  };
  const HostFolder asLoaded(KnockdownCard());
  for (const Case& c : cases) {
    const HostFolder onTheCard(KnockdownCard(c.cardLine));
    const Tally whatIf = Fight(asLoaded, LoadWith(asLoaded, Given(c.setting, c.text)), 400, 21);
    const Tally card = Fight(onTheCard, LoadWith(onTheCard), 400, 21);
    EXPECT_TRUE(whatIf == card) << OptionOf(c.setting) << " " << c.text;
  }
}

TEST(WhatIf, TheCardKeepsTheSettingsNotGiven) {
  Card card;
  card.settings = "2@@4@@0@@y@@";
  const HostFolder folder(card);
  const MatchSettings s = SettingsOf(LoadWith(folder, Given(Setting::Rounds, "6")), Given(Setting::Rounds, "6"));
  EXPECT_EQ(s.minutes, 2);
  EXPECT_EQ(s.rounds, 6);
  EXPECT_EQ(s.knockdownLimit, 0);
  EXPECT_TRUE(s.savedByBell);
  EXPECT_EQ(s.whatIf, (std::array<bool, kSettings>{false, true, false, false}));

  const MatchSettings fromCard = SettingsOf(LoadWith(folder), {});
  EXPECT_EQ(fromCard.rounds, 4);
  EXPECT_EQ(fromCard.whatIf, (std::array<bool, kSettings>{}));
}

TEST(WhatIf, ValuesThePluginRefusesAreNamedWithTheirOption) {
  const HostFolder folder;
  const std::string endless = "1" + std::string(40, '0');
  struct Case {
    WhatIf whatIf;
    std::string refusal;
  } cases[] = {
      {Given(Setting::Rounds, "9999"), "--rounds 9999: the plugin refuses it (it asks for 9999 rounds, more than 9998)"},
      {Given(Setting::Rounds, "100000000000000000000"),
       "--rounds 100000000000000000000: the plugin refuses it (it asks for 1e+20 rounds, more than 9998)"},
      {Given(Setting::Minutes, endless), "--minutes " + endless + ": the plugin refuses it ("},
  };
  for (const Case& c : cases) {
    LoadedMatch loaded = LoadMatchOnce(folder.Folders());
    ASSERT_EQ(loaded.failure, "");
    const std::string refusal = ApplyWhatIf(loaded.snapshot, c.whatIf);
    EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << refusal;
    EXPECT_EQ(refusal.back(), ')') << refusal;
  }
  LoadedMatch loaded = LoadMatchOnce(folder.Folders());
  EXPECT_EQ(ApplyWhatIf(loaded.snapshot, Given(Setting::Rounds, "9998")), "");
}

// Without a round nothing is fought: a points draw every time.
TEST(WhatIfRules, NoRoundsAlwaysDraw) {
  const HostFolder folder(KnockdownCard());
  const Tally t = Fight(folder, LoadWith(folder, Given(Setting::Rounds, "0")), 500, 22);
  EXPECT_EQ(t.draws, 500u);
  EXPECT_EQ(t.roundsFought, 0u);
  EXPECT_EQ(t.endRound, (std::vector<std::uint64_t>{500}));
}

// The referee stops the bout at the knockdown that reaches the limit: with a
// limit of 1, at every fighter's first.
TEST(WhatIfRules, AKnockdownLimitOfOneStopsABoutAtItsFirstKnockdown) {
  const HostFolder folder(KnockdownCard());
  const Bout snapshot = LoadWith(folder, Given(Setting::KnockdownLimit, "1"));
  HeadlessPlatform platform(folder.Folders(), false);
  Bout work;
  int knockedDown = 0;
  for (std::uint64_t n = 1; n <= 400; ++n) {
    Tally ignored;
    ASSERT_EQ(FightOneBout(snapshot, work, platform, 23, n, ignored), "");
    float knockdowns = 0;
    float knocker = 0;
    float roundOfKnockdown = 0;
    for (std::size_t r = 1; r < work.knockdowns.size(); ++r) {
      for (std::size_t i = 1; i <= 2; ++i) {
        if (work.knockdowns[r][i] == 0) continue;
        knockdowns += work.knockdowns[r][i];
        knocker = static_cast<float>(i);
        roundOfKnockdown = static_cast<float>(r);
      }
    }
    if (knockdowns == 0) continue;
    ++knockedDown;
    EXPECT_EQ(knockdowns, 1) << "bout " << n;
    EXPECT_EQ(work.finishKind, 2) << "bout " << n;
    EXPECT_EQ(work.winner, knocker) << "bout " << n;
    EXPECT_EQ(work.round, roundOfKnockdown) << "bout " << n;
  }
  EXPECT_GT(knockedDown, 20);
  // The card's limit of 3 lets the count go on after a knockdown.
  const Tally card = Fight(folder, LoadWith(folder), 400, 23);
  EXPECT_GT(card.fighter[0].knockdowns, card.fighter[0].byTechnicalKnockout);
}

// Both fighters have takedowns only, which never end a bout: every bout
// goes the distance, and every round runs until its clock passes the round
// length, by at most one takedown (5 s) and one ring movement (2 s).
TEST(WhatIfRules, RoundsOfAnyLengthRunToTheirClock) {
  HostData data;
  data.moves = {{"a takedown", "10"}};
  Card card;
  card.f1.moves.assign(50, "1");
  card.f2.moves.assign(50, "1");
  const HostFolder folder(card, data);
  for (const char* minutes : {"0", "0.05", "1", "2.5"}) {
    const float length = std::stof(minutes) * 60;
    const Bout snapshot = LoadWith(folder, Given(Setting::Minutes, minutes));
    HeadlessPlatform platform(folder.Folders(), false);
    Bout work;
    Tally tally;
    for (std::uint64_t n = 1; n <= 200; ++n) {
      ASSERT_EQ(FightOneBout(snapshot, work, platform, 24, n, tally), "");
      EXPECT_EQ(work.finishKind, 0) << minutes;
      EXPECT_GE(work.clock, length) << minutes << " minutes, bout " << n;
      EXPECT_LT(work.clock, length + 7) << minutes << " minutes, bout " << n;
    }
    EXPECT_EQ(tally.roundsFought, 3u * 200u) << minutes;
    EXPECT_EQ(tally.endRound.size(), 4u) << minutes;
    EXPECT_EQ(tally.endRound.back(), 200u) << minutes;
    EXPECT_EQ(tally.fighter[0].punchesLanded + tally.fighter[1].punchesLanded, 0u) << minutes;
  }
}

// Rounds of no time have no action: nobody scores, every bout is a draw.
TEST(WhatIfRules, RoundsOfNoMinutesAlwaysDraw) {
  const HostFolder folder(KnockdownCard());
  const Tally t = Fight(folder, LoadWith(folder, Given(Setting::Minutes, "0")), 300, 25);
  EXPECT_EQ(t.draws, 300u);
  EXPECT_EQ(t.roundsFought, 900u);
  EXPECT_EQ(t.fighter[0].punchesLanded, 0u);
}

}  // namespace
}  // namespace pugnora::odds
