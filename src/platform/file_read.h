#pragma once
// A file read whole for what it holds, and the bounds that keep a reading
// sane whatever another program or person left under the name.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace pugnora {

// The bytes of a file read whole, or nothing; then `cause` says why, naming
// the file as the run was given it, with the system's reason. A platform
// that holds files in memory may give nothing without a cause: it has no
// such file.
struct FileRead : std::optional<std::string> {
  using std::optional<std::string>::optional;
  static FileRead Refused(std::string why) {
    FileRead read;
    read.cause = std::move(why);
    return read;
  }
  std::string cause;
};

// The most a kind of file may hold, checked before any of it is read.
struct FileBound {
  std::uint64_t bytes;
  const char* holding;  // what the file should hold, for the cause
};
inline constexpr FileBound kCardBound = {std::uint64_t{1} << 20, "a match card"};
inline constexpr FileBound kHostFileBound = {std::uint64_t{1} << 30, "a host file"};
inline constexpr FileBound kReplayBound = {std::uint64_t{64} << 20, "a replay"};
inline constexpr FileBound kShardBound = {std::uint64_t{64} << 20, "a shard"};
inline constexpr FileBound kCardJsonBound = {std::uint64_t{64} << 20, "a card's JSON"};

// Why more bytes than `bound` are refused: "larger than a match card may be
// (1 MiB)".
std::string TooLarge(FileBound bound);

}  // namespace pugnora
