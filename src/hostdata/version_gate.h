#pragma once
#include "driver/bout.h"

namespace pugnora {

// Installs the one failure handler (the version message box) and refuses a
// host whose plugin interface is older than version 2.
void CheckHostVersion(Bout& b);
// Draws the box, waits for "o" or Enter and clears the screen.
void ShowVersionMessage(Bout& b);

}  // namespace pugnora
