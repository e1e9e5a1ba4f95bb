// The card's lines as the tool writes them against the plugin's own reader:
// every field lands on the line the plugin reads it from, every text of a
// number or a referee reads back as its value, and the lines the plugin
// only passes change nothing it reads.
#include "card_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "card_folder.h"
#include "card_reading.h"
#include "platform/host_reader.h"

namespace pugnora::card {
namespace {

using testing::HostFolder;
using testing::HostData;

// Replaces the default moves with `count` numbered ones. A move's number on a card is its place in
// this list, so 100 on a card loads "move 100 punch".
HostData ManyMoves(int count) {
  HostData data;
  data.moves.clear();
  for (int k = 1; k <= count; ++k) data.moves.push_back({"move " + std::to_string(k) + " punch", std::to_string(k)});
  return data;
}

// Each call has a platform of its own, so no card from an earlier reading is left in it.
CardReading ReadBytes(const HostFolder& folder, const std::string& bytes) {
  CardPlatform platform(folder.DataDir());
  platform.SetCard(bytes);
  return ReadCard(platform);
}

void ExpectSameFields(const CardContent& read, const CardContent& content) {
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("fighter " + std::to_string(i + 1));
    const Fighter& r = read.fighters[i];
    const Fighter& s = content.fighters[i];
    for (const FighterField& field : kCardFields) {
      SCOPED_TRACE(field.name);
      if (field.text != nullptr) {
        EXPECT_EQ(r.*field.text, s.*field.text);
      } else {
        EXPECT_EQ(r.*field.number, s.*field.number);
      }
    }
    EXPECT_EQ(r.moveNumber, s.moveNumber);
  }
  EXPECT_EQ(read.referee, content.referee);
  EXPECT_EQ(read.settings.minutes, content.settings.minutes);
  EXPECT_EQ(read.settings.rounds, content.settings.rounds);
  EXPECT_EQ(read.settings.knockdownLimit, content.settings.knockdownLimit);
  EXPECT_EQ(read.settings.savedByBell, content.settings.savedByBell);
  EXPECT_EQ(read.settings.rest, content.settings.rest);
}

// Every field its own value, so that a field written on another field's
// line cannot read back right.
CardContent DistinctContent() {
  CardContent content = NeutralContent();
  for (std::size_t i = 0; i < 2; ++i) {
    Fighter& f = content.fighters[i];
    const std::string n = std::to_string(i + 1);
    f.name = "Name " + n;
    f.nickname = "Nickname " + n;
    f.hometown = "Hometown, " + n;
    f.height = "6'" + n + "\"";
    f.build = "Build " + n;
    f.weight = 200.5f + static_cast<float>(i);
    f.gender = static_cast<float>(i);
    f.enduranceRating = 100 + static_cast<float>(i);
    f.toughnessRating = 50 + static_cast<float>(i);
    f.styleFlags = 36 + static_cast<float>(i) * 512;
    f.managerNumber = static_cast<float>(i + 1);
    for (std::size_t slot = 1; slot <= kSlots; ++slot) f.moveNumber[slot] = static_cast<float>(i * 50 + slot);
  }
  content.referee = "Ref, Reilly";
  content.settings = {2, 4, 5, true, "tail@@"};
  return content;
}

TEST(CardLines, EveryFieldReadsBackFromItsLine) {
  HostFolder folder({}, ManyMoves(100));
  const CardContent content = DistinctContent();
  const CardReading reading = ReadBytes(folder, CardBytes(CardLinesOf(content)));
  ExpectSameFields(reading.content, content);
  // The flag is written as y, and the rest follows the last separator unchanged.
  EXPECT_EQ(reading.settingsLine, "2@@4@@5@@y@@tail@@");
  // The last slot of the second fighter shows that the numbers were also looked up in the host's
  // moves right to the end.
  EXPECT_EQ(reading.fighters[1].slots[49].name, "move 100 punch");
}

// Every line the plugin passes given a text of its own.
CardContent Marked(CardContent content) {
  for (const CardLine& line : kCardLayout) {
    if (line.holds != LineHolds::Nothing) continue;
    // A number line must still hold a number.
    content.lines[line.number] = line.read == LineRead::Number ? std::to_string(line.number * 7) : "line " + std::to_string(line.number) + ", marked";
  }
  return content;
}

TEST(CardLines, TheLinesThePluginPassesChangeNothingItReads) {
  HostFolder folder({}, ManyMoves(100));
  const CardContent content = DistinctContent();
  const std::vector<std::string> lines = CardLinesOf(Marked(content));
  ASSERT_EQ(lines.size(), 221u);
  EXPECT_EQ(lines[0], "7");
  EXPECT_EQ(lines[2], "line 3, marked");
  ExpectSameFields(ReadBytes(folder, CardBytes(lines)).content, content);
}

// What a card's reading holds, by name: "fighters[1].weight",
// "fighters[0].moves[7]" (slot 7), "referee", "settings".
std::map<std::string, std::string> ValuesRead(const CardContent& read) {
  std::map<std::string, std::string> values;
  for (std::size_t i = 0; i < 2; ++i) {
    const Fighter& f = read.fighters[i];
    const std::string at = "fighters[" + std::to_string(i) + "].";
    for (const FighterField& field : kCardFields) {
      values[at + std::string(field.name)] = field.text != nullptr ? f.*field.text : DescribeNumber(f.*field.number);
    }
    for (std::size_t slot = 1; slot <= kSlots; ++slot) {
      values[at + "moves[" + std::to_string(slot) + "]"] = DescribeNumber(f.moveNumber[slot]);
    }
  }
  values["referee"] = read.referee;
  values["settings"] = SettingsLineText(read.settings);
  return values;
}

// The names of the values that differ.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [name, value] : before) {
    if (after.at(name) != value) changed.push_back(name);
  }
  return changed;
}

