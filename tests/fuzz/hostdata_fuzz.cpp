// Arbitrary bytes as the match card and as each host file (laid out as
// fuzz_platform.h says): loading the match must either succeed or end
// through the failure path, never crash, hang or touch memory it does not
// own.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_platform.h"
#include "hostdata/match_card.h"
#include "hostdata/tale_of_the_tape.h"
#include "match/match_flow.h"

namespace pugnora::fuzz {
namespace {

void LoadFromBytes(std::string_view input) {
  FuzzRun run(input);
  Bout& b = run.bout;
  try {
    LoadMatch(b);
    FillRepertoires(b);
    ShowTaleOfTheTape(b);
    SetStartHealth(b);
  } catch (const ProgramEnd& end) {
    ExpectFailure(end);
  }
}

}  // namespace
}  // namespace pugnora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugnora::fuzz::LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
