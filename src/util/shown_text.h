#pragma once
// Text from the host's files printed by the programs to a terminal: a name
// or a card line may hold any byte, and an escape or control byte printed
// as it is would be a command to the terminal.
#include <string>
#include <string_view>

namespace pugnora {

// `bytes` as they can be printed safely: printable ASCII as it is; every
// other byte as the glyph the plugin's screen shows for it (code page 437)
// when `utf8`, else as \xHH.
std::string ShownText(std::string_view bytes, bool utf8);

}  // namespace pugnora
