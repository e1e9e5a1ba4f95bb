/*
 * Words the refusal of an oversized file.
 */
#include "platform/file_read.h"

namespace pugnora {

namespace {

std::string BoundText(std::uint64_t bytes) {
  // GiB comes first because 1 << 30 also divides evenly by a MiB and would read "1024 MiB".
  if (bytes % (std::uint64_t{1} << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
  if (bytes % (std::uint64_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string TooLarge(FileBound bound) {
  return "larger than " + std::string(bound.holding) + " may be (" + BoundText(bound.bytes) + ")";
}

}  // namespace pugnora
