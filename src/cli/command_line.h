#pragma once
// Command lines, read with CLI11 the same way by every program: options as
// "--name value" or "--name=value", a later option overriding an earlier
// one, and a bad command line told in one line.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/plain_text.h"

namespace pugnora {

// The exit status for a bad command line, in every program.
inline constexpr int kExitCommandLine = 2;

// The flags every program has; their texts are each program's own.
struct StandardFlags {
  bool help = false;     // -h, --help
  bool version = false;  // --version
};

// Sets `app` up the common way and adds the standard flags; a program adds
// its own options after this.
void SetUpCommandLine(CLI::App& app, StandardFlags& flags);

// A check of every value given to an option: the error text, or empty.
CLI::Validator Check(std::function<std::string(const std::string&)> check);

// An option taking a decimal whole number from `min` to `max` (digits only),
// handed to `store`; anything else is refused naming the range.
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, const std::string& typeName, std::uint64_t min,
                            std::uint64_t max, std::function<void(std::uint64_t)> store);
// An option taking a text that must not be empty; `what` names it in the
// error ("a path").
CLI::Option* AddText(CLI::App& app, const std::string& name, const std::string& typeName, const std::string& what,
                     std::string& target);
// --overtime accept|decline: the answer to the overtime round a draw offers
// where nobody is there to give it.
CLI::Option* AddOvertimeAnswer(CLI::App& app, bool& acceptOvertime);

// Reads `args` (without the program's name) into the options of `app`. The
// one line that says what is wrong, or empty when all is well. Help wins
// over every other argument, as in most programs: when `args` hold -h or
// --help (before any "--"), `help` is set and nothing is wrong.
std::string ParseArguments(CLI::App& app, std::vector<std::string> args, bool& help);

// The line --version prints: the program's name and version.
std::string VersionLine(std::string_view program);

}  // namespace pugnora
