// The plugin's run in the current folder as --transcript fights it, with
// the screen at its last wait written as DOS video memory holds it (a
// character and an attribute a cell, 4,000 bytes) to the file named by the
// one argument: what pugnora.com must show at the end of that bout.
//   closing-screen SEED FILE
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "replay/recorded_run.h"
#include "replay/unattended.h"

namespace {

using namespace pugnora;

class WatchedAtWaits : public UnattendedFilePlatform {
 public:
  using UnattendedFilePlatform::UnattendedFilePlatform;
  std::string atLastWait;

 protected:
  std::string WaitForKeyboard() override {
    atLastWait.clear();
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kColumns; ++col) {
        const Cell cell = screen.CellAt(row, col);
        atLastWait += static_cast<char>(cell.ch);
        atLastWait += static_cast<char>(cell.bg * 16 + cell.fg);
      }
    }
    return UnattendedFilePlatform::WaitForKeyboard();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: closing-screen SEED FILE\n";
    return 2;
  }
  const std::uint64_t seed = std::stoull(argv[1]);
  Bout bout;
  WatchedAtWaits platform(bout, seed, false);
  bout.platform = &platform;
  Transcript transcript;
  RunRecordedMatch(bout, seed, transcript);
  std::ofstream out(argv[2], std::ios::binary);
  out << platform.atLastWait;
  out.close();
  if (!out) {
    std::cerr << "closing-screen: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
