#pragma once
// A run or a sweep of the odds tool as one web page of charts, for a booker
// to look at, print or pass on: who wins with what chance, how and in which
// round bouts end, and for a sweep how the chances follow the setting. It
// is whole: its charts are inline SVG and it asks for nothing beyond
// itself. Its figures are the report's, as the table and the JSON give
// them.
#include <cstddef>
#include <string>

#include "report.h"

namespace pugnora::odds {

// Where a report's bouts were fought, for the command on the page that
// fights them again.
struct PageSource {
  std::string card;  // --card and --data as given; both empty for a merge
  std::string data;
  std::size_t shards = 0;  // a merge: the files added up
};

std::string ReportPage(const Report& r, const PageSource& source);
std::string ReportPage(const SweepReport& s, const PageSource& source);

}  // namespace pugnora::odds
