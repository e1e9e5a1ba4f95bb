/*
 * Hashes with XXH3 what a run was fought on. ReadFile passes each read on to the base class and
 * feeds the result, framed, to one running hash; FilesDigest gives that hash as hex, and
 * MatchDigest hashes this text again with the settings behind it.
 */
#include "match_digest.h"

#include <xxhash.h>

#include <array>
#include <bit>
#include <cstdio>
#include <stdexcept>

namespace pugnora::odds {

namespace {

std::string Hex(XXH128_hash_t hash) {
  XXH128_canonical_t canonical;
  // The canonical form has a fixed byte order, so the text does not depend on the machine.
  XXH128_canonicalFromHash(&canonical, hash);
  std::string hex;
  for (const unsigned char byte : canonical.digest) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(byte));
    hex += digits;
  }
  return hex;
}

// Little-endian, so that the digest is the same on every machine.
void AppendNumber(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

struct DigestingPlatform::State {
  State() : xxh(XXH3_createState()) {
    if (xxh == nullptr || XXH3_128bits_reset(xxh) == XXH_ERROR) throw std::runtime_error("cannot start a digest");
  }
  ~State() { XXH3_freeState(xxh); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  void Add(const std::string& bytes) const { XXH3_128bits_update(xxh, bytes.data(), bytes.size()); }

  XXH3_state_t* xxh;
};

DigestingPlatform::DigestingPlatform(HostFolders folders)
    : HeadlessPlatform(std::move(folders), false), state_(std::make_unique<State>()) {}

// Defined here, where State is complete, as unique_ptr needs it to delete.
DigestingPlatform::~DigestingPlatform() = default;

// Each read as its area, name, whether it was found and its length before
// its bytes, so that no two sequences of reads run together the same way.
FileRead DigestingPlatform::ReadFile(FileArea area, std::string_view name) {
  FileRead bytes = HeadlessPlatform::ReadFile(area, name);
  std::string head(1, area == FileArea::Plugin ? 'p' : 'd');
  AppendNumber(head, name.size(), 8);
  head += name;
  // A missing file and an empty one both have length 0; only the sign tells them apart.
  head += bytes ? '+' : '-';
  AppendNumber(head, bytes ? bytes->size() : 0, 8);
  state_->Add(head);
  if (bytes) state_->Add(*bytes);
  return bytes;
}

// Taking the digest leaves the state as it is, so reads may go on after it.
std::string DigestingPlatform::FilesDigest() const { return Hex(XXH3_128bits_digest(state_->xxh)); }

std::string MatchDigest(const std::string& filesDigest, const Bout& b) {
  std::string bytes = filesDigest;
  for (const float setting : {b.roundMinutes, b.roundCount, b.knockdownLimit, b.knockdownLimitOn, b.savedByBell}) {
    // The float's bits are hashed, so 0 and -0 give different digests.
    AppendNumber(bytes, std::bit_cast<std::uint32_t>(setting), 4);
  }
  return Hex(XXH3_128bits(bytes.data(), bytes.size()));
}

}  // namespace pugnora::odds
