// The plugin: started by the host in its folder, it fights the bout on the
// match card and leaves the result files behind.
#include <cstdio>
#include <exception>

#include "driver/match_flow.h"
#include "platform/random_source.h"
#include "platform/system_platform.h"
#include "platform/terminal.h"

int main() {
  using namespace pugnora;
  if (!Terminal::Available()) {
    std::fprintf(stderr, "pugnora: standard input and output must be a terminal\n");
    return 2;
  }
  Terminal terminal;
  int status = 1;
  std::string cause;
  {
    SystemPlatform platform(terminal, SeedFromTimeOfDay());
    Bout bout;
    bout.platform = &platform;
    try {
      RunMatch(bout);
      status = 0;
    } catch (const ProgramEnd& end) {
      status = end.status;
      cause = end.cause;
    } catch (const std::exception& e) {
      cause = e.what();
    }
  }  // result files are closed here
  terminal.Restore();
  if (!cause.empty()) std::fprintf(stderr, "pugnora: %s\n", cause.c_str());
  return status;
}
