#pragma once
// Command lines, read with CLI11 the same way by every program: options as
// "--name value" or "--name=value", a later option overriding an earlier
// one, and a bad command line told in one line.
#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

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

// Reads `args` (without the program's name) into the options of `app`. The
// one line that says what is wrong, or empty when all is well.
std::string ParseArguments(CLI::App& app, std::vector<std::string> args);

// The line --version prints: the program's name and version.
std::string VersionLine(std::string_view program);

}  // namespace pugnora
