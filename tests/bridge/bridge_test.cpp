// The bridge's side of the exchange with pugnora.com: requests taken once
// and in order, each answered, whatever lies under its name; the bout not
// fought for a pugnora.com that is gone, and fought again for one that
// waits when the bridge that took it is gone; no plugin.win after a bout
// that failed; the card chosen among its case variants; the folder listed
// only when it changed.
#include "bridge/bridge.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "host_on_disk.h"
#include "os/file_platform.h"
#include "replay/recorded_run.h"
#include "replay/unattended.h"
#include "test_platform.h"

namespace pugnora {
namespace {

using testing::ExpectProgramEnd;
using testing::HostFolder;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string RequestText(const std::string& id) { return "pugnora-bridge 3\r\nrequest " + id + "\r\n"; }
std::string OkAnswer(const std::string& id) { return "pugnora-bridge 3\r\nbout " + id + " ok\r\n"; }

void WrittenAt(const fs::path& path, int secondsAgo) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

// A bridge whose bouts only count and whose lines are kept.
struct RecordingSide {
  std::vector<std::string> said;
  int fights = 0;
  std::function<void(BoutWatch&)> duringBout = [](BoutWatch&) {};
  BoutOutcome outcome{true, ""};
  BridgeSide side;

  RecordingSide() {
    side.wait = [] { return false; };
    side.fight = [this](BoutWatch& watch) {
      ++fights;
      duringBout(watch);
      return outcome;
    };
    side.say = [this](const std::string& line) { said.push_back(line); };
  }
};

class BridgeFolder : public ::testing::Test {
 protected:
  std::string Folder() const { return host.Plugin().string() + "/"; }
  fs::path Path(const std::string& name) const { return host.Plugin() / name; }
  // A pugnora.com that asks for bout `id` and lives.
  void Stub(const std::string& id) {
    WriteBytes(Path(kStubLifeFile), StubSignText(id, 1));
    WriteBytes(Path(kRequestFile), RequestText(id));
  }
  std::string Answer() const { return ReadBytes(Path(kAnswerFile)); }
  // The names in the folder other than the host's installation.
  std::vector<std::string> Names() const { return testing::NamesIn(host.Plugin()); }
  std::optional<std::string> ServeNext() { return RequestServer(Folder(), recording.side).ServeNext(); }

