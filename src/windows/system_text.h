#pragma once
// Between the programs' text and Windows' own: paths and names are UTF-8
// in the programs and UTF-16 in the system's calls, and the system's errors
// become the errno values the programs' messages are made from.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace pugnora {

// `text`, in the code page `codePage` (UTF-8 unless told), in UTF-16 for
// a system call; bytes not valid there stay as the system's conversion
// makes them.
std::wstring Wide(std::string_view text, UINT codePage = CP_UTF8);
// `text` in UTF-8.
std::string Utf8(std::wstring_view text);

// The errno value for the system's error `error` (GetLastError()), EIO for
// one without a counterpart.
int ErrnoOf(DWORD error);
// Sets errno from GetLastError() and returns -1, as a failed POSIX call
// does.
int FailedWithLastError();

// Closes a handle when it goes.
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// `path` opened at the end of its links, a folder too, to look at what it
// is: neither read nor written, and shared with every other opener.
OwnedHandle OpenToLookAt(const std::string& path);

// The C library's descriptor of `handle`, with `flags` (O_BINARY and its
// like), which then owns the handle; -1 and errno EMFILE, the handle closed,
// when the library has no descriptor left.
int DescriptorOf(HANDLE handle, int flags);

// What `handle` is on the disk: its attributes and, for a reparse point,
// its tag; false when the system does not say.
bool AttributesOf(HANDLE handle, FILE_ATTRIBUTE_TAG_INFO& info);
// Whether `info` is a link to elsewhere: a symbolic link, a junction or
// another reparse point that stands for a name.
bool IsLink(const FILE_ATTRIBUTE_TAG_INFO& info);
// Why a link is not read: it is never followed.
inline constexpr const char* kLinkNotFollowed = "a link, which is not followed";

// `call` (a system call that names, replaces or removes a file) made
// again, for a moment, while it fails because another program has the file
// open without letting others rename or remove it: the C library's own
// files are opened so, and DOSBox's are, which it holds while the DOS
// program reads them. What the call returned last.
BOOL RetriedWhileInUse(const std::function<BOOL()>& call);

}  // namespace pugnora
