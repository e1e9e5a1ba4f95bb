#pragma once
// Making a card: its lines from the fields, then the plugin's own reading of
// the card made, which must refuse nothing and give back every field.
#include <string>

#include "card_json.h"
#include "card_platform.h"
#include "host_index.h"

namespace pugnora::card {

// The bytes of the card `request` describes, read back by the plugin with the
// host's files of `platform`, which then holds the card. A start health, a
// setting or a card the plugin would refuse, a field that does not read
// back as given, and a fighter's name that the plugin finds in no record of
// `host`'s roster unless the request says it may be so, are each a
// CardError.
std::string MakeCard(const CardRequest& request, CardPlatform& platform, HostIndex& host);

// Writes `bytes` to `path` as WriteOutputFile does: a file or a new name
// replaced whole, with the old file's permissions, so that a reader never
// sees half a card and a failed write leaves the old file as it was; a link
// followed; a device or FIFO written into. A failure is a CardError.
void WriteWhole(const std::string& path, const std::string& bytes);

}  // namespace pugnora::card
