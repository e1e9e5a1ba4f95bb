// show --json fed to make gives back the card it read, byte for byte: the
// host's sample card and cards written in every way the plugin still reads.
#include <gtest/gtest.h>

#include <functional>

#include "card_folder.h"
#include "card_json.h"

namespace pugnora::card {
namespace {

using testing::Card;
using testing::HostFolder;
using testing::HostData;
using Lines = std::vector<std::string>;

// The JSON show prints for the card in `folder`, fed to make.
std::string RoundTrip(const HostFolder& folder) {
  const testing::ToolRun shown = testing::Show(folder);
  EXPECT_EQ(shown.status, 0) << shown.err;
  const testing::ToolRun made = testing::Make(folder, shown.out);
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err, "");
  return made.out;
}

Lines Set(Lines lines, std::initializer_list<std::pair<int, std::string>> changes) {
  for (const auto& [number, text] : changes) lines = testing::WithLine(lines, number, text);
  return lines;
}

HostData ManyMoves() {
  HostData data;
  for (int k = 4; k <= 1100; ++k) data.moves.push_back({"move " + std::to_string(k), std::to_string(1000 + k)});
  return data;
}

TEST(RoundTrip, TheSampleCardComesBackByteForByte) {
  const testing::ToolRun shown =
      testing::RunTool({"show", "--card", testing::ExamplesCard(), "--data", testing::ExamplesData(), "--json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  const testing::ToolRun made = testing::RunTool({"make", "-", "--data", testing::ExamplesData(), "-o", "-"}, shown.out);
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, testing::ReadBytes(testing::ExamplesCard()));
}

TEST(RoundTrip, CraftedCardsComeBackByteForByte) {
  const Lines plain = testing::CardLines(Card{});
  Lines blank = plain;
  for (int number : {1, 3, 54, 55, 56, 57, 59, 60, 62, 63, 64, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                     85, 86, 87, 88, 89, 90, 91, 185, 186, 187, 200, 220}) {
    blank[static_cast<std::size_t>(number - 1)] = "";
  }
  Lines after = plain;
  after.insert(after.end(), {"after the card", "", "more after"});
  struct Case {
    const char* what;
    Lines lines;
    HostData data;
  };
  const Case cases[] = {
      {"a quoted referee", Set(plain, {{184, "\"Ref Reilly\""}}), {}},
      {"a quoted referee with a comma", Set(plain, {{184, "\"Reilly, Ref\""}}), {}},
      // The comma cuts the referee's name, and every later read takes the
      // line before its own: the settings come from line 220.
      {"a referee with a comma outside quotes", Set(plain, {{184, "Reilly, Ref"}, {220, "2@@4@@3@@y@@"}}), {}},
      {"commas and quotes in text lines",
       Set(plain, {{2, "Alpha, the First"}, {80, "\"The\" First"}, {82, "Gary, Indiana"}, {84, "a, b, \"c\""}}), {}},
      {"moves above 1024 and values above 1024", Set(plain, {{4, "1030"}, {5, "1100"}, {6, "1025"}, {7, "3"}}),
       ManyMoves()},
      {"a zero manager and a manager", Set(plain, {{61, "0"}, {153, "2"}}), {}},
      {"blank unread lines", blank, {}},
      {"numbers written otherwise",
       Set(plain, {{4, " 1"}, {5, "2.0"}, {58, " 300 "}, {65, "60.00"}, {67, "+250"}, {80, "x"}, {81, "0 "},
                   {92, "0036"}, {221, " 1@@3.0@@3@@n@@ rest"}}),
       {}},
      // The shortest text of this weight, 7.038531e-26, reads back through a
      // double as another float.
      {"a number whose shortest text is another float's", Set(plain, {{67, "7.03853069e-26"}}), {}},
      {"a move list that goes on after its 0", Set(plain, {{4, "1"}, {5, "0"}, {6, "3"}, {7, "2"}}), {}},
      {"lines after the card's end", after, {}},
      {"PC characters in texts", Set(plain, {{2, "Andr\x82 Alpha"}, {82, "M\x81nchen \xB0\xDB"}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostFolder folder({}, c.data);
    folder.SetCardBytes(testing::CrLfLines(c.lines));
    EXPECT_EQ(RoundTrip(folder), folder.CardBytes());
  }
}

// What show keeps of such cards, and where.
TEST(RoundTrip, ShowKeepsWhatTheFieldsDoNotGive) {
  HostFolder folder;
  folder.SetCardBytes(testing::CrLfLines(Set(testing::CardLines(Card{}), {{58, " 300 "}, {184, "\"Ref Reilly\""}})));
  const Json json = Json::parse(testing::Show(folder).out);
  EXPECT_EQ(json["fighters"][0]["endurance"], 300);
  EXPECT_EQ(json["lines"]["58"], " 300 ");
  EXPECT_EQ(json["referee"], "Ref Reilly");
  EXPECT_EQ(json["lines"]["184"], "\"Ref Reilly\"");
  // Lines written as the fields give them are not repeated; the lines the
  // plugin only passes all are.
  EXPECT_FALSE(json["lines"].contains("2"));
  EXPECT_FALSE(json["lines"].contains("221"));
  EXPECT_EQ(json["lines"]["3"], "unused text");
  EXPECT_EQ(json["lines"]["186"], "0");
  EXPECT_EQ(json["lines"].size(), 221u - 2 * 61 - 2 + 2);
}

TEST(RoundTrip, AShiftedCardIsShownAsThePluginReadsIt) {
  HostFolder folder;
  folder.SetCardBytes(
      testing::CrLfLines(Set(testing::CardLines(Card{}), {{184, "Reilly, Ref"}, {220, "2@@4@@3@@y@@"}})));
  const Json json = Json::parse(testing::Show(folder).out);
  EXPECT_EQ(json["referee"], "Reilly");
  EXPECT_EQ(json["derived"]["settingsLine"], "2@@4@@3@@y@@");
  EXPECT_EQ(json["settings"]["rounds"], 4);
  EXPECT_EQ(json["lines"]["184"], "Reilly, Ref");
  EXPECT_EQ(json["lines"]["221"], "1@@3@@3@@n@@");
}

}  // namespace
}  // namespace pugnora::card