  HostFolder host;
  RecordingSide recording;
};

TEST_F(BridgeFolder, OnTheDosScreenTheBoutIsAnsweredScreenWhileItRunsAfterTheLastOnesFilesAreGone) {
  WriteBytes(Path("PUGNORA.SCR"), "a frame of a stub that was stopped");
  WriteBytes(Path("PUGK0000.KEY"), "x");
  Stub("0000000C");
  std::string answerDuringBout;
  std::vector<std::string> namesDuringBout;
  recording.duringBout = [&](BoutWatch&) {
    answerDuringBout = Answer();
    namesDuringBout = Names();
  };
  recording.side.dosScreen = true;
  ASSERT_TRUE(ServeNext());
  EXPECT_TRUE(answerDuringBout.starts_with("pugnora-bridge 3\r\nbout 0000000C screen ")) << answerDuringBout;
  EXPECT_EQ(namesDuringBout, (std::vector<std::string>{"PUGNORA.ANS", "PUGNORA.LIV", "PUGNORA.TKN", "card.cnf"}));
  EXPECT_EQ(Answer(), OkAnswer("0000000C"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"PUGNORA.ANS", "PUGNORA.LIV", "card.cnf"}));
}

TEST_F(BridgeFolder, ARequestMadeWhileABoutRunsIsServedAfterItsAnswer) {
  Stub("0000000A");
  recording.duringBout = [this](BoutWatch&) {
    if (recording.fights == 1) Stub("0000000B");
  };
  ASSERT_EQ(ServeNext(), "bout 0000000A: results complete");
  EXPECT_EQ(recording.fights, 1);
  EXPECT_EQ(Answer(), OkAnswer("0000000A"));
  EXPECT_EQ(ReadBytes(Path(kRequestFile)), RequestText("0000000B"));

  ASSERT_TRUE(ServeNext());
  EXPECT_EQ(recording.fights, 2);
  EXPECT_EQ(Answer(), OkAnswer("0000000B"));
  EXPECT_FALSE(ServeNext());
  EXPECT_EQ(recording.fights, 2);
}

TEST_F(BridgeFolder, TheBridgeServesUntilThePersonQuitsAndKeepsEachBoutsLine) {
  Stub("00000001");
  int looks = 0;
  recording.side.wait = [&] {
    if (++looks == 2) Stub("00000002");
    return looks < 3;
  };
  std::vector<std::string> served;
  RunBridge(Folder(), recording.side, served);
  EXPECT_EQ(recording.fights, 2);
  EXPECT_EQ(looks, 3);
  EXPECT_EQ(served, (std::vector<std::string>{"bout 00000001: results complete", "bout 00000002: results complete"}));
}

TEST_F(BridgeFolder, ABridgeAskedToStopServesNoFurtherRequest) {
  Stub("00000001");
  bool stop = false;
  recording.side.stopping = [&] { return stop; };
  recording.duringBout = [&](BoutWatch&) {
    stop = true;
    Stub("00000002");
  };
  recording.side.wait = [] { return true; };
  std::vector<std::string> served;
  RunBridge(Folder(), recording.side, served);
  EXPECT_EQ(served, std::vector<std::string>{"bout 00000001: results complete"});
  EXPECT_EQ(ReadBytes(Path(kRequestFile)), RequestText("00000002"));
}

// The bout's line names the fighters and the result; the answer's cause is
// one line, its paths as DOS knows them, from the plugin folder on.
TEST_F(BridgeFolder, EachBoutsLineSaysHowItEnded) {
  Stub("0000ABCD");
  recording.duringBout = [this](BoutWatch&) {
    WriteBytes(Path("plugin.res"), "Rex defeats Max on points.\r\nRex is hurt.\r\n");
  };
  EXPECT_EQ(ServeNext(), "bout 0000ABCD: results complete: Rex defeats Max on points.");

  Stub("0000ABCE");
  recording.outcome = {false, Folder() + "../data/plgcvrs.dat: version 1\nis too old"};
  EXPECT_EQ(ServeNext(), "bout 0000ABCE: failed: " + Folder() + "../data/plgcvrs.dat: version 1\nis too old");
  EXPECT_EQ(Answer(), "pugnora-bridge 3\r\nbout 0000ABCE failed\r\n../data/plgcvrs.dat: version 1\\x0Ais too old\r\n");
}

// Every bout that fails leaves no plugin.win, nor the other files of the
// bout before it: refused before its run began, or failed in it.
TEST_F(BridgeFolder, ABoutThatFailsLeavesNoResultOfAnEarlierBout) {
  const auto plantEarlierResults = [this] {
    for (const char* name : {"plugin.win", "PLUGIN.RES", "plugin.inj", "pugnora.replay"}) WriteBytes(Path(name), "x");
  };
  const struct {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"a failed bout", [this] { recording.outcome = {false, "the card is damaged"}; }},
      {"cards written at the same time",
       [this] {
         WriteBytes(Path("CARD.CNF"), host.CardBytes());
         const auto now = fs::file_time_type::clock::now();
         fs::last_write_time(Path("card.cnf"), now);
         fs::last_write_time(Path("CARD.CNF"), now);
       }},
      {"a request of another format", [this] { WriteBytes(Path(kRequestFile), "pugnora-bridge 2\r\nrequest 00000001\r\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recording.outcome = {true, ""};
    plantEarlierResults();
    Stub("00000001");
    c.arrange();
    ASSERT_TRUE(ServeNext());
    EXPECT_TRUE(Answer().starts_with("pugnora-bridge 3\r\nbout ")) << Answer();
    EXPECT_NE(Answer().find(" failed\r\n"), std::string::npos) << Answer();
    for (const char* name : {"plugin.win", "PLUGIN.RES", "plugin.inj", "pugnora.replay"}) {
      EXPECT_FALSE(fs::exists(Path(name))) << name;
    }
    fs::remove(Path("CARD.CNF"));
  }
}

// Another run in the folder holds its files: a failure of the bridge's
// bout beside it leaves them alone.
TEST_F(BridgeFolder, AFailedBoutLeavesTheFilesOfARunThatHoldsTheFolder) {
  WriteBytes(Path("plugin.win"), "the other run's");
  Stub("00000001");
  recording.outcome = {false, "another run of pugnora holds the folder"};
  recording.duringBout = [this](BoutWatch&) {};
  Bout bout;
  UnattendedFilePlatform other(bout, 0, false, Folder());
  other.LockFolder();
  ASSERT_TRUE(ServeNext());
  EXPECT_EQ(ReadBytes(Path("plugin.win")), "the other run's");
}

TEST_F(BridgeFolder, AnAnswerLeftByABoutGivenUpIsRemovedWhenTheNextRequestIsTaken) {
  WriteBytes(Path("pugnora.ans"), OkAnswer("00000001"));
  Stub("00000002");
  std::vector<std::string> answersDuringBout = {"none"};
  recording.duringBout = [&](BoutWatch&) { answersDuringBout = EntriesNamedIgnoringCase(Folder(), kAnswerFile); };
  ASSERT_TRUE(ServeNext());
  EXPECT_EQ(answersDuringBout, std::vector<std::string>{kAnswerFile});  // the bridge's own, that it serves
  EXPECT_EQ(Names(), (std::vector<std::string>{kAnswerFile, kStubLifeFile, "card.cnf"}));
}

// Whatever lies under the request's name is answered, in the bridge's own
// format, and the bridge goes on; nothing of it is quoted but the first
// bytes of a regular file, and no link is read through.
TEST_F(BridgeFolder, EveryRequestIsAnsweredWhateverLiesUnderItsName) {
  WriteBytes(host.Root() / "secret", "pugnora-bridge 3\r\nrequest 5EC12E70\r\n");
  const struct {
    const char* name;
    std::function<void()> plant;
    std::string cause;  // as the answer gives it, one line of the DOS screen
  } cases[] = {
      {"another format", [this] { WriteBytes(Path(kRequestFile), "pugnora-bridge 2\r\nrequest 00000001\r\n"); },
       "refused a request of another format, 'pugnora-bridge 2': this bridge speaks ..."},
      {"too large", [this] { WriteBytes(Path(kRequestFile), std::string(5000, 'x')); },
       "refused PUGNORA.REQ: larger than a bout's request may be (4096 bytes)"},
      {"a FIFO", [this] { ASSERT_EQ(mkfifo(Path(kRequestFile).c_str(), 0600), 0); },
       "refused PUGNORA.REQ: not a regular file"},
      {"a link", [this] { fs::create_symlink(host.Root() / "secret", Path(kRequestFile)); },
       "refused PUGNORA.REQ: a symbolic link, not read through"},
      {"in another case", [this] { WriteBytes(Path("pugnora.req"), "pugnora-bridge 3\r\nrequest x\r\n"); },
       "refused not a request of pugnora.com: 'request x'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    ASSERT_TRUE(ServeNext());
    EXPECT_EQ(Answer(), "pugnora-bridge 3\r\nbout - failed\r\n" + c.cause + "\r\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{kAnswerFile, "card.cnf"}));
    EXPECT_EQ(ReadBytes(host.Root() / "secret"), "pugnora-bridge 3\r\nrequest 5EC12E70\r\n");
  }
  EXPECT_EQ(recording.fights, 0);
}

TEST_F(BridgeFolder, AFolderThatCannotBeUsedEndsTheBridgeWithTheCause) {
  fs::create_directory(Path(kRequestFile));
  EXPECT_EQ(ExpectProgramEnd([&] { ServeNext(); }).cause,
            Folder() + "PUGNORA.REQ: a folder, not a request: remove it");
  fs::remove(Path(kRequestFile));
  fs::remove_all(host.Plugin());
  EXPECT_EQ(ExpectProgramEnd([&] { ServeNext(); }).cause, Folder() + ": No such file or directory");
}

// A request whose pugnora.com is gone (left by an earlier DOSBox session,
// or its sign of life of another request) is answered and removed unfought.
TEST_F(BridgeFolder, ARequestWhosePugnoraComIsGoneIsNotFought) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    std::string cause;
  } cases[] = {
      {"no sign", [this] { fs::remove(Path(kStubLifeFile)); },
       "its pugnora.com is gone: it left no sign of life"},
      {"an old sign", [this] { WrittenAt(Path(kStubLifeFile), 3600); },
       "its pugnora.com is gone: its last sign of life is 3600 seconds old"},
      {"another request's sign", [this] { WriteBytes(Path(kStubLifeFile), StubSignText("0000BEEF", 7)); },
       "its pugnora.com is gone: the one that waits asked as 0000BEEF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stub("0000DEAD");
    c.arrange();
    ASSERT_EQ(ServeNext(), "bout 0000DEAD: failed: " + c.cause);
    EXPECT_EQ(Answer(), "pugnora-bridge 3\r\nbout 0000DEAD failed\r\n" + c.cause + "\r\n");
    EXPECT_FALSE(fs::exists(Path(kTakenRequestFile)));
  }
  EXPECT_EQ(recording.fights, 0);
  Stub("0000A11E");
  ASSERT_EQ(ServeNext(), "bout 0000A11E: results complete");
  EXPECT_EQ(recording.fights, 1);
}

// A request that a bridge that is gone had taken: fought again while its
// pugnora.com waits, answered when it is gone too, and left alone while a
// bridge holds it.
TEST_F(BridgeFolder, ARequestTakenByABridgeThatIsGoneIsServedAgain) {
  Stub("00000070");
  fs::rename(Path(kRequestFile), Path(kTakenRequestFile));
  {
    HeldFile other;
    std::string cause;
    ASSERT_EQ(other.Take(Path(kTakenRequestFile).string(), kTakenRequestFile, cause), HeldFile::Taken::Held);
    EXPECT_FALSE(ServeNext());
    EXPECT_EQ(recording.fights, 0);
  }
  ASSERT_EQ(ServeNext(), "bout 00000070: results complete");
  EXPECT_EQ(recording.said.front(), "bout 00000070: taken again, its bridge gone, fought now");
  EXPECT_EQ(Answer(), OkAnswer("00000070"));
  EXPECT_FALSE(fs::exists(Path(kTakenRequestFile)));

  WriteBytes(Path(kTakenRequestFile), RequestText("00000071"));
  ASSERT_EQ(ServeNext(), "bout 00000071: failed: its pugnora.com is gone: the one that waits asked as 00000070");
  EXPECT_EQ(recording.fights, 1);
  EXPECT_FALSE(fs::exists(Path(kTakenRequestFile)));
}

TEST_F(BridgeFolder, TheCardWrittenLastIsFoughtAndTheStaleOneRemoved) {
  const std::string hostCard = host.CardBytes();
  fs::rename(Path("card.cnf"), Path("CARD.CNF"));
  WriteBytes(Path("card.cnf"), "stale");
  WrittenAt(Path("card.cnf"), 60);
  Stub("00000001");
  std::string cardDuringBout;
  recording.duringBout = [&](BoutWatch&) { cardDuringBout = ReadBytes(Path("CARD.CNF")); };
  ASSERT_TRUE(ServeNext());
  EXPECT_EQ(recording.fights, 1);
  EXPECT_EQ(cardDuringBout, hostCard);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CARD.CNF", kAnswerFile, kStubLifeFile}));
  EXPECT_EQ(recording.said.front(), "took CARD.CNF, the card written last, and removed the older card.cnf");
}

// Only regular files are cards to choose from: what else lies among the
// variants is left alone, the card too, and named.
TEST_F(BridgeFolder, CardsThatCannotBeChosenAmongAreRefusedAndKept) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    std::string refusal;
  } cases[] = {
      {"written at the same time",
       [this] {
         WriteBytes(Path("Card.Cnf"), "another");
         const auto now = fs::file_time_type::clock::now();
         fs::last_write_time(Path("card.cnf"), now);
         fs::last_write_time(Path("Card.Cnf"), now);
       },
       "cards written at the same time (NAMES): remove the stale ones"},
      {"a newer folder", [this] { fs::create_directory(Path("Card.Cnf")); },
       "Card.Cnf is a folder, not a card: remove it (cards NAMES)"},
      {"a dangling link", [this] { fs::create_symlink(host.Root() / "nothing", Path("Card.Cnf")); },
       "Card.Cnf is a link, not a card: remove it (cards NAMES)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WrittenAt(Path("card.cnf"), 60);
    c.arrange();
    std::string names;
    for (const std::string& name : EntriesNamedIgnoringCase(Folder(), "card.cnf")) {
      names += (names.empty() ? "" : ", ") + name;
    }
    std::string refusal = c.refusal;
    refusal.replace(refusal.find("NAMES"), 5, names);
    Stub("00000001");
    ASSERT_TRUE(ServeNext());
    EXPECT_EQ(recording.said.back(), "bout 00000001: failed: " + refusal);
    EXPECT_EQ(Answer(), "pugnora-bridge 3\r\nbout 00000001 failed\r\n" + refusal + "\r\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Card.Cnf", kAnswerFile, kStubLifeFile, "card.cnf"}));
    fs::remove(Path("Card.Cnf"));
  }
  EXPECT_EQ(recording.fights, 0);
}

TEST_F(BridgeFolder, ARequestWithdrawnBeforeItIsTakenIsNotFought) {
  EXPECT_FALSE(ServeNext());
  EXPECT_EQ(recording.fights, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"card.cnf"}));
}

