/*
 * Carries the text screen out to pugnora.com and its keystrokes back, through files in a shared
 * folder. The writer replaces the frame file only when the cells or the cursor changed; the reader
 * takes numbered key files in sequence, deletes them and hands out their keys one at a time.
 * Failures come back as text for the caller to act on.
 */
#include "bridge/dos_screen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "os/folder_entries.h"
#include "os/read_whole_file.h"

namespace pugnora {

namespace {

constexpr const char* kNewFrameFile = "PUGNORA.SCN";
// pugnora.com sends at most 64 bytes of keys a file.
constexpr FileBound kKeyFileBound = {4096, "keys of pugnora.com"};

// Background in the high four bits, foreground in the low four: 15 on 1 gives 0x1F.
std::uint8_t Attribute(const Cell& cell) { return static_cast<std::uint8_t>(((cell.bg & 0x0F) << 4) | (cell.fg & 0x0F)); }

// From counting at 1 to counting at 0, held on the screen: with a count of 25, 0 gives 0 and 30
// gives 24.
std::uint8_t FromOne(int position, int count) {
  if (position < 1) return 0;
  return static_cast<std::uint8_t>((position > count ? count : position) - 1);
}

bool IsKeyFileName(const char* name) {
  unsigned sequence = 0;
  char end = 0;
  return std::strlen(name) == 12 && std::sscanf(name, "PUGK%4X.KEY%c", &sequence, &end) == 1;
}

}  // namespace

std::string FrameBytes(const TextScreen& screen, std::uint32_t generation) {
  std::string bytes;
  bytes.reserve(kFrameBytes);
  // Low byte first: generation 0x0102 goes out as 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((generation >> shift) & 0xFF);
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Cell cell = screen.CellAt(row, col);
      bytes += static_cast<char>(cell.ch);
      bytes += static_cast<char>(Attribute(cell));
    }
  }
  bytes += static_cast<char>(FromOne(screen.CursorRow(), kRows));
  bytes += static_cast<char>(FromOne(screen.CursorCol(), kColumns));
  return bytes;
}

std::string KeyFileName(std::uint16_t sequence) {
  char name[16];
  std::snprintf(name, sizeof name, "PUGK%04X.KEY", static_cast<unsigned>(sequence));
  return name;
}

std::vector<std::string> KeysOf(std::string_view bytes) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A zero byte opens a two-byte key: 41 00 48 gives "A", then 00 48 as one string.
    if (bytes[i] != '\0') {
      keys.emplace_back(1, bytes[i]);
    } else if (i + 1 < bytes.size()) {
      keys.push_back(std::string(bytes.substr(i, 2)));
      ++i;
    }
  }
  return keys;
}

std::string RemoveScreenExchange(const std::string& folder) {
  std::vector<std::string> names;
  if (const int error = ListFolder(folder, names); error != 0) return FailureText(folder.empty() ? "." : folder, error);
  for (const std::string& name : names) {
    const bool ours = IsKeyFileName(name.c_str()) || name == kFrameFile || name == kNewFrameFile;
    // An entry gone since the listing is no failure; any other error stops here and leaves the
    // later names in place.
    if (const int error = ours ? RemoveEntry(folder + name) : 0; error != 0 && error != ENOENT) {
      return FailureText(name, error);
    }
  }
  return "";
}

std::string FrameWriter::Show(const TextScreen& screen) {
  std::string frame = FrameBytes(screen, generation_ + 1);
  // Without the generation, which differs in every frame and would make an unchanged screen look
  // new.
  const std::string_view shown = std::string_view(frame).substr(4);
  if (generation_ != 0 && shown == shown_) return "";
  // Taken at once and shown, never kept: a frame need not wait for the
  // disk.
  const WholeFile file = {folder_, kFrameFile, kNewFrameFile, std::nullopt, false};
  if (const WriteFailure failure = writer_.Write(file, frame)) {
    return FailureText(failure.creating ? kNewFrameFile : kFrameFile, failure.error);
  }
  // Counted only after a successful write, so a failed frame is tried again under the same number.
  ++generation_;
  shown_ = std::string(shown);
  return "";
}

std::string KeyReader::Next(std::string& cause) {
  if (keys_.empty()) {
    // Every file that has come, in order: two can arrive between looks.
    // Each is read where it lies: a link planted under its name is not.
    for (;;) {
      const std::string path = folder_ + KeyFileName(sequence_);
      if (KindOf(path) == EntryKind::None) break;
      const FileRead bytes = ReadWholeFile(path, kKeyFileBound, Links::Refused);
      RemoveEntry(path);
      // Moves on even after a failed read, or the next call would look for the same number again.
      // After FFFF comes 0000.
      ++sequence_;
      if (!bytes) {
        cause = bytes.cause;
        break;
      }
      for (std::string& key : KeysOf(*bytes)) keys_.push_back(std::move(key));
    }
  }
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace pugnora
