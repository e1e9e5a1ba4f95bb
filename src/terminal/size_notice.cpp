/*
 * Builds the notice's text around the actual size.
 */
#include "terminal/size_notice.h"

namespace pugnora {

std::vector<std::string> SizeNoticeLines(int width, int height) {
  // Fixed lines take at most 20 columns; 60 by 20 reads "this one is 60x20."
  return {"Terminal too small:",
          "80x25 needed,",
          "this one is " + std::to_string(width) + "x" + std::to_string(height) + ".",
          "",
          "Enlarge the window",
          "to 80x25, or press",
          "q or Escape to quit."};
}

}  // namespace pugnora
