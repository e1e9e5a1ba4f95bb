/*
 * Steps through file bytes held in memory, taking whole text lines or single items from one shared
 * position. Each item read also moves past the comma or line end behind it, so the next read
 * starts at the following item. ConsumeLineEnd keeps the line count that failure messages quote,
 * and SeekTo jumps to a byte offset and restarts that count. LeadingNumber parses the text of a
 * number and keeps no state.
 */
#include "platform/host_reader.h"

#include <cmath>
#include <cfloat>
#include <charconv>
#include <system_error>
#include <utility>

#include "platform/platform.h"

namespace pugnora {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

HostReader::HostReader(Platform& platform, std::string name, std::string bytes)
    : platform_(platform), name_(std::move(name)), bytes_(std::move(bytes)) {}

void HostReader::Fail(std::string_view what) const {
  std::string cause = name_ + ": " + std::string(what) + " at line " + std::to_string(line_);
  // After a jump the line is counted from the record's start, so the message needs the byte offset
  // to name the place.
  if (jumped_) cause += " of the record at byte " + std::to_string(jumpOffset_);
  platform_.Fail(cause);
}

// ReadTextItem looks at the byte at pos_ right after this check, so it relies on Fail not
// returning.
void HostReader::RequireMore(std::string_view what) const {
  if (pos_ >= bytes_.size()) Fail(std::string("the file ends before ") + std::string(what));
}

bool HostReader::AtLineEnd() const {
  return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

// CR LF counts as one line end, and so does a lone CR or LF. At another byte, or at the end of the
// file, nothing moves.
void HostReader::ConsumeLineEnd() {
  if (pos_ >= bytes_.size()) return;
  if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  } else {
    return;
  }
  ++line_;
}

void HostReader::SkipBlanks() {
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
}

std::string HostReader::ReadTextLine() {
  RequireMore("a text line");
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && !AtLineEnd()) ++pos_;
  std::string line = bytes_.substr(start, pos_ - start);
  ConsumeLineEnd();
  return line;
}

// Blanks separate numbers as commas do: "12 7" and "12,7" both give 12, then 7. An empty item
// gives 0, so after "5," at the end of a line the next read returns 0 and takes the line end.
float HostReader::ReadNumberItem() {
  SkipBlanks();
  RequireMore("a number");
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && !IsBlank(bytes_[pos_]) && bytes_[pos_] != ',' && !AtLineEnd()) ++pos_;
  const float value = LeadingNumber(std::string_view(bytes_).substr(start, pos_ - start));
  SkipBlanks();
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
  } else {
    ConsumeLineEnd();
  }
  return value;
}

std::string HostReader::ReadTextItem() {
  SkipBlanks();
  RequireMore("a text item");
  std::string item;
  // Quotes keep commas inside the item: "a, b" in quotes is one item. A line end also closes it
  // when the second quote is absent. Unquoted items keep their trailing blanks.
  if (bytes_[pos_] == '"') {
    ++pos_;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !AtLineEnd()) ++pos_;
    item = bytes_.substr(start, pos_ - start);
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') ++pos_;
    SkipBlanks();
  } else {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !AtLineEnd()) ++pos_;
    item = bytes_.substr(start, pos_ - start);
  }
  if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
    ++pos_;
  } else {
    ConsumeLineEnd();
  }
  return item;
}

void HostReader::SeekTo(float offset) {
  if (!std::isfinite(offset) || offset != std::floor(offset)) {
    Fail("byte offset " + std::to_string(offset) + " is not a whole number");
  }
  // The offset counts from 0 and must point at an existing byte, so an offset equal to the size is
  // refused, and an empty file refuses even 0.
  if (offset < 0 || static_cast<double>(offset) >= static_cast<double>(bytes_.size())) {
    platform_.Fail(name_ + ": byte offset " + std::to_string(static_cast<long long>(offset)) +
                   " is outside the file of " + std::to_string(bytes_.size()) + " bytes");
  }
  pos_ = static_cast<std::size_t>(offset);
  jumpOffset_ = pos_;
  jumped_ = true;
  line_ = 1;
}

float LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point count together, so ".5" and "5." are numbers, while "." or
  // "-" alone gives 0.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0f;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // The exponent is taken only if a digit follows: "1.5e" and "1.5e+" both read as 1.5.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // from_chars takes no '+' and ignores the locale, which the terminal sets.
  std::size_t from = start;
  if (text[from] == '+') ++from;
  double value = 0.0;
  const auto result = std::from_chars(text.data() + from, text.data() + i, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Either far too large or far too small for any float.
    const std::string_view mantissaEnd = text.substr(from, i - from);
    const bool negativeExponent = mantissaEnd.find("e-") != std::string_view::npos ||
                                  mantissaEnd.find("E-") != std::string_view::npos;
    // from_chars leaves `value` at 0.0 when out of range, so the exponent's sign decides: "1e999"
    // becomes infinity and "1e-999" becomes 0.
    value = negativeExponent ? 0.0 : HUGE_VAL;
    if (text[from] == '-') value = -value;
  }
  // A double can hold values a float cannot: "1e39" parses without error and is turned into
  // infinity here, before the cast.
  if (value > FLT_MAX) return HUGE_VALF;
  if (value < -FLT_MAX) return -HUGE_VALF;
  return static_cast<float>(value);
}

}  // namespace pugnora
