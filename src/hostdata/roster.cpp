#include "hostdata/roster.h"

#include <cerrno>
#include <cmath>
#include <system_error>
#include <utility>

namespace pugnora {

namespace {

// The most records a table may hold: up to here a float holds every whole
// number, so every record number and count is exact.
constexpr float kMaxRecords = 16777216;

std::string PathOf(FileArea area, const std::string& name) {
  return (area == FileArea::HostData ? "../data/" : "") + name;
}

// Where a record count is read from, for failure causes.
struct Source {
  std::string file;
  std::string what;
  std::string place;
};
const Source kRosterCount = {"../data/wrestlrs.dat", "the record count", "on line 1"};
const Source kMoveCount = {"../data/zeb.inf", "the move count", "(item 2)"};
const Source kManagerCount = {"../data/zeb.inf", "the manager count", "(item 3)"};

std::size_t Records(const std::vector<float>& offsets) { return offsets.empty() ? 0 : offsets.size() - 1; }

// A record count becomes a table size, so it must be a whole number from 0
// to kMaxRecords. Every record also needs at least one byte of its index
// file (even an empty item ends with a comma or a line end), so a count
// beyond the index's size would only fail later, after claiming the memory
// for its tables; it is refused here.
std::size_t CheckedCount(Bout& b, float count, const Source& source, const std::string& indexName) {
  const std::string said = source.file + ": " + source.what + " " + DescribeNumber(count) + " " + source.place;
  if (!(count >= 0 && count <= kMaxRecords && count == std::floor(count))) {
    Fail(b, said + " is not a whole number from 0 to " + DescribeNumber(kMaxRecords));
  }
  const HostReader index = OpenHostFile(b, FileArea::HostData, indexName);
  const auto records = static_cast<std::size_t>(count);
  if (records > index.Size()) {
    Fail(b, said + " is more than " + index.Name() + " can hold (" + std::to_string(index.Size()) + " bytes)");
  }
  return records;
}

// The count read again at load time must still fit the table it sized.
void CheckReloadedCount(Bout& b, float count, const std::vector<float>& table, const Source& source) {
  if (count != static_cast<float>(Records(table))) {
    Fail(b, source.file + ": " + source.what + " " + source.place + " changed from " +
                std::to_string(Records(table)) + " to " + DescribeNumber(count) + " while the indexes were loaded");
  }
}

struct InfoCounts {
  float moves = 0;
  float managers = 0;
};

// zeb.inf: item 1 is not used, item 2 is the move count, item 3 the
// manager count.
InfoCounts ReadInfoCounts(Bout& b) {
  HostReader info = OpenHostFile(b, FileArea::HostData, "zeb.inf");
  info.ReadNumberItem();
  InfoCounts counts;
  counts.moves = info.ReadNumberItem();
  counts.managers = info.ReadNumberItem();
  return counts;
}

void SeekToOffset(Bout& b, HostReader& file, float offset, std::size_t record) {
  auto fail = [&](const std::string& fault) {
    Fail(b, file.Name() + ": record " + std::to_string(record) + " starts at byte offset " + DescribeNumber(offset) +
                ", " + fault);
  };
  if (!std::isfinite(offset) || offset != std::floor(offset)) fail("which is not a whole number");
  if (offset < 0 || static_cast<double>(offset) >= static_cast<double>(file.Size())) {
    fail("outside the file of " + std::to_string(file.Size()) + " bytes");
  }
  file.SeekTo(offset);
}

void LoadOffsets(Bout& b, const std::string& indexName, std::vector<float>& offsets) {
  HostReader index = OpenHostFile(b, FileArea::HostData, indexName);
  for (std::size_t k = 1; k < offsets.size(); ++k) offsets[k] = index.ReadNumberItem();
}

}  // namespace

HostReader OpenHostFile(Bout& b, FileArea area, const std::string& name) {
  FileRead bytes = b.platform->ReadFile(area, name);
  if (!bytes) Fail(b, !bytes.cause.empty() ? bytes.cause : PathOf(area, name) + ": " + std::generic_category().message(ENOENT));
  return HostReader(*b.platform, PathOf(area, name), std::move(*bytes));
}

void SizeRosterTables(Bout& b) {
  {
    HostReader roster = OpenHostFile(b, FileArea::HostData, "wrestlrs.dat");
    b.rosterCount = roster.ReadNumberItem();
  }
  const std::size_t wrestlers =
      CheckedCount(b, b.rosterCount, kRosterCount, "wrestlrs.idx");
  b.rosterName.assign(wrestlers + 1, std::string());
  b.rosterOffset.assign(wrestlers + 1, 0);

  const InfoCounts counts = ReadInfoCounts(b);
  b.moveCount = counts.moves;
  b.managerCount = counts.managers;
  const std::size_t moves = CheckedCount(b, b.moveCount, kMoveCount, "moves.idx");
  const std::size_t managers =
      CheckedCount(b, b.managerCount, kManagerCount, "managers.idx");
  b.moveOffset.assign(moves + 1, 0);
  b.managerOffset.assign(managers + 1, 0);
}

void LoadRosterIndexes(Bout& b) {
  {
    HostReader index = OpenHostFile(b, FileArea::HostData, "wrestlrs.idx");
    HostReader roster = OpenHostFile(b, FileArea::HostData, "wrestlrs.dat");
    b.rosterCount = roster.ReadNumberItem();
    CheckReloadedCount(b, b.rosterCount, b.rosterOffset, kRosterCount);
    for (std::size_t j = 1; j < b.rosterOffset.size(); ++j) {
      b.rosterOffset[j] = index.ReadNumberItem();
      SeekToOffset(b, roster, b.rosterOffset[j], j);
      b.rosterName[j] = roster.ReadTextLine();
    }
  }

  const InfoCounts counts = ReadInfoCounts(b);
  b.moveCount = counts.moves;
  b.managerCount = counts.managers;
  CheckReloadedCount(b, b.moveCount, b.moveOffset, kMoveCount);
  CheckReloadedCount(b, b.managerCount, b.managerOffset, kManagerCount);
  LoadOffsets(b, "moves.idx", b.moveOffset);
  LoadOffsets(b, "managers.idx", b.managerOffset);
}

void SeekToRecord(Bout& b, HostReader& file, const std::vector<float>& offsets, float number,
                  const std::string& context) {
  const float record = std::nearbyint(number);
  if (!(record >= 1 && static_cast<double>(record) <= static_cast<double>(Records(offsets)))) {
    Fail(b, context + " " + DescribeNumber(number) + " is not a record number: the index holds " +
                std::to_string(Records(offsets)) + " records");
  }
  const auto index = static_cast<std::size_t>(record);
  SeekToOffset(b, file, offsets[index], index);
}

}  // namespace pugnora
