/*
 * Writes a file under a temporary name, then renames it over the real one. Write picks the
 * temporary name, either the caller's or a fresh one from CreateFresh, and both ways end in
 * PutInPlace. That fills, syncs, closes and renames in this order, and removes the temporary file
 * if a step fails. Errors travel as errno values.
 */
#include "os/whole_file.h"

#include <cerrno>
#include <system_error>

#include "os/pending_temporary.h"

namespace pugnora {

namespace {

// A leftover of a crashed run of the same process number can hold a
// temporary name; the next numbers are tried.
constexpr int kTemporaryAttempts = 100;

// A file that is to get permissions of its own is its owner's alone until
// it has them.
mode_t CreationMode(const WholeFile& file) { return file.permissions ? 0600 : 0666; }

}  // namespace

std::string FailureText(std::string_view name, int error) {
  return std::string(name) + ": " + std::generic_category().message(error);
}

int WholeFileWriter::WriteAll(int fd, std::string_view bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 would otherwise repeat for ever.
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int WholeFileWriter::CreateFresh(const WholeFile& file, PendingTemporary& pending) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    // The counter goes up before each attempt and is kept between writes: if N = 1 is taken, N = 2
    // comes next.
    const std::string path = file.folder + TemporaryNameFor(file.name, ++temporaries_);
    const int fd = pending.Create(
        path, [&] { return calls.open(path.c_str(), kOpenNewFile, CreationMode(file)); });
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

WriteFailure WholeFileWriter::Write(const WholeFile& file, std::string_view bytes) {
  if (!file.temporary.empty()) {
    const std::string path = file.folder + file.temporary;
    const int fd = calls.open(path.c_str(), kOpenEmptiedFile, CreationMode(file));
    return PutInPlace(file, path, fd, bytes);
  }
  // Must outlive PutInPlace, so that a signal during the write still finds the file to remove.
  PendingTemporary pending;
  const int fd = CreateFresh(file, pending);
  return PutInPlace(file, pending.Path(), fd, bytes);
}

WriteFailure WholeFileWriter::PutInPlace(const WholeFile& file, const std::string& temporary, int fd,
                                         std::string_view bytes) {
  // A failed open's errno must survive until here, as it is the only record of the reason.
  if (fd < 0) return {errno, true};
  // If the permissions cannot be set, no byte is written.
  int error = file.permissions && calls.fchmod(fd, *file.permissions) != 0 ? errno : WriteAll(fd, bytes);
  if (error == 0 && file.synced && calls.fsync(fd) != 0) error = errno;
  // The descriptor is closed after a failure too, but the first error is the one kept. A failing
  // close also stops the rename, since bytes may be lost.
  if (calls.close(fd) != 0 && error == 0) error = errno;
  const std::string path = file.folder + file.name;
  if (error == 0 && calls.rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    calls.unlink(temporary.c_str());
    return {error, false};
  }
  if (file.synced) SyncFolder(file.folder);
  return {};
}

}  // namespace pugnora
