// pugnora-card: reads, writes and stages the plugin's match cards without
// the host, with the plugin's own readers.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "card_tool.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  pugnora::GuardStandardDescriptors();
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return pugnora::card::RunCardTool(args, std::cin, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "pugnora-card: " << e.what() << '\n';
    return pugnora::card::kExitError;
  }
}
