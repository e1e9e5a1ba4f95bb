// Arbitrary bytes as the JSON that pugnora-card make reads, against the
// sample host's files: make must make the card or refuse the JSON with its
// one line, never crash, hang, throw anything else or touch memory it does
// not own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "card_json.h"
#include "card_platform.h"
#include "fuzz_platform.h"
#include "host_index.h"
#include "making.h"

namespace pugnora::fuzz {
namespace {

void MakeFromJson(const std::string& text) {
  // The host's records are read once, as make reads them once a run.
  static card::CardPlatform platform(PUGNORA_EXAMPLES_DIR "/data");
  static card::HostIndex host(platform);
  try {
    const card::Json json = card::ParseCardJson(text, "fuzz.json");
    card::MakeCard(card::RequestFromJson(json, host), platform, host);
  } catch (const card::CardError& e) {
    if (std::string(e.what()).empty()) FuzzPlatform::Finding("a refusal without a cause");
  }
}

}  // namespace
}  // namespace pugnora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugnora::fuzz::MakeFromJson(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
