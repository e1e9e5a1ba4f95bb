/*
 * Draws a share as a row of block characters or '#', first brought into 0 to 1 and scaled to
 * cells.
 */
#include "bars.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pugnora::odds {

namespace {

constexpr const char* kFullBlock = "\u2588";
// The left n eighths of a cell, from one eighth up to seven.
constexpr std::array<const char*, 8> kEighths = {"",       "\u258f", "\u258e", "\u258d",
                                                 "\u258c", "\u258b", "\u258a", "\u2589"};

std::string Repeated(const char* piece, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

}  // namespace

std::string Bar(double share, std::size_t width, bool utf8) {
  // clamp would let NaN through, and llround has no defined result for it.
  const double clamped = std::isnan(share) ? 0 : std::clamp(share, 0.0, 1.0);
  const double cells = clamped * static_cast<double>(width);
  if (!utf8) return std::string(static_cast<std::size_t>(std::llround(cells)), '#');
  // Share 0.5 of width 5 is 20 eighths: two full blocks and a half one.
  const auto eighths = static_cast<std::size_t>(std::llround(cells * 8));
  return Repeated(kFullBlock, eighths / 8) + kEighths[eighths % 8];
}

}  // namespace pugnora::odds
