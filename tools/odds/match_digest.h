#pragma once
// What a run was fought on, as a digest: the bytes of every host file the
// load read, in the order read, and the settings fought with. Runs on
// different machines with copies of the same files and settings have the
// same digest, so their counts can be added up.
#include <cstdint>
#include <memory>
#include <string>

#include "bout/bout.h"
#include "headless_platform.h"

namespace pugnora::odds {

// A headless platform that digests every file it reads.
class DigestingPlatform : public HeadlessPlatform {
 public:
  explicit DigestingPlatform(HostFolders folders);
  ~DigestingPlatform() override;

  FileRead ReadFile(FileArea area, std::string_view name) override;

  // The digest of the files read so far: 32 hexadecimal digits.
  std::string FilesDigest() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The digest of a match: the files' digest and the settings of `b` (32
// hexadecimal digits, XXH3 128 bits).
std::string MatchDigest(const std::string& filesDigest, const Bout& b);

}  // namespace pugnora::odds
