// The bridge's side of the exchange with pugnora.com: requests taken once
// and in order, answers written whole, the card chosen among its case
// variants, other formats refused.
#include "bridge/bridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "host_on_disk.h"
#include "os/file_platform.h"
#include "replay/recorded_run.h"

namespace pugnora {
namespace {

using testing::HostFolder;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string RequestText(const std::string& id) { return "pugnora-bridge 2\r\nrequest " + id + "\r\n"; }

// A bridge whose bouts only count and whose lines are kept.
struct RecordingSide {
  std::vector<std::string> said;
  int fights = 0;
  std::function<void()> duringBout = [] {};
  BoutOutcome outcome{true, ""};

  BridgeSide Side() {
    return {[] { return false; },
            [this] {
              ++fights;
              duringBout();
              return outcome;
            },
            [this](const std::string& line) { said.push_back(line); }};
  }
};

class BridgeFolder : public ::testing::Test {
 protected:
  std::string Folder() const { return host.Plugin().string() + "/"; }
  fs::path Path(const std::string& name) const { return host.Plugin() / name; }
  void Request(const std::string& id) { WriteBytes(Path(kRequestFile), RequestText(id)); }
  std::string Answer() const { return ReadBytes(Path(kAnswerFile)); }
  // The names in the folder other than the host's installation.
  std::vector<std::string> Names() const { return testing::NamesIn(host.Plugin()); }

  HostFolder host;
  RecordingSide recording;
};

TEST_F(BridgeFolder, OnTheDosScreenTheBoutIsAnsweredScreenWhileItRunsAfterTheLastOnesFilesAreGone) {
  WriteBytes(Path("PUGNORA.SCR"), "a frame of a stub that was stopped");
  WriteBytes(Path("PUGK0000.KEY"), "x");
  Request("0000000C");
  std::string answerDuringBout;
  std::vector<std::string> namesDuringBout;
  recording.duringBout = [&] {
    answerDuringBout = Answer();
    namesDuringBout = Names();
  };
  BridgeSide side = recording.Side();
  side.dosScreen = true;
  ASSERT_TRUE(ServeNextRequest(Folder(), side));
  EXPECT_EQ(answerDuringBout, "pugnora-bridge 2\r\nbout 0000000C screen\r\n");
  EXPECT_EQ(namesDuringBout, (std::vector<std::string>{"PUGNORA.ANS", "card.cnf"}));
  EXPECT_EQ(Answer(), "pugnora-bridge 2\r\nbout 0000000C ok\r\n");
}

TEST_F(BridgeFolder, ARequestMadeWhileABoutRunsIsServedAfterItsAnswer) {
  Request("0000000A");
  recording.duringBout = [this] {
    if (recording.fights == 1) Request("0000000B");
  };
  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 1);
  EXPECT_EQ(Answer(), "pugnora-bridge 2\r\nbout 0000000A ok\r\n");
  EXPECT_EQ(ReadBytes(Path(kRequestFile)), RequestText("0000000B"));

  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 2);
  EXPECT_EQ(Answer(), "pugnora-bridge 2\r\nbout 0000000B ok\r\n");
  EXPECT_FALSE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{kAnswerFile, "card.cnf"}));
}

TEST_F(BridgeFolder, TheBridgeServesUntilThePersonQuits) {
  Request("00000001");
  int looks = 0;
  BridgeSide side = recording.Side();
  side.wait = [&] {
    if (++looks == 2) Request("00000002");
    return looks < 3;
  };
  RunBridge(Folder(), side);
  EXPECT_EQ(recording.fights, 2);
  EXPECT_EQ(looks, 3);
  EXPECT_EQ(Answer(), "pugnora-bridge 2\r\nbout 00000002 ok\r\n");
}

TEST_F(BridgeFolder, AFailedBoutIsAnsweredWithItsCauseOnOneLine) {
  Request("0000ABCD");
  recording.outcome = {false, "plgcvrs.dat: version 1\nis too old"};
  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(Answer(), "pugnora-bridge 2\r\nbout 0000ABCD failed\r\nplgcvrs.dat: version 1 is too old\r\n");
  EXPECT_EQ(recording.said.back(), "bout 0000ABCD: failed: plgcvrs.dat: version 1\nis too old");
}

TEST_F(BridgeFolder, AnAnswerLeftByABoutGivenUpIsRemovedWhenTheNextRequestIsTaken) {
  WriteBytes(Path("pugnora.ans"), "pugnora-bridge 2\r\nbout 00000001 ok\r\n");
  Request("00000002");
  std::vector<std::string> answersDuringBout = {"none"};
  recording.duringBout = [&] { answersDuringBout = EntriesNamedIgnoringCase(Folder(), kAnswerFile); };
  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(answersDuringBout, std::vector<std::string>{});
  EXPECT_EQ(Names(), (std::vector<std::string>{kAnswerFile, "card.cnf"}));
}

TEST_F(BridgeFolder, ARequestOfAnotherFormatIsRefusedInTheBridgesOwnFormat) {
  WriteBytes(Path(kRequestFile), "pugnora-bridge 3\r\nrequest 00000001 screen\r\n");
  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 0);
  EXPECT_EQ(Answer(),
            "pugnora-bridge 2\r\nbout - failed\r\nrefused a request of another format, 'pugnora-bridge 3': this "
            "bridge speaks pugnora-bridge 2; use the pugnora.com of this pugnora\r\n");
}

