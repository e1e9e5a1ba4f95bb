/*
 * Sets the locale before asking for its codeset, since programs start in the "C" locale.
 */
#include "os/locale.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace pugnora {

bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

}  // namespace pugnora
