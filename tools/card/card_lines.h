#pragma once
// The lines of card.cnf: which field of the plugin's reading each line holds
// and how the plugin reads it, and the text of each line as the host writes
// it, so that a card written from its fields reads back as those fields.
#include <map>
#include <string>
#include <vector>

#include "card_content.h"

namespace pugnora::card {

inline constexpr int kCardLines = 221;

// How the plugin reads a line: a number line, a whole text line, or a text
// item (a comma ends it; double quotes may enclose it).
enum class LineRead { Number, Text, Item };

enum class CardField {
  Unused,  // read only to get past it
  Name,
  Move,
  Endurance,
  Manager,
  Toughness,
  Weight,
  Nickname,
  Gender,
  Hometown,
  Height,
  Build,
  Style,
  Referee,
  Settings,
};

struct CardLine {
  int number = 0;
  LineRead read = LineRead::Text;
  CardField field = CardField::Unused;
  int fighter = 0;  // 1 or 2 for a fighter's field, else 0
  int slot = 0;     // 1 to 50 for a move
};

// Card lines 1 to 221, in the order the plugin reads them.
const std::vector<CardLine>& CardLayout();
const CardLine& LineAt(int number);
// The card line that holds `field` (of fighter 1 or 2, slot 1 to 50).
int LineOf(CardField field, int fighter = 0, int slot = 0);

// The shortest text of `value` ("1.5", "1e+30") that reads back as the same
// value the way the plugin reads a number: through a double.
std::string ShortestNumberText(float value);
// A number as the host writes it on a line of its own: whole numbers in
// digits ("300", "-2"), others in their shortest form ("1.5"); it reads back
// as the same value.
std::string NumberLineText(float value);
// The referee's line: the name itself, or in double quotes when a comma or
// a leading blank would otherwise cut it. A name holding a double quote has
// no line that reads back as it; the caller refuses it.
std::string RefereeLineText(const std::string& name);
// "1@@3@@3@@n@@" and the rest.
std::string SettingsLineText(const SettingsContent& settings);

// The text of every card line for `content`: its given line where it has one,
// else the text of the line's field, else the neutral text of an unused
// line ("0" for a number line, "" for a text line). Lines kept after line
// 221 follow, in the order of their numbers.
std::vector<std::string> CardLinesOf(const CardContent& content);
// The lines of a card that CardLinesOf(content) would not write as they are,
// for `content` read from that card: every line the plugin reads only to get
// past it, every read line whose text is not the one written for its value,
// and every line after line 221.
std::map<int, std::string> GivenLines(const CardContent& content, const std::vector<std::string>& card);
// The lines joined with CR LF, each one ended.
std::string CardBytes(const std::vector<std::string>& lines);
// The lines of a file as the plugin's reader takes them (ended by CR LF, LF
// or CR), without their ends.
std::vector<std::string> SplitLines(Platform& platform, const std::string& bytes);

}  // namespace pugnora::card
