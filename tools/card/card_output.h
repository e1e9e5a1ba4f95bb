#pragma once
// What show and roster print: the plain text for a person and the JSON
// texts, laid out to be edited by hand.
#include <ostream>
#include <string>

#include "card_json.h"
#include "card_reading.h"
#include "host_index.h"
#include "os/host_folders.h"

namespace pugnora::card {

// The plain texts show the host's texts as ShownText does: as the glyphs of
// the PC character set when `utf8`, else with \xHH for every byte outside
// printable ASCII.

// The card as the plugin reads it, fighter by fighter.
void WriteCardText(std::ostream& out, const CardReading& reading, const HostFolders& folders, bool utf8);

// The host's wrestlers, moves and managers.
void WriteRosterText(std::ostream& out, HostIndex& host, bool utf8);
Json RosterJson(HostIndex& host);

// `json` indented by two blanks, texts in UTF-8, ended by a line end. An
// object or list that holds no other is on one line when it is a list of
// numbers, an object of up to eight members or fits in 100 characters.
std::string PrettyJson(const Json& json);

}  // namespace pugnora::card
