// pugnora.com's screen and keyboard as the bridge sees them: frames laid
// out as video memory, written whole and only when the screen changed, in
// order of generation; keys taken from the key files in order, each once.
#include "bridge/dos_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host_on_disk.h"

namespace pugnora {
namespace {

using testing::HostFolder;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

// The generation sits in the first four bytes, lowest byte first. Going from byte 3 down to byte 0
// shifts the highest in first, so 04 03 02 01 gives 0x01020304. The cast keeps a byte of 0x80 or
// more from widening to a negative number. The frame must hold those four bytes.
std::uint32_t GenerationOf(const std::string& frame) {
  std::uint32_t generation = 0;
  for (int i = 3; i >= 0; --i) generation = generation << 8 | static_cast<std::uint8_t>(frame[i]);
  return generation;
}

// GoogleTest makes a new fixture for each test, so the numbering of key files starts afresh. The
// folder already holds card.cnf, which is why the expected listings name it.
class DosScreenFolder : public ::testing::Test {
 protected:
  std::string Folder() const { return host.Plugin().string() + "/"; }
  fs::path Path(const std::string& name) const { return host.Plugin() / name; }
  std::string Frame() const { return ReadBytes(Path(kFrameFile)); }
  std::vector<std::string> Names() const { return testing::NamesIn(host.Plugin()); }
  // Takes keys until Next returns an empty string. That means either no key or a failure, so the
  // cause is checked afterwards to tell them apart. A special key starting with a zero byte is not
  // empty, as std::string goes by length.
  std::vector<std::string> AllKeys(KeyReader& reader) {
    std::vector<std::string> keys;
    std::string cause;
    for (std::string key; !(key = reader.Next(cause)).empty();) keys.push_back(key);
    EXPECT_EQ(cause, "");
    return keys;
  }

  HostFolder host;
};

TEST(FrameBytes, LaysTheScreenOutAsVideoMemoryWithTheCursorAfterIt) {
  TextScreen screen;
  screen.SetColor(14, 1);
  screen.Locate(2, 3);
  screen.Write("\xDB");
  screen.Locate(25, 80);
  const std::string frame = FrameBytes(screen, 0x01020304);
  ASSERT_EQ(frame.size(), kFrameBytes);
  EXPECT_EQ(GenerationOf(frame), 0x01020304u);
  // Locate counts from 1 and the frame from 0, so row 2, column 3 is cell 80 + 2 = 82. At two
  // bytes a cell, after the four of the generation, it starts at byte 168.
  const std::size_t cell = 4 + 2 * (80 + 2);
  EXPECT_EQ(static_cast<std::uint8_t>(frame[cell]), 0xDB);
  // Background 1 in the high four bits, foreground 14 in the low: 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(static_cast<std::uint8_t>(frame[cell + 1]), 0x1E);
  EXPECT_EQ(frame[4], ' ');
  EXPECT_EQ(frame[5], 0x07);
  // The cursor is stored as row, then column, from 0, so Locate(25, 80) gives 24 and 79.
  EXPECT_EQ(frame[4 + kFrameCellBytes], 24);
  EXPECT_EQ(frame[4 + kFrameCellBytes + 1], 79);
}

TEST_F(DosScreenFolder, WritesAFrameOnlyWhenTheScreenChangedAndCountsGenerations) {
  TextScreen screen;
  FrameWriter frames(Folder());
  ASSERT_EQ(frames.Show(screen), "");
  EXPECT_EQ(GenerationOf(Frame()), 1u);
  ASSERT_EQ(frames.Show(screen), "");
  EXPECT_EQ(GenerationOf(Frame()), 1u) << "an unchanged screen is not sent again";
  screen.Write("Round 1");
  ASSERT_EQ(frames.Show(screen), "");
  EXPECT_EQ(Frame(), FrameBytes(screen, 2));
  screen.Locate(3, 1);
  ASSERT_EQ(frames.Show(screen), "");
  EXPECT_EQ(GenerationOf(Frame()), 3u) << "a moved cursor is a new frame";
  EXPECT_EQ(frames.Generation(), 3u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"PUGNORA.SCR", "card.cnf"})) << "no half frame is left";
}

