// Texts of the host's files and of the JSON reach a terminal only in a safe
// form: show, roster and every error line give each byte outside printable
// ASCII as the glyph the plugin's screen shows for it, or as \xHH where the
// terminal does not take UTF-8; the JSON escapes them.
#include <gtest/gtest.h>

#include "card_folder.h"
#include "card_json.h"

namespace pugnora::card {
namespace {

using testing::Card;
using testing::HostData;
using testing::HostFolder;

// A name that would retitle the terminal and turn its text red.
const std::string kHostile = "Rex\x1b]0;PWNED\x07\x1b[31m\x82";
const std::string kGlyphs = "Rex\u2190]0;PWNED\u2022\u2190[31m\u00e9";
const std::string kEscaped = "Rex\\x1B]0;PWNED\\x07\\x1B[31m\\x82";

HostData HostileHost() {
  HostData data;
  data.wrestlers = {{kHostile, "231"}, {"Charlie", "199"}};
  data.moves = {{kHostile, "20"}, {"a body punch", "16"}, {"a stiff jab", "18"}};
  data.managers = {kHostile};
  return data;
}

// Fighter 1 of the card is the hostile wrestler, with the hostile manager
// and move.
void SetHostileCard(HostFolder& folder) {
  Card card;
  card.f1.name = kHostile;
  card.f1.manager = "1";
  card.f1.moves = {"1"};
  folder.SetCard(card);
}

TEST(HostileText, ShowAndRosterGiveGlyphsOrEscapes) {
  HostFolder folder({}, HostileHost());
  SetHostileCard(folder);
  struct Case {
    bool utf8;
    const std::string& shown;
  };
  for (const Case& c : {Case{true, kGlyphs}, Case{false, kEscaped}}) {
    SCOPED_TRACE(c.utf8 ? "UTF-8" : "ASCII");
    const testing::ToolRun show =
        testing::RunTool({"show", "--card", folder.CardPath(), "--data", folder.DataDir()}, {}, c.utf8);
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(show.out.find('\x1b'), std::string::npos);
    EXPECT_NE(show.out.find("Fighter 1: " + c.shown + ", roster record 1\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("  cornerperson  1 " + c.shown + "\n"), std::string::npos) << show.out;
    // The columns after a name stay in line: one for a glyph, four for \xHH.
    EXPECT_NE(show.out.find("        1      1  " + c.shown + "     20  replaced\n"), std::string::npos)
        << show.out;
    const testing::ToolRun roster = testing::RunTool({"roster", "--data", folder.DataDir()}, {}, c.utf8);
    ASSERT_EQ(roster.status, 0) << roster.err;
    EXPECT_EQ(roster.out.find('\x1b'), std::string::npos);
    EXPECT_NE(roster.out.find("       1  231         " + c.shown + "\n"), std::string::npos) << roster.out;
  }
}

TEST(HostileText, TheJsonEscapesThemAsBefore) {
  HostFolder folder({}, HostileHost());
  SetHostileCard(folder);
  const std::string text = testing::Show(folder).out;
  EXPECT_EQ(Json::parse(text)["fighters"][0]["name"], "Rex\x1b]0;PWNED\x07\x1b[31m\u00e9");
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
  EXPECT_NE(text.find(R"("name": "Rex\u001b]0;PWNED\u0007\u001b[31mé")"), std::string::npos) << text;
}

TEST(HostileText, ErrorLinesGiveGlyphsOrEscapes) {
  HostFolder folder({}, HostileHost());
  struct Case {
    std::vector<std::string> args;
    std::string input;
    bool utf8;
    std::string error;
  };
  const Case cases[] = {
      // A name from the JSON and the nearest names from the host.
      {{"make", "-", "--data", folder.DataDir(), "-o", "-"}, R"({"fighters": [{"moves": ["\u001b[31m"]}, {}]})",
       true, "standard input: .fighters[0].moves[0]: no move named \"\u2190[31m\" in moves.dat (nearest: \"a stiff jab\", \"a body punch\", \"" +
                 kGlyphs + "\")"},
      {{"make", "-", "--data", folder.DataDir(), "-o", "-"}, R"({"fighters": [{"moves": ["\u001b[31m"]}, {}]})",
       false, "standard input: .fighters[0].moves[0]: no move named \"\\x1B[31m\" in moves.dat (nearest: \"a stiff jab\", \"a body punch\", \"" +
                  kEscaped + "\")"},
      // A key of the JSON is named in ASCII.
      {{"make", "-", "--data", folder.DataDir(), "-o", "-"}, "{\"fighters\": [{\"\\u001b\u00e9\": 1}, {}]}", true,
       "standard input: .fighters[0].\"\\u001b\\u00e9\": unknown key (nearest: \"name\")"},
      // The plugin's own cause, quoting the card.
      {{"make", "-", "--data", folder.DataDir(), "-o", "-"},
       R"({"fighters": [{"name": "\u001b[31m", "unlisted": true, "endurance": -3e38, "toughness": -3e38}, {}]})",
       false,
       "standard input: .fighters[0]: endurance -3e+38 and toughness -3e+38 give no start health (card.cnf: fighter 1 "
       "(\\x1B[31m) has no start health: endurance -3e+38 and toughness -3e+38 make its divisor inf)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const testing::ToolRun run = testing::RunTool(c.args, c.input, c.utf8);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "pugnora-card: " + c.error + "\n");
  }
}

TEST(HostileText, ACauseOfShowGivesGlyphs) {
  HostFolder folder({}, HostileHost());
  Card card;
  card.f2.name = kHostile;
  card.f2.endurance = "2000";
  folder.SetCard(card);
  const testing::ToolRun run = testing::Show(folder, false);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("pugnora-card: card.cnf: fighter 2 (" + kGlyphs + ") has no start health", 0), 0u)
      << run.err;
}

}  // namespace
}  // namespace pugnora::card
