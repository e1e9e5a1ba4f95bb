#pragma once
// What show and roster print: the plain text for a person and the JSON
// texts, laid out to be edited by hand.
#include <ostream>
#include <string>

#include "card_json.h"
#include "card_reading.h"
#include "host_index.h"
#include "platform/host_folders.h"

namespace pugnora::card {

// The card as the plugin reads it, fighter by fighter.
void WriteCardText(std::ostream& out, const CardReading& reading, const HostFolders& folders);

// The host's wrestlers, moves and managers.
void WriteRosterText(std::ostream& out, HostIndex& host);
Json RosterJson(HostIndex& host);

// `json` indented by two blanks, every object or list that holds no other
// and fits in a line of 120 characters (a list of numbers always) on one
// line, texts in UTF-8; ended by a line end.
std::string PrettyJson(const Json& json);

}  // namespace pugnora::card
