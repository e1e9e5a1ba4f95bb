#pragma once
// Merging the JSON of runs fought apart, on several machines or one after
// another, each over its own range of bouts of the same match and seed:
// the merged object is, count for count, that of one run over all of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report.h"

namespace pugnora::odds {

// Reads the run or sweep JSON that pugnora-odds --json printed into
// `report`. Returns what makes it not such a JSON, or empty.
std::string ReadRunJson(const std::string& text, Report& report);
std::string ReadSweepJson(const std::string& text, SweepReport& sweep);

// What a merge gives: a run, or a sweep.
struct Merged {
  std::optional<Report> run;
  std::optional<SweepReport> sweep;
};

// Reads the files at `paths`, every one the JSON of a run or every one that
// of a sweep, and merges them into `merged`. They must be of the same
// match, seed and overtime answer (and sweep the same values), and their
// bout ranges must follow one another without overlap or gap, in any
// order. Returns the refusal, naming the first two files that disagree and
// on what, or empty when they were merged.
std::string MergeFiles(const std::vector<std::string>& paths, Merged& merged);

}  // namespace pugnora::odds
