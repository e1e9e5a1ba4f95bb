#pragma once
// The text of each line of card.cnf as the host writes it, laid out as the
// plugin reads the card, so that a card written from its fields reads back
// as those fields.
#include <map>
#include <string>
#include <vector>

#include "card_content.h"
#include "hostdata/card_layout.h"

namespace pugnora::card {

// The fighter whose block holds `line`.
const Fighter& FighterOf(const CardContent& content, const CardLine& line);
// The number of the card line that holds `holds`: the referee or the match
// settings line.
int LineOf(LineHolds holds);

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
