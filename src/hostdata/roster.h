#pragma once
// The host's roster, moves and managers: record counts, the byte-offset
// indexes and the wrestlers' names, loaded once at start-up. Every count and
// offset read from the host is checked before it becomes a table size, a
// record number or a file position.
#include <string>
#include <vector>

#include "bout/bout.h"
#include "platform/host_reader.h"

namespace pugnora {

// Opens a file of the host's data folder or the plugin's folder for reading;
// a missing file is a failure.
HostReader OpenHostFile(Bout& b, FileArea area, const std::string& name);

// Reads rosterCount, moveCount and managerCount and creates the four tables.
void SizeRosterTables(Bout& b);
// Fills rosterOffset and rosterName from wrestlrs.idx and wrestlrs.dat, and
// moveOffset and managerOffset from their index files.
void LoadRosterIndexes(Bout& b);

// Positions `file` at the record numbered `number` (rounded) of the index
// `offsets`. A number outside the index's records, or an offset that is not
// a whole number inside the file, is a failure; `context` says who asked,
// e.g. "card.cnf: fighter 1 (Alpha), slot 3: move number".
void SeekToRecord(Bout& b, HostReader& file, const std::vector<float>& offsets, float number,
                  const std::string& context);

}  // namespace pugnora
