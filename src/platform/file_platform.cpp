/*
 * Reads files whole and keeps result files open between calls, with paths relative to the current
 * folder. A read first resolves the name ignoring case, then loads the bytes unchanged. Result
 * files share one map from name to open stream, so a line can go only to a name created before it,
 * spelled exactly the same.
 */
#include "platform/file_platform.h"

#include <dirent.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace pugnora {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts keep bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file sets the fail state on content, not on in, so it gives an empty string rather
  // than nothing.
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  const std::string exact = folder + name;
  if (std::ifstream(exact, std::ios::binary)) return exact;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    if (SameIgnoringCase(entry->d_name, name)) {
      // The first match in directory order wins; the name is copied here because closedir
      // invalidates the entry.
      found = folder + entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

FilePlatform::~FilePlatform() {
  for (auto& [name, file] : resultFiles_) std::fclose(file);
}

std::optional<std::string> FilePlatform::ReadFile(FileArea area, std::string_view name) {
  const std::string path = FindFileIgnoringCase(area == FileArea::HostData ? "../data/" : "", std::string(name));
  if (path.empty()) return std::nullopt;
  return ReadWholeFile(path);
}

void FilePlatform::CreateResultFile(std::string_view name) {
  auto it = resultFiles_.find(name);
  if (it != resultFiles_.end()) {
    std::fclose(it->second);
    // The entry goes before the file is opened again: if that fails, the destructor must not find
    // a stream already closed.
    resultFiles_.erase(it);
  }
  std::FILE* file = std::fopen(std::string(name).c_str(), "wb");
  if (!file) Fail(std::string(name) + ": cannot be created");
  resultFiles_.emplace(std::string(name), file);
}

// Each line is flushed as it is written, so that nothing is lost however the
// run ends afterwards.
void FilePlatform::WriteResultLine(std::string_view name, std::string_view line) {
  auto it = resultFiles_.find(name);
  if (it == resultFiles_.end()) Fail(std::string(name) + ": written before it was created");
  std::FILE* file = it->second;
  if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fputs("\r\n", file) == EOF ||
      std::fflush(file) != 0) {
    Fail(std::string(name) + ": cannot be written");
  }
}

}  // namespace pugnora
