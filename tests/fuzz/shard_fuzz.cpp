// Arbitrary bytes as the JSON files --merge reads: reading, checking and
// merging them must end in a refusal or a merged run, never crash, hang or
// touch memory it does not own. What is read or merged must be what the
// tool itself writes: written again, it reads back to the same text.
//
// An input is cut at every byte 0x1E into up to four files, merged in that
// order; each is also read alone as a run and as a sweep.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "merge.h"
#include "report.h"

namespace pugnora::odds {
namespace {

constexpr char kSeparator = '\x1e';
constexpr std::size_t kMaxFiles = 4;

// A reader's bug surfaces as a finding: libFuzzer reports the abort.
void Expect(bool holds) {
  if (!holds) __builtin_trap();
}

std::string RunText(const Report& r) {
  std::ostringstream out;
  WriteJson(out, r);
  return out.str();
}

std::string SweepText(const SweepReport& s) {
  std::ostringstream out;
  WriteSweepJson(out, s);
  return out.str();
}

// What was accepted writes out as JSON that reads back to the same text,
// and as a table.
void WriteBack(const Report& r) {
  const std::string text = RunText(r);
  Report again;
  Expect(ReadRunJson(text, again).empty());
  Expect(RunText(again) == text);
  std::ostringstream table;
  WriteTable(table, r, {80, true});
}

void WriteBack(const SweepReport& s) {
  const std::string text = SweepText(s);
  SweepReport again;
  Expect(ReadSweepJson(text, again).empty());
  Expect(SweepText(again) == text);
  std::ostringstream table;
  WriteSweepTable(table, s, false);
}

// The folder the files of each input are written to, made once.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/pugnora-shard-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return folder;
}

std::vector<std::string_view> Pieces(std::string_view input) {
  std::vector<std::string_view> pieces;
  while (pieces.size() + 1 < kMaxFiles) {
    const std::size_t cut = input.find(kSeparator);
    if (cut == std::string_view::npos) break;
    pieces.push_back(input.substr(0, cut));
    input.remove_prefix(cut + 1);
  }
  pieces.push_back(input);
  return pieces;
}

void Fuzz(std::string_view input) {
  std::vector<std::string> paths;
  for (const std::string_view piece : Pieces(input)) {
    const std::string text(piece);
    Report run;
    if (ReadRunJson(text, run).empty()) WriteBack(run);
    SweepReport sweep;
    if (ReadSweepJson(text, sweep).empty()) WriteBack(sweep);
    paths.push_back(Folder() + "/" + std::to_string(paths.size()) + ".json");
    std::ofstream(paths.back(), std::ios::binary | std::ios::trunc) << text;
  }
  Merged merged;
  if (!MergeFiles(paths, merged).empty()) return;
  if (merged.run) WriteBack(*merged.run);
  if (merged.sweep) WriteBack(*merged.sweep);
}

}  // namespace
}  // namespace pugnora::odds

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugnora::odds::Fuzz(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
