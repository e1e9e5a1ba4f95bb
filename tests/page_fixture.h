#pragma once
// The replay page read back as its player reads it: the frames decoded
// from blank, change by change, and the screens of its waits.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_screen.h"
#include "util/cp437.h"

namespace pugnora::testing {

// A cell as the page shows it: its glyph (UTF-8) and foreground + 16 x
// background.
using PageCell = std::pair<std::string, int>;
using PageScreen = std::vector<PageCell>;

inline PageScreen PageScreenOf(const std::vector<Cell>& cells) {
  PageScreen screen;
  for (const Cell& cell : cells) screen.emplace_back(Utf8Of(Cp437ToUnicode(cell.ch)), cell.fg + 16 * cell.bg);
  return screen;
}

// The characters of a UTF-8 text, one by one.
inline std::vector<std::string> Glyphs(const std::string& text) {
  std::vector<std::string> glyphs;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !glyphs.empty()) {
      glyphs.back() += c;
    } else {
      glyphs.emplace_back(1, c);
    }
  }
  return glyphs;
}

inline nlohmann::json FramesOfPage(const std::string& page) {
  const std::string start = "<script type=\"application/json\" id=\"frames\">";
  const std::size_t from = page.find(start);
  const std::size_t to = page.find("</script>", from);
  EXPECT_NE(from, std::string::npos);
  if (from == std::string::npos || to == std::string::npos) return nlohmann::json::object();
  return nlohmann::json::parse(page.substr(from + start.size(), to - from - start.size()))["frames"];
}

// The screen after each frame of the page.
inline std::vector<PageScreen> DecodedFrames(const nlohmann::json& frames) {
  PageScreen screen(kRows * kColumns, PageCell{" ", 7});
  std::vector<PageScreen> shown;
  for (const nlohmann::json& frame : frames) {
    for (const nlohmann::json& patch : frame["p"]) {
      const int row = patch[0];
      int col = patch[1];
      const std::vector<std::string> glyphs = Glyphs(patch[2]);
      std::size_t k = 0;
      const nlohmann::json& runs = patch[3];
      for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
        for (int n = 0; n < runs[r + 1].get<int>() && k < glyphs.size(); ++n, ++col) {
          screen.at(static_cast<std::size_t>(row * kColumns + col)) = PageCell{glyphs[k++], runs[r].get<int>()};
        }
      }
      EXPECT_EQ(k, glyphs.size());
    }
    shown.push_back(screen);
  }
  return shown;
}

// The screens of the page's waits, in order.
inline std::vector<PageScreen> WaitScreensOfPage(const std::string& page) {
  const nlohmann::json frames = FramesOfPage(page);
  const std::vector<PageScreen> shown = DecodedFrames(frames);
  std::vector<PageScreen> waits;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (frames[i].contains("w")) {
      EXPECT_EQ(frames[i]["w"], waits.size() + 1);
      waits.push_back(shown[i]);
    }
  }
  return waits;
}

// The marks of the keys that changed the bout, as the page carries them for
// its player: each with its frame and its text.
inline std::vector<std::pair<std::size_t, std::string>> MarksOfPage(const std::string& page) {
  const std::size_t from = page.find("<template id=\"marks\">");
  const std::size_t to = page.find("</template>", from);
  EXPECT_NE(from, std::string::npos);
  std::vector<std::pair<std::size_t, std::string>> marks;
  if (from == std::string::npos || to == std::string::npos) return marks;
  const std::string marked = page.substr(from, to - from);
  const std::regex mark("<p data-frame=\"([0-9]+)\">([^<]*)</p>");
  for (auto it = std::sregex_iterator(marked.begin(), marked.end(), mark); it != std::sregex_iterator(); ++it) {
    marks.emplace_back(std::stoul((*it)[1]), (*it)[2]);
  }
  return marks;
}

// The text between the first `open` of the page and the `close` after it.
inline std::string PagePart(const std::string& page, const std::string& open, const std::string& close) {
  const std::size_t from = page.find(open);
  const std::size_t to = page.find(close, from);
  EXPECT_NE(from, std::string::npos) << open;
  if (from == std::string::npos || to == std::string::npos) return "";
  return page.substr(from + open.size(), to - from - open.size());
}

}  // namespace pugnora::testing
