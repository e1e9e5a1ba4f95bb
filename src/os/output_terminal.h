#pragma once
// What standard output and error are: a terminal (on Windows a console)
// shows a table as wide as it is, and a progress line redrawn in place.
#include <cstddef>
#include <optional>

namespace pugnora {

// The width of standard output when it is a terminal; nothing otherwise.
std::optional<std::size_t> OutputTerminalColumns();
// Whether standard error is a terminal.
bool ErrorIsTerminal();

}  // namespace pugnora