struct RequestCase {
  const char* text;
  const char* id;       // empty when refused
  const char* refusal;  // the start of the refusal
};

TEST(BridgeRequest, IsReadOnlyInItsOwnFormat) {
  const RequestCase cases[] = {
      {"pugnora-bridge 2\r\nrequest 0002A16F\r\n", "0002A16F", ""},
      {"pugnora-bridge 2\nrequest 00000000", "00000000", ""},
      {"", "", "a request of another format, '': "},
      {"pugnora-bridge 20\r\nrequest 00000000\r\n", "", "a request of another format, 'pugnora-bridge 20': "},
      {"PUGNORA-BRIDGE 1\r\nrequest 00000000\r\n", "", "a request of another format"},
      {"pugnora-bridge 2 with a very long tail of words beyond\r\n", "",
       "a request of another format, 'pugnora-bridge 2 with a very long tail o...': "},
      {"pugnora-bridge 2\r\n", "", "not a request of pugnora.com: ''"},
      {"pugnora-bridge 2\r\nrequest 0002a16f\r\n", "", "not a request of pugnora.com: 'request 0002a16f'"},
      {"pugnora-bridge 2\r\nrequest 0002A16\r\n", "", "not a request of pugnora.com"},
      {"pugnora-bridge 2\r\nrequest 0002A16F0\r\n", "", "not a request of pugnora.com"},
      {"pugnora-bridge 2\r\nrequest\x01\r\n", "", "not a request of pugnora.com: 'request\\x01'"},
  };
  for (const RequestCase& c : cases) {
    const Request request = ReadRequest(c.text);
    EXPECT_EQ(request.id, c.id) << c.text;
    EXPECT_TRUE(request.refusal.starts_with(c.refusal)) << c.text << " -> " << request.refusal;
    EXPECT_EQ(request.refusal.empty(), std::string(c.refusal).empty()) << c.text;
  }
}

TEST(BridgeFolderName, IsTheOneThePlatformTakes) {
  EXPECT_EQ(PluginFolder(""), "");
  EXPECT_EQ(PluginFolder("."), "");
  EXPECT_EQ(PluginFolder("zeb/pugnora"), "zeb/pugnora/");
  EXPECT_EQ(PluginFolder("/zeb/pugnora/"), "/zeb/pugnora/");
}

void WrittenAt(const fs::path& path, int secondsAgo) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

TEST_F(BridgeFolder, TheCardWrittenLastIsFoughtAndTheStaleOneRemoved) {
  const std::string hostCard = host.CardBytes();
  fs::rename(Path("card.cnf"), Path("CARD.CNF"));
  WriteBytes(Path("card.cnf"), "stale");
  WrittenAt(Path("card.cnf"), 60);
  Request("00000001");
  std::string cardDuringBout;
  recording.duringBout = [&] { cardDuringBout = ReadBytes(Path("CARD.CNF")); };
  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 1);
  EXPECT_EQ(cardDuringBout, hostCard);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CARD.CNF", kAnswerFile}));
  EXPECT_EQ(recording.said.front(), "took CARD.CNF, the card written last, and removed the older card.cnf");
}

TEST_F(BridgeFolder, CardsWrittenAtTheSameTimeAreRefusedAndKept) {
  WriteBytes(Path("Card.Cnf"), "another");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(Path("card.cnf"), now);
  fs::last_write_time(Path("Card.Cnf"), now);
  Request("00000001");
  ASSERT_TRUE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 0);
  const std::string answer = Answer();
  EXPECT_TRUE(answer.starts_with(
      "pugnora-bridge 2\r\nbout 00000001 failed\r\nseveral cards written at the same time ("))
      << answer;
  EXPECT_EQ(Names(), (std::vector<std::string>{"Card.Cnf", kAnswerFile, "card.cnf"}));
}

TEST_F(BridgeFolder, ARequestWithdrawnBeforeItIsTakenIsNotFought) {
  EXPECT_FALSE(ServeNextRequest(Folder(), recording.Side()));
  EXPECT_EQ(recording.fights, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"card.cnf"}));
}

// The bridge's folder is the run's: a run given the folder leaves what a
// run started in it leaves.
TEST_F(BridgeFolder, ARunGivenTheFolderIsTheRunStartedInIt) {
  std::ostringstream given;
  std::string cause;
  std::vector<std::string> notes;
  ASSERT_EQ(RunWithoutTerminal(5, false, given, cause, notes, Folder()), 0) << cause;
  std::map<std::string, std::string> fromAfar;
  for (const char* name : {"plugin.res", "plugin.win", "plugin.inj", "pugnora.replay"}) {
    fromAfar[name] = ReadBytes(Path(name));
  }
  const fs::path here = fs::current_path();
  fs::current_path(host.Plugin());
  std::ostringstream started;
  const int status = RunWithoutTerminal(5, false, started, cause, notes);
  fs::current_path(here);
  ASSERT_EQ(status, 0) << cause;
  EXPECT_EQ(given.str(), started.str());
  for (const auto& [name, bytes] : fromAfar) EXPECT_EQ(ReadBytes(Path(name)), bytes) << name;
}

}  // namespace
}  // namespace pugnora
