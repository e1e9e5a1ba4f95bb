#pragma once
// The DOS screen of pugnora.com as a view of the text screen, and its
// keyboard: the exchange files in the plugin folder.
//
//   PUGNORA.SCR   the frame to show: the generation (4 bytes, little
//                 endian), the 80x25 cells as DOS video memory holds them
//                 (character, attribute), the cursor's row and column from 0
//   PUGKnnnn.KEY  keys typed in the host's window, nnnn the file's sequence
//                 number in hexadecimal from 0000: each key a character, or
//                 0 and the scan code for a special key
//
// A frame is written under a name of its own and renamed, so that the DOS
// side never reads half of one; pugnora.com does the same with its keys.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "os/whole_file.h"
#include "platform/text_screen.h"

namespace pugnora {

inline constexpr const char* kFrameFile = "PUGNORA.SCR";
inline constexpr std::size_t kFrameCellBytes = 2 * kRows * kColumns;
inline constexpr std::size_t kFrameBytes = 4 + kFrameCellBytes + 2;

// The frame of `screen` with its generation.
std::string FrameBytes(const TextScreen& screen, std::uint32_t generation);

// The name of the key file with sequence number `sequence`.
std::string KeyFileName(std::uint16_t sequence);

// The keys of a key file, each as the platform's keyboard gives them: a
// lone 0 at the end (cut short) is dropped.
std::vector<std::string> KeysOf(std::string_view bytes);

// Removes the frame and the key files a pugnora.com that was stopped left
// in `folder` (empty, or ending in '/'); the cause of a failure, or "".
std::string RemoveScreenExchange(const std::string& folder);

// Sends the screen to pugnora.com in `folder` whenever it changed.
class FrameWriter {
 public:
  explicit FrameWriter(std::string folder) : folder_(std::move(folder)) {}

  // Writes a frame of `screen` unless it shows what the last one did; the
  // cause of a failure, or "".
  std::string Show(const TextScreen& screen);
  std::uint32_t Generation() const { return generation_; }

 private:
  std::string folder_;
  WholeFileWriter writer_;
  std::uint32_t generation_ = 0;
  std::string shown_;  // the last frame's cells and cursor
};

// The keys pugnora.com sends from `folder`, each once and in order.
class KeyReader {
 public:
  explicit KeyReader(std::string folder) : folder_(std::move(folder)) {}

  // The next key, or "" when none has come; the key files read are
  // removed. A key file that cannot be read is removed all the same and
  // `cause` says why.
  std::string Next(std::string& cause);

 private:
  std::string folder_;
  std::uint16_t sequence_ = 0;
  std::deque<std::string> keys_;
};

}  // namespace pugnora
