#include "headless_platform.h"

#include <dirent.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace pugnora::odds {

namespace {

constexpr std::string_view kCardName = "card.cnf";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// `name` in `folder` as given, else the first entry whose name matches it
// ignoring case, as the plugin finds its files (host folders copied from DOS
// often hold upper-case names). Empty when there is none. The plugin's own
// finder lives with the terminal platform, which the tool does not link.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  const std::string exact = folder + name;
  if (std::ifstream(exact, std::ios::binary)) return exact;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    if (SameIgnoringCase(entry->d_name, name)) {
      found = folder + entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

std::string AsFolder(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::optional<std::string> Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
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
    path = FindIgnoringCase(dataFolder_, std::string(name));
  } else {
    path = FindIgnoringCase(cardFolder_, SameIgnoringCase(name, kCardName) ? cardName_ : std::string(name));
  }
  if (path.empty()) return std::nullopt;
  return Slurp(path);
}

// The odd multiplier makes distinct bouts give distinct inputs to the
// splitmix step, which is one to one, so no two bouts of a run share a seed.
std::uint64_t BoutSeed(std::uint64_t seed, std::uint64_t bout) {
  std::uint64_t x = seed ^ (bout * 0xD1B54A32D192ED03ULL);
  return RandomGenerator::SplitMix(x);
}

}  // namespace pugnora::odds
