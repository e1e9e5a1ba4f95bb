#include "report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pugnora::odds {

namespace {

constexpr double kZ = 1.959963984540054;  // the 97.5th percentile of the normal distribution
constexpr std::size_t kLabelWidth = 26;
constexpr std::size_t kMinColumnWidth = 24;

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

double Share(std::uint64_t k, std::uint64_t n) { return n == 0 ? 0 : static_cast<double>(k) / static_cast<double>(n); }

// "48.2% (47.2-49.2)"
std::string Chance(std::uint64_t k, std::uint64_t n) {
  const Interval i = WilsonInterval(k, n);
  return Format("%.1f%%", 100 * Share(k, n)) + Format(" (%.1f", 100 * i.low) + Format("-%.1f)", 100 * i.high);
}

// Three decimals, so that rare events such as knockdowns still show.
std::string Mean(std::uint64_t sum, std::uint64_t n) { return n == 0 ? "-" : Format("%.3f", Share(sum, n)); }

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// A row of the table: the label and one cell per fighter.
template <typename Cell>
void FighterRow(std::ostream& out, const Report& r, std::size_t width, const char* label, Cell cell) {
  out << Padded(label, kLabelWidth) << Padded(cell(r.tally.fighter[0]), width) << cell(r.tally.fighter[1]) << '\n';
}

std::string Plural(std::uint64_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

std::string NumberJson(double v) { return std::isfinite(v) ? Format("%.6g", v) : "0"; }

template <typename Field>
std::string PairJson(const Report& r, Field field) {
  std::string pair = "[";
  pair += std::to_string(field(r.tally.fighter[0]));
  pair += ", ";
  pair += std::to_string(field(r.tally.fighter[1]));
  pair += "]";
  return pair;
}

// The first round a bout of the run ended in, and the last: rounds in
// between are listed even when no bout ended there.
std::pair<std::size_t, std::size_t> EndRoundSpan(const Tally& t) {
  std::size_t first = t.endRound.size() > 0 && t.endRound[0] > 0 ? 0 : 1;
  std::size_t last = t.endRound.size();
  while (last > first && t.endRound[last - 1] == 0) --last;
  return {first, last};
}

}  // namespace

Interval WilsonInterval(std::uint64_t k, std::uint64_t n) {
  if (n == 0) return {0, 1};
  const double trials = static_cast<double>(n);
  const double p = Share(k, n);
  const double z2 = kZ * kZ;
  const double denominator = 1 + z2 / trials;
  const double centre = (p + z2 / (2 * trials)) / denominator;
  const double half = kZ / denominator * std::sqrt(p * (1 - p) / trials + z2 / (4 * trials * trials));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double BoutsPerSecond(const Report& r) {
  return r.seconds > 0 ? static_cast<double>(r.tally.bouts) / r.seconds : 0;
}

void WriteTable(std::ostream& out, const Report& r) {
  const Tally& t = r.tally;
  const std::uint64_t n = t.bouts;
  const std::size_t width = std::max({kMinColumnWidth, r.names[0].size() + 2, r.names[1].size() + 2});

  out << r.names[0] << " vs " << r.names[1] << ", " << Format("%g", r.roundCount) << " rounds of "
      << Format("%g", r.roundMinutes) << " min, overtime " << (r.acceptOvertime ? "accepted" : "declined") << '\n';
  out << Plural(n, "bout") << ", seed " << r.seed << ", " << Plural(r.threads, "thread") << "\n\n";

  out << Padded("", kLabelWidth) << Padded(r.names[0], width) << r.names[1] << '\n';
  FighterRow(out, r, width, "wins", [n](const FighterTally& f) { return Chance(f.wins, n); });
  FighterRow(out, r, width, "  by points", [n](const FighterTally& f) { return Chance(f.byPoints, n); });
  FighterRow(out, r, width, "  by knockout", [n](const FighterTally& f) { return Chance(f.byKnockout, n); });
  FighterRow(out, r, width, "  by technical knockout",
             [n](const FighterTally& f) { return Chance(f.byTechnicalKnockout, n); });
  FighterRow(out, r, width, "injured", [n](const FighterTally& f) { return Chance(f.injured, n); });
  FighterRow(out, r, width, "mean cards out per injury",
             [](const FighterTally& f) { return Mean(f.cardsOut, f.injured); });
  FighterRow(out, r, width, "knockdowns per bout", [n](const FighterTally& f) { return Mean(f.knockdowns, n); });
  FighterRow(out, r, width, "punches landed per bout",
             [n](const FighterTally& f) { return Mean(f.punchesLanded, n); });
  out << '\n';
  out << Padded("draw", kLabelWidth) << Chance(t.draws, n) << '\n';
  out << Padded("overtime round fought", kLabelWidth) << Chance(t.overtimes, n) << '\n';
  out << Padded("rounds fought per bout", kLabelWidth) << Mean(t.roundsFought, n) << "\n\n";

  out << "bouts ending in round\n";
  const auto [first, last] = EndRoundSpan(t);
  for (std::size_t round = first; round < last; ++round) {
    out << Padded("  " + std::to_string(round), kLabelWidth) << Format("%5.1f%%", 100 * Share(t.endRound[round], n))
        << "  " << t.endRound[round] << '\n';
  }
  out << '\n' << Format("%.0f", BoutsPerSecond(r)) << " bouts per second (" << Format("%.2f", r.seconds) << " s)\n";
}

void WriteJson(std::ostream& out, const Report& r) {
  const Tally& t = r.tally;
  out << "{\"bouts\": " << t.bouts << ", \"seed\": " << r.seed << ", \"threads\": " << r.threads
      << ", \"fighters\": [";
  for (std::size_t i = 0; i < 2; ++i) {
    const FighterTally& f = t.fighter[i];
    out << (i == 0 ? "" : ", ") << "{\"name\": " << JsonString(r.names[i]) << ", \"wins\": " << f.wins
        << ", \"byPoints\": " << f.byPoints << ", \"byKnockout\": " << f.byKnockout
        << ", \"byTechnicalKnockout\": " << f.byTechnicalKnockout << ", \"injured\": " << f.injured
        << ", \"cardsOut\": " << f.cardsOut << "}";
  }
  out << "], \"draws\": " << t.draws << ", \"overtimes\": " << t.overtimes << ", \"endRound\": {";
  const auto [first, last] = EndRoundSpan(t);
  for (std::size_t round = first; round < last; ++round) {
    out << (round == first ? "" : ", ") << "\"" << round << "\": " << t.endRound[round];
  }
  out << "}, \"knockdowns\": " << PairJson(r, [](const FighterTally& f) { return f.knockdowns; })
      << ", \"punchesLanded\": " << PairJson(r, [](const FighterTally& f) { return f.punchesLanded; })
      << ", \"roundsFought\": " << t.roundsFought << ", \"seconds\": " << NumberJson(r.seconds)
      << ", \"boutsPerSecond\": " << NumberJson(BoutsPerSecond(r)) << "}\n";
}

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

}  // namespace pugnora::odds
