// pugnora-odds: fights a match card many times over without a screen and
// reports how the bout is likely to go.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "odds_tool.h"
#include "os/locale.h"
#include "os/output_terminal.h"
#include "os/standard_descriptors.h"
#include "os/standard_streams.h"
#include "util/shown_text.h"

int main(int argc, char** argv) {
  pugnora::GuardStandardDescriptors();
  const std::vector<std::string> args = pugnora::ArgumentsOf(argc, argv);
  pugnora::odds::Console console;
  console.showProgress = pugnora::ErrorIsTerminal();
  // A table that goes elsewhere than a terminal is 80 columns wide.
  console.bars = {pugnora::OutputTerminalColumns().value_or(80), pugnora::LocaleIsUtf8()};
  int status = pugnora::odds::kExitHostData;
  try {
    status = pugnora::odds::RunOddsTool(args, std::cout, std::cerr, console);
  } catch (const std::exception& e) {
    std::cerr << "pugnora-odds: " << pugnora::ShownText(e.what(), console.bars.utf8) << '\n';
  }
  // A report that did not reach standard output is a failure; one that
  // failed already has said why.
  const std::string cause = pugnora::FinishStandardOutput();
  if (status != pugnora::odds::kExitOk || cause.empty()) return status;
  std::cerr << "pugnora-odds: " << cause << '\n';
  return pugnora::odds::kExitHostData;
}
