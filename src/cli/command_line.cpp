#include "cli/command_line.h"

#include <algorithm>
#include <optional>

#include "util/nearest_names.h"
#include "util/version.h"

namespace pugnora {

CLI::Validator Check(std::function<std::string(const std::string&)> check) {
  return CLI::Validator([check](std::string& value) { return check(value); }, "");
}

void SetUpCommandLine(CLI::App& app, StandardFlags& flags) {
  // Each program prints its own help text; CLI11's would list options only.
  app.set_help_flag();
  // Unknown arguments are kept, so that ParseArguments names the first one.
  app.allow_extras();
  // The same options on every system: on Windows "/x" is a path too, never
  // an option.
  app.allow_windows_style_options(false);
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("-h,--help", flags.help)->disable_flag_override();
  app.add_flag("--version", flags.version)->disable_flag_override();
}

CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, const std::string& typeName, std::uint64_t min,
                            std::uint64_t max, std::function<void(std::uint64_t)> store) {
  const std::string range = "takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return app.add_option_function<std::string>(name, [store](const std::string& value) { store(*WholeNumber(value)); })
      ->type_name(typeName)
      ->check(Check([range, min, max](const std::string& value) {
        const auto n = WholeNumber(value);
        return n && *n >= min && *n <= max ? std::string() : range + ", not " + Quoted(value);
      }));
}

CLI::Option* AddText(CLI::App& app, const std::string& name, const std::string& typeName, const std::string& what,
                     std::string& target) {
  return app.add_option(name, target)->type_name(typeName)->check(Check([what](const std::string& value) {
    return value.empty() ? "needs " + what : std::string();
  }));
}

CLI::Option* AddOvertimeAnswer(CLI::App& app, bool& acceptOvertime) {
  auto take = [&acceptOvertime](const std::string& value) { acceptOvertime = value == "accept"; };
  return app.add_option_function<std::string>("--overtime", take)
      ->type_name("accept|decline")
      ->check(Check([](const std::string& value) {
        if (value == "accept" || value == "decline") return std::string();
        return "takes accept or decline, not " + Quoted(value);
      }));
}

namespace {

// -h or --help anywhere before a "--", after which every word is an
// operand.
bool AsksForHelp(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find_if(args.begin(), end, [](const std::string& a) { return a == "-h" || a == "--help"; }) != end;
}

// The parsed command, or subcommand, that kept an argument it does not know.
const CLI::App* HolderOfExtras(const CLI::App& app) {
  for (const CLI::App* command : app.get_subcommands()) {
    if (const CLI::App* holder = HolderOfExtras(*command)) return holder;
  }
  return app.remaining().empty() ? nullptr : &app;
}

std::vector<std::string> OptionNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    for (const std::string& name : option->get_snames()) names.push_back("-" + name);
  }
  return names;
}

std::vector<std::string> CommandNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands({})) {
    if (!command->get_name().empty()) names.push_back(command->get_name());  // not an option group
  }
  return names;
}

// "; did you mean '--bouts'?" when one of `names` is near enough to
// `given` to be what was meant: two edits at most, and fewer than half of
// its letters.
std::string Suggestion(const std::vector<std::string>& names, const std::string& given) {
  const std::vector<std::string> nearest = NearestNames(names, given, 1);
  if (nearest.empty()) return {};
  const std::size_t distance = EditDistance(nearest.front(), given);
  const std::size_t letters = given.size() - std::min(given.find_first_not_of('-'), given.size());
  if (distance > 2 || 2 * distance >= letters) return {};
  return "; did you mean " + Quoted(nearest.front()) + "?";
}

std::string UnknownArgument(const CLI::App& holder, const std::string& given) {
  if (given.size() > 1 && given[0] == '-') {
    const std::string name = given.substr(0, given.find('='));
    return "unknown option " + Quoted(given) + Suggestion(OptionNames(holder), name);
  }
  const std::vector<std::string> commands = CommandNames(holder);
  if (!commands.empty() && holder.get_subcommands().empty()) {
    return "unknown command " + Quoted(given) + Suggestion(commands, given);
  }
  return "unexpected argument " + Quoted(given);
}

std::string ReadInto(CLI::App& app, std::vector<std::string> args) {
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  const CLI::App* holder = HolderOfExtras(app);
  return holder == nullptr ? std::string() : UnknownArgument(*holder, holder->remaining().front());
}

}  // namespace

// Read all the same when help is asked for, so that a program with commands
// knows whose help it is.
std::string ParseArguments(CLI::App& app, std::vector<std::string> args, bool& help) {
  const bool helpAsked = AsksForHelp(args);
  std::string error = ReadInto(app, std::move(args));
  if (!helpAsked) return error;
  help = true;
  return {};
}

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + std::string(kVersion);
}

}  // namespace pugnora
