/*
 * Sets up CLI11 options and turns what goes wrong in reading them into one line of text.
 * SetUpCommandLine comes first, since options added later take over its defaults; the Add
 * functions then tie an option to a check and a place for its value, and ParseArguments runs them.
 * A refused value comes back from CLI11 as an exception, which ReadInto turns into text; words
 * that no option took are told there too.
 */
#include "driver/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/version.h"

namespace pugnora {

std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Overflow sets `ec`; a tail, as in "12x", leaves `ptr` short of the end.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

CLI::Validator Check(std::function<std::string(const std::string&)> check) {
  return CLI::Validator([check](std::string& value) { return check(value); }, "");
}

void SetUpCommandLine(CLI::App& app, StandardFlags& flags) {
  // Each program prints its own help text; CLI11's would list options only.
  app.set_help_flag();
  // Unknown arguments are kept, so that ParseArguments names the first one.
  app.allow_extras();
  // Options copy the defaults when they are added, so this stands before the flags.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // The override is off so that a flag given a value, as in "--help=false", is refused.
  app.add_flag("-h,--help", flags.help)->disable_flag_override();
  app.add_flag("--version", flags.version)->disable_flag_override();
}

CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, const std::string& typeName, std::uint64_t min,
                            std::uint64_t max, std::function<void(std::uint64_t)> store) {
  const std::string range = "takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  // The dereference needs the check below, which CLI11 runs before this callback.
  return app.add_option_function<std::string>(name, [store](const std::string& value) { store(*WholeNumber(value)); })
      ->type_name(typeName)
      ->check(Check([range, min, max](const std::string& value) {
        const auto n = WholeNumber(value);
        // With 1 to 12, "0" gives "takes a whole number from 1 to 12, not '0'".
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
  // `acceptOvertime` is held by reference and must outlive the parsing; past the check, anything
  // but "accept" is "decline".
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
  // Whole words are compared, so a "--help" in the place of an option's value counts too.
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find_if(args.begin(), end, [](const std::string& a) { return a == "-h" || a == "--help"; }) != end;
}

std::string ReadInto(CLI::App& app, std::vector<std::string> args) {
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  const std::vector<std::string> extras = app.remaining();
  if (extras.empty()) return {};
  const std::string& first = extras.front();
  // A lone "-" is told as an argument, not as an option.
  if (first.size() > 1 && first[0] == '-') return "unknown option '" + first + "'";
  return "unexpected argument '" + first + "'";
}

}  // namespace

// Read all the same when help is asked for, so that a program with commands
// knows whose help it is.
std::string ParseArguments(CLI::App& app, std::vector<std::string> args, bool& help) {
  // Looked for before `args` is moved from; an error from the reading is dropped when help is
  // asked for.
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
