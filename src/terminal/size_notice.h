#pragma once
// What the view says on a screen too small for the bout's 80x25.
#include <string>
#include <vector>

namespace pugnora {

// The notice's lines, short enough for a screen of any width, for one of
// `width` columns by `height` rows.
std::vector<std::string> SizeNoticeLines(int width, int height);

}  // namespace pugnora
