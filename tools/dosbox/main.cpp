// pugnora-dosbox for Windows: ZEB in DOSBox with the bridge in this console
// (dosbox_start.h).
#include "dosbox_start.h"
#include "os/standard_descriptors.h"
#include "os/standard_streams.h"
#include "plugin/plugin_console.h"

int main(int argc, char** argv) {
  pugnora::GuardStandardDescriptors();
  const pugnora::dosbox::StartCommandLine c = pugnora::dosbox::ReadStartCommandLine(pugnora::ArgumentsOf(argc, argv));
  return pugnora::dosbox::RunStart(c, pugnora::StandardConsole());
}
