#pragma once
// Standard input, output and error as the program finds them at its start,
// and the end of standard output.
#include <string>

namespace pugnora {

// Opens /dev/null (on Windows NUL) on each of descriptors 0 to 2 that the
// program was started without, before it opens any file: otherwise the
// first file it opened would become standard output and take the
// transcript or table meant for it. Call first thing in main.
void GuardStandardDescriptors();
// Whether standard output was closed when the program started (and is now
// /dev/null): output that must go there has nowhere to go.
bool StandardOutputWasClosed();
// Flushes and closes standard output: "" when everything written to it got
// there, else the cause ("standard output: No space left on device").
// Nothing may be written to standard output after it.
std::string FinishStandardOutput();

}  // namespace pugnora
