#include "headless_platform.h"

#include <utility>

#include "platform/file_platform.h"

namespace pugnora::odds {

namespace {

constexpr std::string_view kCardName = "card.cnf";

std::string AsFolder(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(HostFolders folders, bool acceptOvertime)
    : Platform(false), dataFolder_(AsFolder(std::move(folders.dataDir))), acceptOvertime_(acceptOvertime) {
  const std::size_t slash = folders.cardPath.rfind('/');
  cardFolder_ = slash == std::string::npos ? "" : folders.cardPath.substr(0, slash + 1);
  cardName_ = slash == std::string::npos ? folders.cardPath : folders.cardPath.substr(slash + 1);
}

void HeadlessPlatform::StartBout(const Bout& b, std::uint64_t seed) {
  bout_ = &b;
  random_.Seed(seed);
}

std::string HeadlessPlatform::WaitKey() {
  if (acceptOvertime_ && bout_ != nullptr && bout_->overtimeOffered == 1) return "o";
  return " ";
}

std::optional<std::string> HeadlessPlatform::ReadFile(FileArea area, std::string_view name) {
  std::string path;
  if (area == FileArea::HostData) {
    path = FindFileIgnoringCase(dataFolder_, std::string(name));
  } else {
    path = FindFileIgnoringCase(cardFolder_, name == kCardName ? cardName_ : std::string(name));
  }
  if (path.empty()) return std::nullopt;
  return ReadWholeFile(path);
}

// The odd multiplier makes distinct bouts give distinct inputs to the
// splitmix step, which is one to one, so no two bouts of a run share a seed.
std::uint64_t BoutSeed(std::uint64_t seed, std::uint64_t bout) {
  std::uint64_t x = seed ^ (bout * 0xD1B54A32D192ED03ULL);
  return RandomGenerator::SplitMix(x);
}

}  // namespace pugnora::odds
