#pragma once
// The platform of the card tool's readings: the card held in memory (read
// from a file, or made by the tool), the host's data folder read once and
// kept, a screen that draws so that the plugin's own texts can be read back
// from it, no keys, no draws, no result files and no version box.
#include <map>
#include <string>
#include <vector>

#include "os/host_folders.h"
#include "platform/platform.h"

namespace pugnora::card {

class CardPlatform : public UnwatchedPlatform {
 public:
  explicit CardPlatform(std::string dataDir);

  // The card the plugin reads as card.cnf; nothing: there is none.
  void SetCard(FileRead bytes) { card_ = std::move(bytes); }
  const FileRead& Card() const { return card_; }

  // The plugin's loading draws nothing; a draw is a fault of the tool.
  float RandomFraction() override;

  FileRead ReadFile(FileArea area, std::string_view name) override;

 protected:
  std::string WaitForKeyboard() override { return " "; }

 private:
  HostFolders folders_;
  FileRead card_;
  std::map<std::string, FileRead, std::less<>> data_;
};

// The card file named by `folders`, found the way the plugin's programs find
// it; nothing when it cannot be read, with the cause.
FileRead ReadCardFile(const HostFolders& folders);

}  // namespace pugnora::card
