// pugnora-card: reads, writes and stages the plugin's match cards without
// the host, with the plugin's own readers.
#include <cstdio>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "card_tool.h"
#include "os/locale.h"
#include "os/standard_descriptors.h"
#include "os/standard_streams.h"
#include "util/shown_text.h"

namespace {

// What the tool has for standard output reaches it whole, or the run fails
// with the cause: a card or JSON that went nowhere is no success. A run
// with nothing for standard output does not need it.
int WriteStandardOutput(const std::string& text, int status) {
  if (text.empty()) return status;
  // Held whole in the stream's buffer, the text is written by the one flush
  // that FinishStandardOutput checks, which keeps the system's reason for a
  // failure. The buffer outlives the stream, which that closes.
  static std::vector<char> buffer;
  buffer.resize(text.size() + 1);  // a buffer filled to its end is written at once
  std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());
  std::cout << text;
  const std::string cause = pugnora::FinishStandardOutput();
  if (cause.empty()) return status;
  std::cerr << "pugnora-card: " << cause << '\n';
  return status == pugnora::card::kExitOk ? pugnora::card::kExitOutput : status;
}

}  // namespace

int main(int argc, char** argv) {
  pugnora::GuardStandardDescriptors();
  const std::vector<std::string> args = pugnora::ArgumentsOf(argc, argv);
  std::ostringstream out;
  int status = pugnora::card::kExitError;
  try {
    status = pugnora::card::RunCardTool(args, std::cin, out, std::cerr, pugnora::LocaleIsUtf8());
  } catch (const std::exception& e) {
    std::cerr << "pugnora-card: " << e.what() << '\n';
    return pugnora::card::kExitError;
  }
  return WriteStandardOutput(out.str(), status);
}
