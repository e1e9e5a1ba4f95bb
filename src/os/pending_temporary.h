#pragma once
// A file written under a temporary name until it is renamed into place.
// While one is pending, a catchable signal that ends the program removes
// it first, so that an interrupted write leaves nothing behind; on Windows
// the console's events do (Ctrl+C, Ctrl+Break, the console closed, the
// user logging off, the system shutting down).
#include <functional>
#include <string>
#include <string_view>

namespace pugnora {

// The name a whole file `name` is written under before it is renamed into
// place: ".NAME.PID-N", the N-th of this process.
std::string TemporaryNameFor(std::string_view name, unsigned n);
// Whether `entry` is a temporary name of `name`, of any process.
bool IsTemporaryOf(std::string_view entry, std::string_view name);
// This process's number, as the system names it.
long ProcessNumber();

// One at a time. While it lives, each signal below whose action would end
// the program (not one the caller ignores) first removes the file it
// created, then takes its earlier action (the terminal's rescue, or the
// default) as if it had come to that directly.
class PendingTemporary {
 public:
  PendingTemporary();
  // Forgets the file (whatever became of it) and puts the earlier actions
  // back.
  ~PendingTemporary();
  PendingTemporary(const PendingTemporary&) = delete;
  PendingTemporary& operator=(const PendingTemporary&) = delete;

  // Creates the file at `path` with `create`, which returns its descriptor
  // or -1, and returns what it returns. The signals wait while it runs, so
  // that no moment holds the new file without its removal in place, nor
  // removes a file of that name that was not this one.
  int Create(const std::string& path, const std::function<int()>& create);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace pugnora
