/*
 * Sends bytes to a named file or to a stream, and turns a failure into a text. Named files go
 * through WriteTo with a writer made at first use and kept from then on.
 */
#include "os/output_file.h"

#include <cerrno>
#include <ostream>

#include "os/output_target.h"
#include "os/whole_file.h"

namespace pugnora {

namespace {

// One for the process, so that its temporary names are new to it.
WholeFileWriter& Writer() {
  static WholeFileWriter writer;
  return writer;
}

}  // namespace

std::string WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return FailureText("an empty name", ENOENT);
  const int error = WriteTo(Writer(), path, bytes);
  return error == 0 ? std::string() : FailureText(path, error);
}

std::string WriteOutputFileOrStream(const std::string& path, std::string_view bytes, std::ostream& out,
                                    const std::string& what) {
  if (path != "-") return WriteOutputFile(path, bytes);
  // Flushed before the test, so that a failure of the buffered bytes shows in the stream's state.
  out << bytes << std::flush;
  if (out) return {};
  return what + " could not be written to standard output";
}

}  // namespace pugnora
