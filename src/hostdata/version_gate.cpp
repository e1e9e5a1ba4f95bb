#include "hostdata/version_gate.h"

namespace pugnora {

void CheckHostVersion(Bout&) {}
void ShowVersionMessage(Bout&) {}

}  // namespace pugnora