// An idle bridge looks for its request every 30 ms: the folder is listed
// only when it changed, so that a folder of any size costs the same.
TEST_F(BridgeFolder, AnIdleBridgeListsTheFolderOnlyWhenItChanged) {
  for (int i = 0; i < 1000; ++i) WriteBytes(Path("file" + std::to_string(i)), "");
  int listings = 0;
  RequestFinder finder([&](const std::string& folder, const std::string& name) {
    ++listings;
    return EntriesNamedIgnoringCase(folder, name);
  });
  WrittenAt(host.Plugin(), 60);
  for (int look = 0; look < 100; ++look) EXPECT_EQ(finder.Find(Folder()), "");
  EXPECT_EQ(listings, 1);
  // A change of a moment ago may be followed by another in the same tick
  // of the folder's clock: it is listed at every look until it settles.
  WriteBytes(Path("pugnora.req"), RequestText("00000001"));
  EXPECT_EQ(finder.Find(Folder()), Folder() + "pugnora.req");
  fs::remove(Path("pugnora.req"));
  EXPECT_EQ(finder.Find(Folder()), "");
  EXPECT_EQ(finder.Find(Folder()), "");
  EXPECT_EQ(listings, 4);
  WrittenAt(host.Plugin(), 60);
  for (int look = 0; look < 100; ++look) EXPECT_EQ(finder.Find(Folder()), "");
  EXPECT_EQ(listings, 5);
  // Under its own name the request is found without a listing.
  Stub("00000002");
  EXPECT_EQ(finder.Find(Folder()), Folder() + kRequestFile);
  EXPECT_EQ(listings, 5);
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
