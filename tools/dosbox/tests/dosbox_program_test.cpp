// DOSBox for Windows as pugnora-dosbox finds it and tells it what to run:
// the newest install of the first folder that has one, the configuration
// of its own version or else the one written last, the bridge's lines, and
// paths in the bytes DOSBox reads.
#include "dosbox_program.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "os/paths.h"
#include "windows/temporary_folder.h"

namespace pugnora::dosbox {
namespace {

namespace fs = std::filesystem;
using pugnora::testing::TemporaryFolder;

void Install(const TemporaryFolder& folder, const std::string& name) {
  fs::create_directories(folder.Path(name));
  folder.Write(name + "\\DOSBox.exe", "MZ");
}

TEST(DosboxProgram, TheNewestInstallOfTheFirstFolderThatHasOneIsFound) {
  TemporaryFolder empty;
  TemporaryFolder programs;
  TemporaryFolder later;
  Install(programs, "DOSBox-0.74-2");
  Install(programs, "DOSBox-0.74-3");
  Install(programs, "DOSBox-0.74");
  fs::create_directories(programs.Path("DOSBox-0.75"));  // left by an uninstaller, without its program
  Install(programs, "Games");
  Install(later, "DOSBox-0.80");
  EXPECT_EQ(FindDosbox({empty.Prefix(), programs.Prefix(), later.Prefix()}),
            programs.Prefix() + "DOSBox-0.74-3\\DOSBox.exe");
  EXPECT_EQ(FindDosbox({later.Prefix(), programs.Prefix()}), later.Prefix() + "DOSBox-0.80\\DOSBox.exe");
  EXPECT_EQ(FindDosbox({empty.Prefix()}), "");
}

TEST(DosboxProgram, ThePlayersConfigurationIsItsVersionsElseTheOneWrittenLast) {
  TemporaryFolder configurations;
  configurations.Write("dosbox-0.74-3.conf", "[cpu]\r\ncycles=fixed 12345\r\n");
  configurations.Write("dosbox-0.74-2.conf", "[cpu]\r\n");
  configurations.Write("notes.txt", "");
  fs::last_write_time(configurations.Path("dosbox-0.74-3.conf"), fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string folder = configurations.Prefix();
  EXPECT_EQ(UserConfiguration("C:\\Program Files (x86)\\DOSBox-0.74-3\\DOSBox.exe", folder),
            folder + "dosbox-0.74-3.conf");
  EXPECT_EQ(UserConfiguration("D:\\Tools\\DOSBox.exe", folder), folder + "dosbox-0.74-2.conf");
  EXPECT_EQ(UserConfiguration("C:\\Program Files\\DOSBox-0.73\\DOSBox.exe", folder), folder + "dosbox-0.74-2.conf");
  TemporaryFolder none;
  EXPECT_EQ(UserConfiguration("C:\\Program Files\\DOSBox-0.74-3\\DOSBox.exe", none.Prefix()), "");
}

TEST(DosboxProgram, TheBridgesLinesMountZebsFolderAndRunItsProgram) {
  const std::string expected =
      "[autoexec]\r\nz:\r\nmount -u c > nul\r\nmount c \"C:\\Games\\ZEB 7\"\r\nc:\r\ncall ZEB.EXE\r\nexit\r\n";
  EXPECT_EQ(BridgeConfiguration("C:\\Games\\ZEB 7", "zeb.exe"), expected);
  EXPECT_EQ(BridgeConfiguration("C:\\Games\\ZEB 7\\", "ZEB.EXE"), expected);
  EXPECT_NE(BridgeConfiguration("D:\\", "ZEB.EXE").find("\r\nmount c \"D:\\\"\r\n"), std::string::npos)
      << "a drive's root keeps its separator";
}

// A letter outside the system's code page leaves the short name, which
// names the same folder.
TEST(DosboxProgram, APathIsInTheBytesDosboxReads) {
  TemporaryFolder folder;
  EXPECT_EQ(InDosboxCodePage(folder.Prefix() + "ZEB"), folder.Prefix() + "ZEB");
  const std::string greek = folder.Prefix() + "\xce\xa9mega ZEB";  // Omega
  fs::create_directory(folder.Path("") / fs::path(L"\u03a9mega ZEB"));
  ASSERT_TRUE(IsFolder(greek));
  const std::string shown = InDosboxCodePage(greek);
  if (GetACP() == CP_UTF8) {
    EXPECT_EQ(shown, greek);
  } else {
    ASSERT_NE(shown, "");
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << shown;
    EXPECT_TRUE(IsFolder(shown)) << shown;
  }
}

}  // namespace
}  // namespace pugnora::dosbox
