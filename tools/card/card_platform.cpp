/*
 * Serves the card from memory and the host's data files from their folder, each read at most once
 * per platform and then kept.
 */
#include "card_platform.h"

#include <utility>

namespace pugnora::card {

CardPlatform::CardPlatform(std::string dataDir) : UnwatchedPlatform(true) { folders_.dataDir = std::move(dataDir); }

float CardPlatform::RandomFraction() { Fail("the card tool drew a random number, which no reading of a card does"); }

FileRead CardPlatform::ReadFile(FileArea area, std::string_view name) {
  if (area == FileArea::Plugin) return name == kCardFile ? card_ : std::nullopt;
  auto it = data_.find(name);
  // A failed read is kept as well, so a file found absent stays absent for later readings.
  if (it == data_.end()) it = data_.emplace(std::string(name), ReadFromFolders(folders_, area, name)).first;
  return it->second;
}

FileRead ReadCardFile(const HostFolders& folders) {
  return ReadFromFolders(folders, FileArea::Plugin, kCardFile);
}

}  // namespace pugnora::card
