#include "terminal/size_notice.h"

namespace pugnora {

std::vector<std::string> SizeNoticeLines(int columns, int rows) {
  return {"Terminal too small:",
          "80x25 needed,",
          "this one is " + std::to_string(columns) + "x" + std::to_string(rows) + ".",
          "",
          "Enlarge the window",
          "to 80x25, or press",
          "q or Escape to quit."};
}

}  // namespace pugnora
