// Arbitrary bytes as the match card and as each host file: loading the
// match must either succeed or end through the failure path, never crash,
// hang or touch memory it does not own.
//
// The input is cut at every byte 0x1E (the record separator) into the files
// in the order of kFiles; files past the last piece are missing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "driver/match_flow.h"
#include "hostdata/match_card.h"
#include "hostdata/tale_of_the_tape.h"

namespace pugnora {
namespace {

constexpr char kSeparator = '\x1e';
constexpr std::array<std::string_view, 9> kFiles = {"card.cnf",    "plgcvrs.dat", "wrestlrs.dat",
                                                    "wrestlrs.idx", "zeb.inf",     "moves.dat",
                                                    "moves.idx",   "managers.dat", "managers.idx"};

class FuzzPlatform : public Platform {
 public:
  std::map<std::string, std::string, std::less<>> files;

  // "o" closes the version box at once.
  std::string PollKey() override { return "o"; }
  std::string WaitKey() override { return "o"; }
  void Pause(float) override {}
  // A fixed sequence, so that every input replays the same way.
  float RandomFraction() override {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  std::optional<std::string> ReadFile(FileArea area, std::string_view name) override {
    const bool inPluginFolder = name == kFiles[0];
    if ((area == FileArea::Plugin) != inPluginFolder) return std::nullopt;
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  void RemoveEarlierResult(std::string_view) override {}
  void WriteResultFile(std::string_view, const std::vector<std::string>&) override {}
  void CreateResultFile(std::string_view) override {}
  void WriteResultLine(std::string_view, std::string_view) override {}

 private:
  std::uint32_t state_ = 1;
};

void LoadFromBytes(std::string_view input) {
  FuzzPlatform platform;
  std::size_t start = 0;
  for (std::string_view name : kFiles) {
    if (start > input.size()) break;
    std::size_t end = input.find(kSeparator, start);
    if (end == std::string_view::npos) end = input.size();
    platform.files.emplace(name, input.substr(start, end - start));
    start = end + 1;
  }
  Bout b;
  b.platform = &platform;
  try {
    LoadMatch(b);
    FillRepertoires(b);
    ShowTaleOfTheTape(b);
    SetStartHealth(b);
  } catch (const ProgramEnd& end) {
    if (end.status != 1 || end.cause.empty()) __builtin_trap();  // a failure always says why
  }
}

}  // namespace
}  // namespace pugnora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugnora::LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
