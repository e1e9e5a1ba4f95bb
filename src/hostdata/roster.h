#pragma once
#include "driver/bout.h"
#include "platform/host_reader.h"

namespace pugnora {

// Opens a file of the host's data folder or the plugin's folder for reading;
// a missing file is a failure.
HostReader OpenHostFile(Bout& b, FileArea area, const std::string& name);

void SizeRosterTables(Bout& b);
void LoadRosterIndexes(Bout& b);

}  // namespace pugnora
