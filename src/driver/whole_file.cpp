/*
 * Writes a text in one call to a file or a stream and reports failure as a returned message
 * instead of an exception.
 */
#include "driver/whole_file.h"

#include <filesystem>
#include <ostream>

#include "platform/file_platform.h"

namespace pugnora {

std::string WriteWholeFile(const std::string& path, const std::string& text) {
  const std::filesystem::path target(path);
  std::error_code ignored;
  // The error code overload keeps a path that does not exist yet from throwing.
  if (!target.has_filename() || std::filesystem::is_directory(target, ignored)) return path + ": names a folder";
  std::string folder = target.parent_path().string();
  // "out/page.html" gives the folder "out/"; a bare "page.html" leaves it empty.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  FileWriter files(folder);
  try {
    files.WriteResultText(target.filename().string(), text);
  } catch (const ProgramEnd& end) {
    return folder + end.cause;
  }
  return {};
}

std::string WriteWholeFileOrOutput(const std::string& path, const std::string& text, std::ostream& out,
                                   const std::string& what) {
  if (path != "-") return WriteWholeFile(path, text);
  // Flushing first lets the check below see errors that buffering would hide.
  out << text << std::flush;
  if (out) return {};
  return what + " could not be written to standard output";
}

}  // namespace pugnora
