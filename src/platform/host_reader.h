#pragma once
// Sequential reads over one host text file held in memory: the text line,
// the number item and the text item of the host's formats, and positioning
// at a byte offset. Every read past the end, and every bad position, goes to
// the platform's failure path with a cause naming the file and the place.
#include <cstddef>
#include <string>
#include <string_view>

namespace pugnora {

class Platform;

class HostReader {
 public:
  HostReader(Platform& platform, std::string name, std::string bytes);

  // The whole line as stored, without its line end (CR LF, LF or CR).
  std::string ReadTextLine();
  // Blanks skipped; the item ends at a blank, a comma or the line end; the
  // blanks after it and then one comma or the line end are consumed with it.
  // The value is that of the decimal number the item begins with, else 0.
  float ReadNumberItem();
  // Blanks skipped; a quoted item runs to its closing quote, any other item
  // to the first comma or the line end. A comma ends the item.
  std::string ReadTextItem();
  // The next read starts at this byte; it must be a whole number inside the
  // file.
  void SeekTo(float offset);

  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return bytes_.size(); }
  const std::string& Name() const { return name_; }

  [[noreturn]] void Fail(std::string_view what) const;

 private:
  bool AtLineEnd() const;
  void ConsumeLineEnd();
  void SkipBlanks();
  void RequireMore(std::string_view what) const;

  Platform& platform_;
  std::string name_;
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;         // line being read, counted from the last jump
  std::size_t jumpOffset_ = 0;   // byte of the last jump
  bool jumped_ = false;
};

// The value of the decimal number that `text` begins with (leading blanks
// skipped, optional sign, fraction and exponent), 0 when it begins with none.
float LeadingNumber(std::string_view text);

}  // namespace pugnora
