// Arbitrary bytes as the match card and as each host file (laid out as
// fuzz_platform.h says), and the plugin's whole run on them: the tale of
// the tape, the fight with its waits answered in turn by every key a person
// can press, the decision and the result files. The run must end, either
// with its winner record written or through the failure path; it must never
// crash, run on without end or touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_platform.h"
#include "match/match_flow.h"
#include "results/results.h"

namespace pugnora::fuzz {
namespace {

void RunFromBytes(std::string_view input) {
  FuzzRun run(input);
  try {
    RunMatch(run.bout);
  } catch (const ProgramEnd& end) {
    ExpectFailure(end);
    return;
  } catch (const TooLongToFuzz&) {
    return;
  }
  if (!run.platform.Wrote(kWinnerFile)) FuzzPlatform::Finding("a run returned without its winner record");
}

}  // namespace
}  // namespace pugnora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugnora::fuzz::RunFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
