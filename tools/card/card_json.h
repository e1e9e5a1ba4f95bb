#pragma once
// The card as one JSON object: what show prints and what make reads.
//
//   "fighters": two objects of the card's fields ("name", "nickname",
//     "hometown", "height", "build", "weight", "gender", "endurance",
//     "toughness", "style", "manager", "moves"; moves and managers by name
//     where the name is one record's alone, else by number), "unlisted"
//     (true: the name is in no roster record, and meant to be) and
//     "derived", what the plugin makes of them;
//   "referee", "settings" ("minutes", "rounds", "knockdownLimit",
//     "savedByBell", "rest"), "derived" (the settings line as written);
//   "lines": card lines as written, by line number.
//
// make ignores every "derived"; any other key it does not know is an error.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "card_content.h"
#include "card_reading.h"
#include "host_index.h"

namespace pugnora::card {

using Json = nlohmann::ordered_json;

// A fault of the JSON given to make, or of the card it would make: one line
// naming the field or the card line and what is wrong.
struct CardError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What follows a name that is not in a host file: the nearest names of the
// file, quoted (" (nearest: "a", "b")"), or that the file holds none.
std::string NearestText(const std::vector<std::string>& nearest);

// A float as a JSON number: whole numbers as integers, others in the
// shortest form that reads back as the same float through a double.
Json JsonNumber(float value);

// What the fill does with a move: "fill" "keep" (with "thrownAs" "strike"
// or "takedown") or "replace".
void AddFill(Json& j, bool kept, bool strike);

// show's object for a card read by the plugin, with its given lines; the
// names of moves and managers come from `host`.
Json CardJson(const CardReading& reading, const std::map<int, std::string>& lines, HostIndex& host);

// Parses `text`; a syntax error, a duplicate key or a number too large for
// any reader is a CardError naming `source` and, where known, the line and
// column.
Json ParseCardJson(const std::string& text, const std::string& source);

// What make is asked for: the card, and for each fighter whether its name
// may be one that is in no roster record.
struct CardRequest {
  CardContent content;
  std::array<bool, 2> unlisted{};
};

// The card that `json` describes. Moves and managers given by name are
// looked up in `host`; every number is checked against its range and the
// host's record counts.
CardRequest RequestFromJson(const Json& json, HostIndex& host);

}  // namespace pugnora::card
