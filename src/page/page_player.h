#pragma once
// The style and the script of the replay page. The script only decodes the
// frames the page carries (see page_frames.h) and plays them: it knows
// nothing of the bout but its screens, pauses, waits and keys. It is
// page/player.js, which the build makes a part of the program.
#include <string_view>

namespace pugnora {

std::string_view PlayerStyle();
std::string_view PlayerScript();

}  // namespace pugnora