// The value of ValuesRead that `line` holds, if any.
std::vector<std::string> HeldBy(const CardLine& line) {
  const std::string at = "fighters[" + std::to_string(line.fighter - 1) + "].";
  switch (line.holds) {
    case LineHolds::Nothing: return {};
    case LineHolds::Field: return {at + std::string(line.field->name)};
    case LineHolds::Move: return {at + "moves[" + std::to_string(line.slot) + "]"};
    case LineHolds::Referee: return {"referee"};
    case LineHolds::Settings: return {"settings"};
  }
  return {};
}

// A card whose every line is another card's line: the reading takes from it
// the one value the layout says it holds, the one the writer wrote there.
TEST(CardLines, EachLineIsReadIntoWhatItWasWrittenFrom) {
  HostFolder folder({}, ManyMoves(100));
  const std::vector<std::string> lines = CardLinesOf(Marked(DistinctContent()));
  CardContent other = DistinctContent();
  std::swap(other.fighters[0], other.fighters[1]);
  other.referee = "Otis Crandall";
  other.settings = {3, 5, 2, false, ""};
  const std::vector<std::string> otherLines = CardLinesOf(other);
  const auto values = ValuesRead(ReadBytes(folder, CardBytes(lines)).content);
  for (const CardLine& line : kCardLayout) {
    SCOPED_TRACE("card line " + std::to_string(line.number));
    std::vector<std::string> card = lines;
    const std::size_t k = static_cast<std::size_t>(line.number - 1);
    ASSERT_NE(card[k], otherLines[k]);
    card[k] = otherLines[k];
    EXPECT_EQ(Changed(values, ValuesRead(ReadBytes(folder, CardBytes(card)).content)), HeldBy(line));
  }
}

TEST(CardLines, TheRefereeAndTheSettingsHaveALineEach) {
  EXPECT_EQ(LineOf(LineHolds::Referee), 184);
  EXPECT_EQ(LineOf(LineHolds::Settings), 221);
}

TEST(CardLines, NeutralLinesAreZeroOrEmpty) {
  const std::vector<std::string> lines = CardLinesOf(NeutralContent());
  EXPECT_EQ(lines[0], "0");         // an unused number line
  EXPECT_EQ(lines[2], "");          // an unused text line
  EXPECT_EQ(lines[3], "0");         // slot 1
  EXPECT_EQ(lines[220], "1@@3@@3@@n@@");
}

TEST(CardLines, NumbersAreWrittenAsTheHostWritesThemAndReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  // 16777216 must keep all its digits, and 1e30f is written out as the exact value of the nearest
  // float, while a small number such as 1e-7f takes an exponent.
  const Case cases[] = {
      {0, "0"},       {300, "300"},           {-2, "-2"},        {1.5f, "1.5"},
      {0.1f, "0.1"},  {16777216, "16777216"}, {1e-7f, "1e-07"}, {-0.0f, "-0"},
      {1e30f, "1000000015047466219876688855040"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberLineText(c.value), c.text);
    const float read = LeadingNumber(NumberLineText(c.value));
    EXPECT_EQ(read, c.value);
    // Equality holds between 0 and -0, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(read), std::signbit(c.value));
  }
}

TEST(CardLines, ARefereeIsQuotedWhereACommaOrALeadingBlankWouldCutIt) {
  struct Case {
    const char* name;
    const char* line;
  };
  // A blank at the end needs no quotes, and an empty name stays an empty line instead of a pair of
  // quotes.
  const Case cases[] = {
      {"Otis Crandall", "Otis Crandall"},
      {"Crandall, Otis", "\"Crandall, Otis\""},
      {" Otis", "\" Otis\""},
      {"Otis ", "Otis "},
      {"", ""},
  };
  CardPlatform platform(".");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RefereeLineText(c.name), c.line);
    // Read as the plugin reads it, the line gives the name and nothing is
    // left for the next read.
    HostReader reader(platform, "card.cnf", RefereeLineText(c.name) + "\r\nnext\r\n");
    EXPECT_EQ(reader.ReadTextItem(), c.name);
    EXPECT_EQ(reader.ReadTextLine(), "next");
  }
}

TEST(CardLines, GivenLinesAreTheOnesTheFieldsDoNotWrite) {
  CardContent content = NeutralContent();
  content.fighters[0].enduranceRating = 300;
  std::vector<std::string> card = CardLinesOf(content);
  card[57] = " 300 ";  // endurance of fighter 1, written otherwise
  card.push_back("after the card");
  const std::map<int, std::string> given = GivenLines(content, card);
  EXPECT_EQ(given.at(1), "0");
  EXPECT_EQ(given.at(58), " 300 ");
  EXPECT_EQ(given.at(222), "after the card");
  EXPECT_EQ(given.count(2), 0u);   // the name, as written
  EXPECT_EQ(given.count(4), 0u);   // slot 1, as written
  content.lines = given;
  EXPECT_EQ(CardLinesOf(content), card);
}

}  // namespace
}  // namespace pugnora::card
