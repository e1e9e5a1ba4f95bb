#include "page/page_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "page/replay_page.h"

namespace pugnora {
namespace {

// The build makes the script file a part of the program: byte for byte,
// and on lines of its own in the page.
TEST(PagePlayer, ThePageCarriesTheScriptFileByteForByte) {
  std::ifstream file(PUGNORA_PLAYER_SCRIPT_FILE, std::ios::binary);
  const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(script.empty());
  EXPECT_EQ(PlayerScript(), script);
  const std::string page = ReplayPageHtml({"A vs B", "", ""}, {}, {});
  EXPECT_NE(page.find("<script>\n" + script + "</script>\n</body>\n</html>\n"), std::string::npos);
}

}  // namespace
}  // namespace pugnora
