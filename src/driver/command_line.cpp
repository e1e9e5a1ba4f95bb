#include "driver/command_line.h"

#include <algorithm>

#include "platform/version.h"

namespace pugnora {

void SetUpCommandLine(CLI::App& app, StandardFlags& flags) {
  // Each program prints its own help text; CLI11's would list options only.
  app.set_help_flag();
  // Unknown arguments are kept, so that ParseArguments names the first one.
  app.allow_extras();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("-h,--help", flags.help)->disable_flag_override();
  app.add_flag("--version", flags.version)->disable_flag_override();
}

std::string ParseArguments(CLI::App& app, std::vector<std::string> args) {
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  const std::vector<std::string> extras = app.remaining();
  if (extras.empty()) return {};
  const std::string& first = extras.front();
  if (first.size() > 1 && first[0] == '-') return "unknown option '" + first + "'";
  return "unexpected argument '" + first + "'";
}

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + std::string(kVersion);
}

}  // namespace pugnora
