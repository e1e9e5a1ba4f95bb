/*
 * Builds small files in memory and reads them back through a HostReader, pinning how numbers, text
 * items and whole lines are cut from a file with CR LF line ends. One read position serves all
 * three kinds of read, so a case calls the item read first and then ReadTextLine to see what is
 * left. SeekTo moves that same position by byte offset. Bad offsets and reads past the end must
 * end the program with status 1 and a cause that names the file.
 */
#include "platform/host_reader.h"

#include "test_platform.h"

namespace pugnora {
namespace {

using testing::ExpectProgramEnd;
using testing::TestPlatform;

// Each case is one line of a file followed by the line "NEXT"; after the
// read, the rest of the file shows where the reader stopped.
struct NumberCase {
  const char* line;
  float value;
  const char* rest;
};

TEST(HostReader, NumberItems) {
  // A comma or a blank ends a number, and blanks before a comma go with it: "12  ,34" leaves "34".
  // Other text drops the rest of its line, so "12abc" gives 12 and the next read starts at "NEXT".
  const NumberCase cases[] = {
      {"12", 12, "NEXT"},
      {"   12   ", 12, "NEXT"},
      {"-3.25", -3.25f, "NEXT"},
      {"+7", 7, "NEXT"},
      {".5", 0.5f, "NEXT"},
      {"", 0, "NEXT"},
      {"   ", 0, "NEXT"},
      {"abc", 0, "NEXT"},
      {"12abc", 12, "NEXT"},
      {"12,34", 12, "34"},
      {"12  ,34", 12, "34"},
      {"12 34", 12, "34"},
      {",34", 0, "34"},
  };
  for (const NumberCase& c : cases) {
    TestPlatform p;
    HostReader file(p, "card.cnf", std::string(c.line) + "\r\nNEXT\r\n");
    EXPECT_FLOAT_EQ(file.ReadNumberItem(), c.value) << '"' << c.line << '"';
    EXPECT_EQ(file.ReadTextLine(), c.rest) << '"' << c.line << '"';
  }
}

TEST(HostReader, IndexNumbersOnePerLineOrSeveralToALine) {
  TestPlatform p;
  // The empty line counts as an item and gives the 0 between 40 and 50.
  HostReader file(p, "moves.idx", "10, 20 30\r\n40\r\n\r\n50,");
  for (float expected : {10.0f, 20.0f, 30.0f, 40.0f, 0.0f, 50.0f}) EXPECT_FLOAT_EQ(file.ReadNumberItem(), expected);
}

struct TextItemCase {
  const char* line;
  const char* item;
  const char* rest;
};

TEST(HostReader, TextItems) {
  // Unquoted text loses its leading blanks but keeps its trailing ones, and only a comma ends it.
  // Quotes let an item hold a comma.
  const TextItemCase cases[] = {
      {"Ref Reilly", "Ref Reilly", "NEXT"},
      {"   Ref Reilly  ", "Ref Reilly  ", "NEXT"},
      {"Ref, Reilly", "Ref", " Reilly"},
      {"\"Ref, Reilly\"", "Ref, Reilly", "NEXT"},
      {"\"Ref\"  ,x", "Ref", "x"},
      {"", "", "NEXT"},
      {",x", "", "x"},
  };
  for (const TextItemCase& c : cases) {
    TestPlatform p;
    HostReader file(p, "card.cnf", std::string(c.line) + "\r\nNEXT\r\n");
    EXPECT_EQ(file.ReadTextItem(), c.item) << '"' << c.line << '"';
    EXPECT_EQ(file.ReadTextLine(), c.rest) << '"' << c.line << '"';
  }
}

TEST(HostReader, TextLinesKeepEverything) {
  const char* lines[] = {"  a, \"b\" , c  ", "", "@@"};
  for (const char* line : lines) {
    TestPlatform p;
    HostReader file(p, "card.cnf", std::string(line) + "\r\nNEXT\r\n");
    EXPECT_EQ(file.ReadTextLine(), line);
    EXPECT_EQ(file.ReadTextLine(), "NEXT");
  }
}

TEST(HostReader, ALastLineWithoutLineEndIsRead) {
  TestPlatform p;
  HostReader file(p, "card.cnf", "one\r\n42");
  EXPECT_EQ(file.ReadTextLine(), "one");
  EXPECT_FLOAT_EQ(file.ReadNumberItem(), 42);
}

TEST(HostReader, PositioningMidLineGivesTheRestOfTheLine) {
  TestPlatform p;
  HostReader file(p, "wrestlrs.dat", "abcdef\r\nxyz\r\n");
  file.SeekTo(3);
  EXPECT_EQ(file.ReadTextLine(), "def");
  EXPECT_EQ(file.ReadTextLine(), "xyz");
  // Offsets count from 0 and include line ends: six letters plus CR LF put "xyz" at 8.
  file.SeekTo(8);
  EXPECT_EQ(file.ReadTextLine(), "xyz");
  file.SeekTo(0);
  EXPECT_EQ(file.ReadTextLine(), "abcdef");
}

TEST(HostReader, BadPositionsFail) {
  // 13 is the file's length, one past its last byte at 12, so even the end itself is refused.
  for (float offset : {13.0f, 100.0f, -1.0f, 2.5f}) {
    TestPlatform p;
    HostReader file(p, "wrestlrs.dat", "abcdef\r\nxyz\r\n");  // 13 bytes
    auto end = ExpectProgramEnd([&] { file.SeekTo(offset); });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.cause.find("wrestlrs.dat"), std::string::npos) << end.cause;
  }
}

TEST(HostReader, ReadingPastTheEndFailsNamingFileAndLine) {
  enum Read { kLine, kNumber, kItem };
  for (Read read : {kLine, kNumber, kItem}) {
    TestPlatform p;
    HostReader file(p, "card.cnf", "one\r\ntwo\r\n");
    file.ReadTextLine();
    file.ReadTextLine();
    // The final CR LF opens no empty third line, so any kind of read fails here.
    auto end = ExpectProgramEnd([&] {
      if (read == kLine) file.ReadTextLine();
      if (read == kNumber) file.ReadNumberItem();
      if (read == kItem) file.ReadTextItem();
    });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.cause.find("card.cnf"), std::string::npos) << end.cause;
    EXPECT_NE(end.cause.find("line 3"), std::string::npos) << end.cause;
  }
}

}  // namespace
}  // namespace pugnora
