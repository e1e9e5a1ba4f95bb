#include "page/replay_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

namespace pugnora {
namespace {

ScreenFrame FrameShowing(const std::string& text, std::uint64_t wait) {
  ScreenFrame frame;
  for (std::size_t i = 0; i < text.size(); ++i) frame.cells[0][i] = Cell{static_cast<std::uint8_t>(text[i]), 14, 1};
  frame.wait = wait;
  return frame;
}

// Names, texts and glyphs come from the host's files and the replay: none
// of them can close an element or open one.
TEST(ReplayPage, WhatTheBoutTellsStaysText) {
  const std::vector<ScreenFrame> frames = {FrameShowing("</script><b>", 0), FrameShowing("a & b", 1)};
  const std::string page = ReplayPageHtml({"A & <B>", "<b>A</b> & B", "</pre><script>x</script>\n"}, frames,
                                          {{1, "[Key \"c\": </p><b>]"}});
  EXPECT_NE(page.find("<title>A &amp; &lt;B&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("&lt;/pre&gt;&lt;script&gt;x&lt;/script&gt;\n</pre>"), std::string::npos);
  EXPECT_NE(page.find("<p>&lt;b&gt;A&lt;/b&gt; &amp; B</p>"), std::string::npos);
  EXPECT_NE(page.find("<p data-frame=\"1\">[Key &quot;c&quot;: &lt;/p&gt;&lt;b&gt;]</p>"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  // Only the page's own two scripts, each closed once.
  std::size_t closings = 0;
  for (std::size_t at = page.find("</script>"); at != std::string::npos; at = page.find("</script>", at + 1)) ++closings;
  EXPECT_EQ(closings, 2u);
  const std::vector<testing::PageScreen> waits = testing::WaitScreensOfPage(page);
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_EQ(waits[0][0], (testing::PageCell{"a", 14 + 16}));
  EXPECT_EQ(waits[0][2], (testing::PageCell{"&", 14 + 16}));
  EXPECT_EQ(waits[0][4], (testing::PageCell{"b", 14 + 16}));
  // What the frame before showed beyond is gone.
  for (int col = 5; col < kColumns; ++col) EXPECT_EQ(waits[0][col], (testing::PageCell{" ", 7})) << col;
}

// The page asks for nothing: everything it shows is in it, and the browser
// is told to fetch nothing else.
TEST(ReplayPage, HoldsAllItShows) {
  const std::string page = ReplayPageHtml({"A vs B", "A wins", "x\n"}, {FrameShowing("x", 1)}, {});
  EXPECT_NE(page.find("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "), std::string::npos);
  for (const char* outside : {"://", "src=", "href=", "url(", "@import", "fetch(", "XMLHttpRequest"}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
  EXPECT_NE(page.find("<pre id=\"screen\""), std::string::npos);
}

}  // namespace
}  // namespace pugnora
