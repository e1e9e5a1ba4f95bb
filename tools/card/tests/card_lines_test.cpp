// The card's lines as the tool writes them against the plugin's own reader:
// every field lands on the line the plugin reads it from, every text of a
// number or a referee reads back as its value, and the lines the plugin
// only passes change nothing it reads.
#include "card_lines.h"

#include <gtest/gtest.h>

#include <cmath>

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

// The checks are EXPECT, so one run reports every field that differs and the trace tells which
// fighter it belongs to. The given `lines` are not compared, because a marked card differs from
// its plain twin exactly there.
void ExpectSameFields(const CardContent& read, const CardContent& content) {
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("fighter " + std::to_string(i + 1));
    const FighterContent& r = read.fighters[i];
    const FighterContent& s = content.fighters[i];
    EXPECT_EQ(r.name, s.name);
    EXPECT_EQ(r.nickname, s.nickname);
    EXPECT_EQ(r.hometown, s.hometown);
    EXPECT_EQ(r.height, s.height);
    EXPECT_EQ(r.build, s.build);
    EXPECT_EQ(r.weight, s.weight);
    EXPECT_EQ(r.gender, s.gender);
    EXPECT_EQ(r.endurance, s.endurance);
    EXPECT_EQ(r.toughness, s.toughness);
    EXPECT_EQ(r.style, s.style);
    EXPECT_EQ(r.manager, s.manager);
    EXPECT_EQ(r.moves, s.moves);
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
    FighterContent& f = content.fighters[i];
    const std::string n = std::to_string(i + 1);
    f.name = "Name " + n;
    f.nickname = "Nickname " + n;
    // The comma shows that a hometown is read as a whole line, where an unquoted referee would be
    // cut.
    f.hometown = "Hometown, " + n;
    f.height = "6'" + n + "\"";
    f.build = "Build " + n;
    f.weight = 200.5f + static_cast<float>(i);
    f.gender = static_cast<float>(i);
    f.endurance = 100 + static_cast<float>(i);
    f.toughness = 50 + static_cast<float>(i);
    // Gives styles 36 and 548, so the two fighters cannot be mistaken for each other here either.
    f.style = 36 + static_cast<float>(i) * 512;
    f.manager = static_cast<float>(i + 1);
    // Fighter 1 gets moves 1 to 50 and fighter 2 moves 51 to 100: the last slot is 1 * 50 + 49 + 1
    // = 100. The host of a test using this content therefore needs at least 100 moves.
    for (std::size_t slot = 0; slot < f.moves.size(); ++slot) f.moves[slot] = static_cast<float>(i * 50 + slot + 1);
  }
  content.referee = "Ref, Reilly";
  // In order: minutes, rounds, knockdown limit, saved by the bell, and the rest of the line, which
  // is carried along as it stands.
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

// Fills each line that belongs to no field with a mark of its own, then expects the same fields as
// from the unmarked content. A field read from a wrong line would pick up a mark.
TEST(CardLines, TheLinesThePluginPassesChangeNothingItReads) {
  HostFolder folder({}, ManyMoves(100));
  const CardContent content = DistinctContent();
  CardContent marked = content;
  for (const CardLine& line : CardLayout()) {
    if (line.field != CardField::Unused) continue;
    // A number line must still hold a number.
    marked.lines[line.number] = line.read == LineRead::Number ? std::to_string(line.number * 7) : "line " + std::to_string(line.number) + ", marked";
  }
  const std::vector<std::string> lines = CardLinesOf(marked);
  // An ASSERT, because the checks below index into the lines.
  ASSERT_EQ(lines.size(), 221u);
  EXPECT_EQ(lines[0], "7");
  EXPECT_EQ(lines[2], "line 3, marked");
  ExpectSameFields(ReadBytes(folder, CardBytes(lines)).content, content);
}

TEST(CardLines, TheLayoutHoldsEachFieldOnce) {
  EXPECT_EQ(CardLayout().size(), 221u);
  EXPECT_EQ(LineOf(CardField::Name, 1), 2);
  EXPECT_EQ(LineOf(CardField::Move, 1, 1), 4);
  // Fighter and slot both count from 1, as do the line numbers returned.
  EXPECT_EQ(LineOf(CardField::Move, 2, 50), 144);
  EXPECT_EQ(LineOf(CardField::Endurance, 1), 58);
  EXPECT_EQ(LineOf(CardField::Weight, 2), 158);
  EXPECT_EQ(LineOf(CardField::Style, 2), 183);
  EXPECT_EQ(LineOf(CardField::Referee), 184);
  EXPECT_EQ(LineOf(CardField::Settings), 221);
  int unused = 0;
  for (const CardLine& line : CardLayout()) unused += line.field == CardField::Unused ? 1 : 0;
  // Each fighter has 50 move slots and 11 other fields, and the referee and the settings take one
  // line each: 221 - 122 - 2 leaves 97 unused lines.
  EXPECT_EQ(unused, 221 - 2 * (50 + 11) - 2);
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
  content.fighters[0].endurance = 300;
  std::vector<std::string> card = CardLinesOf(content);
  // Reads as the same 300, yet the text is not what the field would write, so it has to be kept as
  // a given line.
  card[57] = " 300 ";  // endurance of fighter 1, written otherwise
  card.push_back("after the card");
  const std::map<int, std::string> given = GivenLines(content, card);
  EXPECT_EQ(given.at(1), "0");
  EXPECT_EQ(given.at(58), " 300 ");
  // A line past the 221 of the layout is kept under its own number.
  EXPECT_EQ(given.at(222), "after the card");
  EXPECT_EQ(given.count(2), 0u);   // the name, as written
  EXPECT_EQ(given.count(4), 0u);   // slot 1, as written
  content.lines = given;
  // Fields and given lines together rebuild the card exactly, with the odd spacing and the extra
  // line at the end.
  EXPECT_EQ(CardLinesOf(content), card);
}

}  // namespace
}  // namespace pugnora::card