TEST_F(DosScreenFolder, AFrameThatCannotBeWrittenSaysWhyAndIsSentAgain) {
  TextScreen screen;
  FrameWriter frames(Folder());
  // The frame is made under PUGNORA.SCN, then takes its name.
  fs::create_directory(Path("PUGNORA.SCN"));
  EXPECT_EQ(frames.Show(screen), "PUGNORA.SCN: Is a directory");
  fs::remove(Path("PUGNORA.SCN"));
  fs::create_directory(Path(kFrameFile));
  // Here the frame can be written but cannot take its name, since a file does not replace a
  // directory.
  EXPECT_EQ(frames.Show(screen), "PUGNORA.SCR: Is a directory");
  fs::remove(Path(kFrameFile));
  ASSERT_EQ(frames.Show(screen), "");
  // Neither failed attempt used up a generation or marked the screen as sent, so the same screen
  // still goes out, as number 1.
  EXPECT_EQ(GenerationOf(Frame()), 1u);
}

TEST(KeysOf, SplitsCharactersAndSpecialKeys) {
  using Keys = std::vector<std::string>;
  EXPECT_EQ(KeysOf("f\r\x1b"), (Keys{"f", "\r", "\x1b"}));
  // The length is given because a C string would end at the first zero byte. A zero byte and the
  // byte after it make one key, so these six bytes are four keys.
  EXPECT_EQ(KeysOf(std::string("a\0H\0Pb", 6)), (Keys{"a", std::string("\0H", 2), std::string("\0P", 2), "b"}));
  // A zero byte with nothing after it is dropped.
  EXPECT_EQ(KeysOf(std::string("c\0", 2)), (Keys{"c"}));
  EXPECT_EQ(KeysOf(""), Keys{});
}

TEST_F(DosScreenFolder, TakesKeysInOrderAndOnceWhenTwoFilesArriveBetweenLooks) {
  KeyReader reader(Folder());
  EXPECT_EQ(AllKeys(reader), std::vector<std::string>{});
  WriteBytes(Path("PUGK0000.KEY"), "ab");
  WriteBytes(Path("PUGK0001.KEY"), "c");
  EXPECT_EQ(AllKeys(reader), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Names(), std::vector<std::string>{"card.cnf"}) << "taken key files are removed";
  // The next file in sequence first: a later one waits for it.
  WriteBytes(Path("PUGK0003.KEY"), "e");
  // A look that finds nothing does not move the reader on: it still waits for 0002.
  EXPECT_EQ(AllKeys(reader), std::vector<std::string>{});
  WriteBytes(Path("PUGK0002.KEY"), "d");
  EXPECT_EQ(AllKeys(reader), (std::vector<std::string>{"d", "e"}));
  EXPECT_EQ(AllKeys(reader), std::vector<std::string>{});
}

TEST_F(DosScreenFolder, AKeyFileThatCannotBeReadSaysWhyAndTheNextOneIsStillTaken) {
  KeyReader reader(Folder());
  fs::create_directory(Path("PUGK0000.KEY"));
  WriteBytes(Path("PUGK0001.KEY"), "q");
  std::string cause;
  EXPECT_EQ(reader.Next(cause), "");
  EXPECT_NE(cause.find("PUGK0000.KEY"), std::string::npos) << cause;
  // The failed file is passed over and reported once, as AllKeys also expects an empty cause.
  EXPECT_EQ(AllKeys(reader), std::vector<std::string>{"q"});
}

// A link planted as a key file would make the bout read any file the
// bridge's user may read, its bytes as keys: it is not read through.
TEST_F(DosScreenFolder, AKeyFilePlantedAsALinkIsNotReadThrough) {
  WriteBytes(host.Root() / "secret", "xfffo");
  fs::create_symlink(host.Root() / "secret", Path("PUGK0000.KEY"));
  KeyReader reader(Folder());
  std::string cause;
  EXPECT_EQ(reader.Next(cause), "");
  EXPECT_EQ(cause, Folder() + "PUGK0000.KEY: a symbolic link, not read through");
  EXPECT_EQ(Names(), std::vector<std::string>{"card.cnf"});
  EXPECT_EQ(ReadBytes(host.Root() / "secret"), "xfffo");
}

TEST_F(DosScreenFolder, RemovesTheExchangeOfAStoppedStubAndNothingElse) {
  // PUGK01.KEY has two digits where key files have four, and PUGNORA.REQ is not part of the screen
  // exchange, so both must stay. The digits are hexadecimal, as 01AF shows.
  for (const char* name : {"PUGNORA.SCR", "PUGNORA.SCN", "PUGK0000.KEY", "PUGK01AF.KEY", "PUGK01.KEY", "PUGNORA.REQ"}) {
    WriteBytes(Path(name), "x");
  }
  EXPECT_EQ(RemoveScreenExchange(Folder()), "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"PUGK01.KEY", "PUGNORA.REQ", "card.cnf"}));
}

}  // namespace
}  // namespace pugnora
