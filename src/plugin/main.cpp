// The plugin: started by the host in its folder, it fights the bout on the
// match card and leaves the result files behind. A person at the shell can
// also fight it without a terminal, watch or read a replay of a bout, or
// ask for the usage or version.
#include "os/standard_descriptors.h"
#include "os/standard_streams.h"
#include "plugin/plugin.h"

int main(int argc, char** argv) {
  pugnora::GuardStandardDescriptors();
  return pugnora::RunPlugin(pugnora::ArgumentsOf(argc, argv), pugnora::StandardConsole());
}
