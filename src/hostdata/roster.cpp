#include "hostdata/roster.h"

namespace pugnora {

HostReader OpenHostFile(Bout& b, FileArea area, const std::string& name) {
  auto bytes = b.platform->ReadFile(area, name);
  if (!bytes) Fail(b, (area == FileArea::HostData ? "../data/" : "") + name + ": cannot be opened");
  return HostReader(*b.platform, (area == FileArea::HostData ? "../data/" : "") + name, std::move(*bytes));
}

void SizeRosterTables(Bout&) {}
void LoadRosterIndexes(Bout&) {}

}  // namespace pugnora
