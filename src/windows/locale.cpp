#include "os/locale.h"

#include <windows.h>

namespace pugnora {

// A Windows console shows UTF-8 only when its code page is set so (chcp
// 65001, or a terminal set up for it); bytes go out as written. The C
// library's locale stays "C", whose character classes the programs' own
// are on Linux too.
bool LocaleIsUtf8() { return GetConsoleOutputCP() == CP_UTF8; }

}  // namespace pugnora
