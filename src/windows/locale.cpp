#include "os/locale.h"

#include <windows.h>

#include <clocale>

namespace pugnora {

// A Windows console shows UTF-8 only when its code page is set so (chcp
// 65001, or a terminal set up for it); bytes go out as written.
bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return GetConsoleOutputCP() == CP_UTF8;
}

}  // namespace pugnora
