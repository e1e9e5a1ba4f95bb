// What the two sides of the bridge write each other: requests and signs of
// life read only in their own format, answers in it, their causes one
// printable line of the DOS screen.
#include "bridge/exchange.h"

#include <gtest/gtest.h>

#include <string>

namespace pugnora {
namespace {

struct RequestCase {
  const char* text;
  const char* id;       // empty when refused
  const char* refusal;  // the start of the refusal
};

TEST(BridgeRequest, IsReadOnlyInItsOwnFormat) {
  const RequestCase cases[] = {
      {"pugnora-bridge 3\r\nrequest 0002A16F\r\n", "0002A16F", ""},
      {"pugnora-bridge 3\nrequest 00000000", "00000000", ""},
      {"", "", "a request of another format, '': "},
      {"pugnora-bridge 2\r\nrequest 00000000\r\n", "", "a request of another format, 'pugnora-bridge 2': "},
      {"pugnora-bridge 30\r\nrequest 00000000\r\n", "", "a request of another format, 'pugnora-bridge 30': "},
      {"PUGNORA-BRIDGE 3\r\nrequest 00000000\r\n", "", "a request of another format"},
      {"pugnora-bridge 3 with a very long tail of words beyond\r\n", "",
       "a request of another format, 'pugnora-bridge 3 with a very long tail o...': "},
      {"pugnora-bridge 3\r\n", "", "not a request of pugnora.com: ''"},
      {"pugnora-bridge 3\r\nrequest 0002a16f\r\n", "", "not a request of pugnora.com: 'request 0002a16f'"},
      {"pugnora-bridge 3\r\nrequest 0002A16\r\n", "", "not a request of pugnora.com"},
      {"pugnora-bridge 3\r\nrequest 0002A16F0\r\n", "", "not a request of pugnora.com"},
      {"pugnora-bridge 3\r\nrequest\x01\r\n", "", "not a request of pugnora.com: 'request\\x01'"},
  };
  for (const RequestCase& c : cases) {
    const Request request = ReadRequest(c.text);
    EXPECT_EQ(request.id, c.id) << c.text;
    EXPECT_TRUE(request.refusal.starts_with(c.refusal)) << c.text << " -> " << request.refusal;
    EXPECT_EQ(request.refusal.empty(), std::string(c.refusal).empty()) << c.text;
  }
}

TEST(StubSign, IsReadOnlyWholeAndInItsOwnFormat) {
  const struct {
    std::string text;
    bool whole;
    const char* id;
  } cases[] = {
      {StubSignText("0000ABCD", 0x12345678), true, "0000ABCD"},
      {"pugnora-bridge 3\nstub 0000ABCD alive 00000000", true, "0000ABCD"},
      {"pugnora-bridge 3\r\nstub 0000ABCD alive 0000", false, ""},
      {"pugnora-bridge 3\r\nstub 0000ABCD alive", false, ""},
      {"pugnora-bridge 3\r\nstub 0000abcd alive 00000000\r\n", false, ""},
      {"pugnora-bridge 3\r\nstub 0000ABCD dead! 00000000\r\n", false, ""},
      {"pugnora-bridge 2\r\nstub 0000ABCD alive 00000000\r\n", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    const StubSign sign = ReadStubSign(c.text);
    EXPECT_EQ(sign.whole, c.whole) << c.text;
    EXPECT_EQ(sign.id, c.id) << c.text;
  }
  EXPECT_EQ(StubSignText("0000ABCD", 0xBEEF), "pugnora-bridge 3\r\nstub 0000ABCD alive 0000BEEF\r\n");
}

TEST(BridgeAnswer, SaysHowTheBoutEndedAndThatItIsServed) {
  EXPECT_EQ(AnswerText("0000ABCD", {true, ""}), "pugnora-bridge 3\r\nbout 0000ABCD ok\r\n");
  EXPECT_EQ(AnswerText("0000ABCD", {false, ""}), "pugnora-bridge 3\r\nbout 0000ABCD failed\r\nthe bout failed\r\n");
  EXPECT_EQ(AnswerText("", {false, "refused"}), "pugnora-bridge 3\r\nbout - failed\r\nrefused\r\n");
  EXPECT_EQ(ServingAnswerText("0000ABCD", false, 0x1F), "pugnora-bridge 3\r\nbout 0000ABCD taken 0000001F\r\n");
  EXPECT_EQ(ServingAnswerText("0000ABCD", true, 0xFFFFFFFF), "pugnora-bridge 3\r\nbout 0000ABCD screen FFFFFFFF\r\n");
}

// A card's line in a cause, crafted to clear ZEB's screen and paint on it
// through DOS's console driver, reaches the DOS screen as text.
TEST(BridgeAnswer, ACauseIsOnePrintableLineOfTheDosScreen) {
  const std::string painted = "card.cnf: the match settings line \"\x1b[2J\x1b[1;1HYOU LOST\r\n\" is damaged beyond repair";
  const std::string answer = AnswerText("0000ABCD", {false, painted});
  const std::string cause = answer.substr(answer.find("failed\r\n") + 8);
  EXPECT_EQ(cause, "card.cnf: the match settings line \"\\x1B[2J\\x1B[1;1HYOU LOST\\x0D\\x0A\" is dama...\r\n");
  EXPECT_EQ(cause.size(), kCauseMax + 2);
  EXPECT_EQ(cause.find('\x1b'), std::string::npos);
  // The PC's own glyphs, a fighter's accented name, are shown as they are.
  EXPECT_EQ(AnswerText("1", {false, "Jos\x82 is hurt"}), "pugnora-bridge 3\r\nbout 1 failed\r\nJos\x82 is hurt\r\n");
}

}  // namespace
}  // namespace pugnora
