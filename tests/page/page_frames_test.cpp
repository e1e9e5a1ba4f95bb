// The frames of the replay page as text: what changed on each screen, its
// pause, its wait and its keys, written as a JSON writer writes them.
#include "page/page_frames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pugnora {
namespace {

void Put(ScreenFrame& frame, int row, int col, const std::string& bytes, std::uint8_t fg, std::uint8_t bg) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    frame.cells[row][col + i] = Cell{static_cast<std::uint8_t>(bytes[i]), fg, bg};
  }
}

// From a blank screen, each frame the rows it changed, from their first
// changed column to their last, with their colours as runs.
TEST(PageFrames, EachFrameGivesWhatChangedSinceTheOneBefore) {
  ScreenFrame first;
  Put(first, 0, 2, "ab", 14, 1);
  first.pauseSteps = 40000;  // a second
  ScreenFrame second;
  second.cells = first.cells;
  Put(second, 0, 3, "c", 15, 4);
  Put(second, 24, 78, "\xC4\"", 7, 0);
  second.wait = 3;
  second.keys = {{KeyPoint::Poll, 12, "f"}, {KeyPoint::Wait, 3, " "}};
  ScreenFrame third;  // nothing changed, only a short pause
  third.cells = second.cells;
  third.pauseSteps = 20;
  EXPECT_EQ(FramesJson({first, second, third}),
            "{\"frames\":["
            "{\"p\":[[0,2,\"ab\",[30,2]]],\"t\":1000},"
            "{\"k\":[{\"at\":\"poll 12\",\"key\":\"f\"},{\"at\":\"wait 3\",\"key\":\"Space\"}],"
            "\"p\":[[0,3,\"c\",[79,1]],[24,78,\"\xE2\x94\x80\\\"\",[7,2]]],\"w\":3},"
            "{\"p\":[],\"t\":1}]}");
  EXPECT_EQ(FramesJson({}), "{\"frames\":[]}");
}

// Every glyph of the screen, keys of every kind and pauses of every length:
// the text is the JSON a JSON writer writes for what it holds, with no "<"
// in it, so that it can stand in a script element.
TEST(PageFrames, TheTextIsWhatAJsonWriterWrites) {
  std::vector<ScreenFrame> frames;
  ScreenFrame frame;
  for (int b = 0; b < 256; ++b) {
    frame.cells[b / kColumns][b % kColumns] = Cell{static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(b % 16),
                                                    static_cast<std::uint8_t>(b / 32)};
  }
  frame.keys = {{KeyPoint::Wait, 1, "\r"}, {KeyPoint::Wait, 1, "\x1b"}, {KeyPoint::Poll, 9, "\b"},
                {KeyPoint::Poll, 10, "<"},  {KeyPoint::Poll, 11, "\""}, {KeyPoint::Poll, 12, "\\"},
                {KeyPoint::Poll, 13, "\xff"}, {KeyPoint::Poll, 14, std::string("\0H", 2)}};
  frame.wait = 1;
  for (float steps : {0.0f, 1.0f, 19.0f, 20.0f, 1000.0f, 1e9f}) {
    frame.pauseSteps = steps;
    frames.push_back(frame);
    Put(frame, 20, 0, "<script>", 4, 7);
  }
  const std::string text = FramesJson(frames);
  EXPECT_EQ(text.find('<'), std::string::npos);
  std::string written = nlohmann::json::parse(text).dump();
  for (std::size_t at = written.find('<'); at != std::string::npos; at = written.find('<', at)) {
    written.replace(at, 1, "\\u003c");
  }
  EXPECT_EQ(text, written);
}

}  // namespace
}  // namespace pugnora
