#pragma once
#include <string>

#include "bout/bout.h"

namespace pugnora {

// Installs the one failure handler: from here on every failure shows the
// version message box.
void InstallVersionMessage(Bout& b);
// Installs the one failure handler and refuses a host whose plugin
// interface is older than version 2. Returns only when the
// version passes; the screen is then cleared yellow on blue.
void CheckHostVersion(Bout& b);
// Draws the box with the failure's `cause` under it, waits for "o" or Enter
// and clears the screen. Ending the program is left to the failure path
// that called it.
void ShowVersionMessage(Bout& b, const std::string& cause);

}  // namespace pugnora
