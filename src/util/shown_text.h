#pragma once
// Text from the host's files printed by the programs to a terminal: a name
// or a card line may hold any byte, and an escape or control byte printed
// as it is would be a command to the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace pugnora {

// `bytes` as they can be printed safely: printable ASCII as it is; every
// other byte as the glyph the plugin's screen shows for it (code page 437)
// when `utf8`, else as \xHH.
std::string ShownText(std::string_view bytes, bool utf8);

// The first `most` bytes of `text` as `show` shows them, and "..." after
// them where `text` goes on: a value of any length named in a message.
std::string ShownStart(std::string_view text, std::size_t most, std::string (*show)(std::string_view));

// `bytes` as one line of at most `most` bytes for the PC's own screen,
// which prints code page 437: printable ASCII and the glyphs from 128 up
// as they are, every control byte as \xHH, so that none reaches DOS's
// console driver as a command; "..." ends a line cut short.
std::string PcScreenLine(std::string_view bytes, std::size_t most);

}  // namespace pugnora
