#pragma once
// The user's locale, which decides how the programs show bytes that are not
// printable ASCII.

namespace pugnora {

// Whether the user's locale takes UTF-8; sets LC_CTYPE from the
// environment, as a program does once at its start. On Windows: whether
// the console's code page is UTF-8.
bool LocaleIsUtf8();

}  // namespace pugnora
