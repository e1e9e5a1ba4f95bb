// pugnora-odds: fights a match card many times over without a screen and
// reports how the bout is likely to go.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "odds_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return pugnora::odds::RunOddsTool(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
  } catch (const std::exception& e) {
    std::cerr << "pugnora-odds: " << e.what() << '\n';
    return pugnora::odds::kExitHostData;
  }
}
