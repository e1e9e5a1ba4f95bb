// Moves, managers and fighters by name: show --json names the records a name
// picks alone, make takes a fighter's name only from the roster unless the
// JSON says it is unlisted, and the card comes back byte for byte.
#include <gtest/gtest.h>

#include "card_folder.h"
#include "card_json.h"

namespace pugnora::card {
namespace {

using testing::Card;
using testing::HostData;
using testing::HostFolder;

// Two moves share a name, a move and a manager have none, two managers
// share one.
HostData SharedNames() {
  HostData data;
  data.moves = {{"a stiff jab", "20"}, {"a body punch", "16"}, {"a stiff jab", "25"}, {"", "10"}, {"a hook", "6"}};
  data.managers = {"Mick Manager", "Sally Second", "Mick Manager", ""};
  return data;
}

Json ShowJson(const HostFolder& folder) {
  const testing::ToolRun run = testing::Show(folder);
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out);
}

TEST(Names, ShowNamesTheRecordsANamePicksAloneAndNumbersTheRest) {
  HostFolder folder({}, SharedNames());
  Card card;
  card.f1.moves = {"2", "1", "5", "0", "3", "4", "6.5"};
  card.f1.manager = "2";
  card.f2.moves = {"5"};
  card.f2.manager = "3";
  folder.SetCard(card);
  const Json json = ShowJson(folder);
  EXPECT_EQ(json["fighters"][0]["moves"], Json::parse(R"(["a body punch", 1, "a hook", 0, 3, 4, 6.5])"));
  EXPECT_EQ(json["fighters"][0]["manager"], "Sally Second");
  EXPECT_EQ(json["fighters"][1]["moves"], Json::parse(R"(["a hook"])"));
  EXPECT_EQ(json["fighters"][1]["manager"], 3);
  // The repertoire keeps the numbers, beside the names as loaded.
  EXPECT_EQ(json["fighters"][0]["derived"]["repertoire"][0]["move"], 2);
  EXPECT_EQ(json["fighters"][0]["derived"]["repertoire"][0]["name"], "a body punch");

  card.f1.manager = "0";
  card.f2.manager = "4";
  folder.SetCard(card);
  const Json other = ShowJson(folder);
  EXPECT_EQ(other["fighters"][0]["manager"], 0);
  EXPECT_EQ(other["fighters"][1]["manager"], 4);  // a record without a name
}

TEST(Names, CardsOfSharedAndMissingNamesComeBackByteForByte) {
  HostFolder folder({}, SharedNames());
  Card card;
  card.f1.moves = {"2", "1", "5", "0", "3", "4"};
  card.f1.manager = "3";
  card.f2.moves = {"3", "1"};
  card.f2.manager = "4";
  card.f2.name = "Charlie";
  folder.SetCard(card);
  const testing::ToolRun shown = testing::Show(folder);
  ASSERT_EQ(shown.status, 0) << shown.err;
  const testing::ToolRun made = testing::Make(folder, shown.out);
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, folder.CardBytes());
}

TEST(Names, ShowMarksAFighterInNoRosterRecordAsUnlisted) {
  HostFolder folder;
  folder.SetCard(Card{});  // Alpha is roster record 1; Bravo is in none
  const Json json = ShowJson(folder);
  EXPECT_FALSE(json["fighters"][0].contains("unlisted"));
  EXPECT_EQ(json["fighters"][1]["unlisted"], true);
}

TEST(Names, MakeTakesAFighterInNoRosterRecordOnlyWhenTheJsonSaysSo) {
  struct Case {
    const char* json;
    int status;
  };
  const Case cases[] = {
      {R"({"fighters": [{"name": "Alpha"}, {"name": "Charlie"}]})", 0},
      {R"({"fighters": [{"name": "Alpha"}, {"name": "Rhonda Steel", "unlisted": true}]})", 0},
      {R"({"fighters": [{"name": "Alpha", "unlisted": true}, {}]})", 0},  // listed after all: no harm
      {R"({"fighters": [{}, {"name": ""}]})", 0},                         // no name: no fighter of the roster
      {R"({"fighters": [{"name": "Alpha"}, {"name": "Rhonda Steel"}]})", 2},
      {R"({"fighters": [{"name": "Alpha "}, {"name": "Charlie"}]})", 2},  // as the fight compares names: exactly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    HostFolder folder;
    EXPECT_EQ(testing::Make(folder, c.json).status, c.status);
  }
}

TEST(Names, TheNearestRosterNamesAreNamed) {
  HostData data;
  data.wrestlers = {{"Rhonda Steele", "160"}, {"Lena Voss", "155"}, {"Rhonda Steen", "150"}, {"Ron Steel", "170"},
                    {"Bull Garrity", "310"}};
  HostFolder folder({}, data);
  const testing::ToolRun run = testing::Make(folder, R"({"fighters": [{"name": "Rhonda Steel"}, {}]})");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "pugnora-card: standard input: .fighters[0].name: no wrestler named \"Rhonda Steel\" in wrestlrs.dat "
            "(nearest: \"Rhonda Steele\", \"Rhonda Steen\", \"Ron Steel\"); \"unlisted\": true makes the card for a "
            "fighter in no roster record\n");
}

}  // namespace
}  // namespace pugnora::card
