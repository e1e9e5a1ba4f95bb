#pragma once
// Files written whole: the bytes go to a file under a temporary name
// beside the real one, which is renamed over the real one only once every
// byte is in it, so that no reader ever finds the file cut short.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pugnora {

class PendingTemporary;

// The system calls files are written and removed with, one member each, so
// that a test can make any one step fail. Each returns what the system call
// does and leaves errno as it does; on Windows each is made of Windows' own
// calls, on the C library's descriptors, with the system's error as errno.
struct FileCalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, const void* bytes, std::size_t size)> write;
  std::function<int(int fd, mode_t mode)> fchmod;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* path)> unlink;
};
FileCalls SystemFileCalls();
// The flags the writers give FileCalls::open, in the system's own spelling:
// a new file, never one that is there already (nor what a link planted
// under its name points to); and a file created or emptied, never opened
// through a link.
extern const int kOpenNewFile;
extern const int kOpenEmptiedFile;

// "NAME: the system's text for `error`".
std::string FailureText(std::string_view name, int error);

// Where a whole file goes and how it gets there.
struct WholeFile {
  std::string folder;  // empty for the current one, else ending in '/'
  std::string name;    // in `folder`; whatever is under it is replaced, a link too, not what it points to
  // The name to write it under first. Empty: a new name of this process
  // (".NAME.PID-N"), never one that is there already, which a signal that
  // ends the program while it is pending removes. Else this name, replaced
  // if it is there but never written through a link: one that the reader
  // of the folder knows to pass by.
  std::string temporary{};
  // Given to the file before any byte is in it; none: 0666 less the umask,
  // as any new file gets.
  std::optional<mode_t> permissions{};
  // The file, then its new name, on the disk before the write returns.
  bool synced = true;
};

// Why a whole file did not take its name: the system's error, and whether
// it came as the file under its temporary name was created. Whatever was
// under the name is still there, and no file the writer made is left.
struct WriteFailure {
  int error = 0;
  bool creating = false;
  explicit operator bool() const { return error != 0; }
};

class WholeFileWriter {
 public:
  FileCalls calls = SystemFileCalls();

  // `bytes` as the file `file`: complete under its name, or a failure.
  WriteFailure Write(const WholeFile& file, std::string_view bytes);
  // Every byte of `bytes` to `fd`, through writes cut short or interrupted;
  // 0, or the error that stopped it. A write that takes nothing and names
  // no reason is still a failure.
  int WriteAll(int fd, std::string_view bytes) const;

 private:
  int CreateFresh(const WholeFile& file, PendingTemporary& pending);
  WriteFailure PutInPlace(const WholeFile& file, const std::string& temporary, int fd, std::string_view bytes);
  void SyncFolder(const std::string& folder) const;

  unsigned temporaries_ = 0;  // the temporary names made so far
};

}  // namespace pugnora
