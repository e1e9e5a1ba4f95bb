// The view on the Windows console, against a console in memory: the
// console lent to the bout and given back as it was at every end, its
// title too, the screen drawn at the window's corner, folded into 24 rows,
// the words of a wait under it and in the title, a resize followed, the
// keys handed out in order, and the ends that q at the size notice and a
// closed input take. (wine's console in a terminal shows a bout, as
// tests/windows/console_bout.sh plays one, but follows no resize.)
#include "terminal/terminal.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>

#include "console/console_calls.h"
#include "platform/platform.h"
#include "platform/screen_view.h"
#include "test_platform.h"

namespace pugnora {
namespace {

using testing::ExpectProgramEnd;

// How the program ends when it ends as Ctrl+C does.
struct Exited {
  UINT status;
};

class MemoryConsole {
 public:
  const HANDLE input = reinterpret_cast<HANDLE>(11);
  const HANDLE found = reinterpret_cast<HANDLE>(12);
  const HANDLE drawn = reinterpret_cast<HANDLE>(13);
  static constexpr DWORD kFoundMode = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                      ENABLE_MOUSE_INPUT | ENABLE_QUICK_EDIT_MODE | ENABLE_EXTENDED_FLAGS;
  DWORD mode = kFoundMode;
  HANDLE active = found;
  bool drawnOpen = false;
  bool cursorShown = true;
  SMALL_RECT window = {0, 0, 79, 24};
  std::map<std::pair<int, int>, CHAR_INFO> cells;  // of the drawn buffer, by row and column
  std::deque<INPUT_RECORD> events;
  PHANDLER_ROUTINE handler = nullptr;
  static constexpr const wchar_t* kFoundTitle = L"Command Prompt";
  std::wstring title = kFoundTitle;
  // The title and the row under a screen of 25 rows as the view's wait
  // showed them when it read its last event.
  std::wstring titleAtRead;
  std::wstring rowUnderAtRead;

  ConsoleCalls Calls() {
    return {
        [this](DWORD which) { return which == STD_INPUT_HANDLE ? input : found; },
        [this](HANDLE h, DWORD* m) {
          *m = mode;
          return h == input || h == found || h == drawn ? TRUE : FALSE;
        },
        [this](HANDLE, DWORD m) {
          mode = m;
          return TRUE;
        },
        [this] {
          drawnOpen = true;
          return drawn;
        },
        [this](HANDLE h) {
          active = h;
          return TRUE;
        },
        [this](HANDLE h) {
          if (h == drawn) drawnOpen = false;
          return TRUE;
        },
        [](HANDLE, COORD) { return TRUE; },
        [this](HANDLE, const CONSOLE_CURSOR_INFO* c) {
          cursorShown = c->bVisible != 0;
          return TRUE;
        },
        [this](HANDLE, CONSOLE_SCREEN_BUFFER_INFO* info) {
          *info = {};
          info->srWindow = window;
          return TRUE;
        },
        [this](HANDLE h, const CHAR_INFO* written, COORD size, SMALL_RECT* region) {
          EXPECT_EQ(h, drawn);
          for (int row = 0; row < size.Y; ++row) {
            for (int col = 0; col < size.X; ++col) {
              cells[{region->Top + row, region->Left + col}] = written[row * size.X + col];
            }
          }
          return TRUE;
        },
        [this](HANDLE, DWORD* count) {
          *count = static_cast<DWORD>(events.size());
          return TRUE;
        },
        // Nothing comes while the view waits: a wait without an end
        // finds the input gone.
        [](HANDLE, DWORD milliseconds) { return milliseconds == INFINITE ? WAIT_FAILED : WAIT_TIMEOUT; },
        [this](HANDLE, INPUT_RECORD* record) {
          if (events.empty()) return FALSE;
          titleAtRead = title;
          rowUnderAtRead = Row(window.Top + 25);
          *record = events.front();
          events.pop_front();
          return TRUE;
        },
        [this](PHANDLER_ROUTINE routine, BOOL add) {
          handler = add ? routine : nullptr;
          return TRUE;
        },
        [](UINT status) { throw Exited{status}; },
        [this](LPWSTR buffer, DWORD size) {
          const std::wstring shown = title.substr(0, size - 1);
          std::copy(shown.begin(), shown.end(), buffer);
          buffer[shown.size()] = L'\0';
          return static_cast<DWORD>(shown.size());
        },
        [this](LPCWSTR text) {
          title = text;
          return TRUE;
        },
    };
  }

  // The text of row `row` (from 0) of the drawn buffer, `width` cells.
  std::wstring Row(int row, int width = 80) const {
    std::wstring text;
    for (int col = 0; col < width; ++col) {
      const auto it = cells.find({row, col});
      text += it == cells.end() ? L'?' : it->second.Char.UnicodeChar;
    }
    return text;
  }
  void Key(wchar_t unit, WORD repeats = 1) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = TRUE;
    record.Event.KeyEvent.wRepeatCount = repeats;
    record.Event.KeyEvent.uChar.UnicodeChar = unit;
    events.push_back(record);
    record.Event.KeyEvent.bKeyDown = FALSE;
    events.push_back(record);
  }
  void Resize(SHORT width, SHORT height) {
    window = {0, 0, static_cast<SHORT>(width - 1), static_cast<SHORT>(height - 1)};
    INPUT_RECORD record{};
    record.EventType = WINDOW_BUFFER_SIZE_EVENT;
    record.Event.WindowBufferSizeEvent.dwSize = {width, height};
    events.push_back(record);
  }
  // Given back as it was found.
  void ExpectGivenBack() const {
    EXPECT_EQ(active, found);
    EXPECT_EQ(mode, kFoundMode);
    EXPECT_EQ(title, kFoundTitle);
  }
  // The attribute of the cell at `row` and `col`.
  WORD Attribute(int row, int col) const { return cells.at({row, col}).Attributes; }
};

class ConsoleTerminal : public ::testing::Test {
 protected:
  ConsoleTerminal() { ConsoleCallsInUse() = console.Calls(); }
  ~ConsoleTerminal() override { ConsoleCallsInUse() = SystemConsoleCalls(); }

  MemoryConsole console;
  TextScreen screen;
};

TEST_F(ConsoleTerminal, TheConsoleIsLentToTheBoutAndGivenBackAsItWas) {
  EXPECT_EQ(Terminal::Unavailable(), "");
  {
    Terminal terminal;
    EXPECT_EQ(console.active, console.drawn);
    EXPECT_EQ(console.mode, static_cast<DWORD>(ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS));
    EXPECT_FALSE(console.cursorShown);
    EXPECT_NE(console.handler, nullptr);
  }
  console.ExpectGivenBack();
  EXPECT_FALSE(console.drawnOpen);
  EXPECT_EQ(console.handler, nullptr);
}

// Ctrl+C, Ctrl+Break and the window closed come on the system's thread:
// the console is given back there, and the event goes on to the system.
TEST_F(ConsoleTerminal, TheConsolesEventsGiveItBackFirst) {
  for (DWORD event : {CTRL_C_EVENT, CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT}) {
    SCOPED_TRACE(event);
    Terminal terminal;
    terminal.Show(screen);
    ASSERT_NE(console.handler, nullptr);
    EXPECT_EQ(console.handler(event), FALSE);
    console.ExpectGivenBack();
  }
}

TEST_F(ConsoleTerminal, TheScreenIsDrawnAtTheWindowsCornerWithItsColours) {
  console.window = {0, 10, 99, 39};  // scrolled down, wider and taller than the screen
  Terminal terminal;
  screen.SetColor(14, 1);
  screen.Write("ZEB \x03");
  terminal.Show(screen);
  EXPECT_EQ(console.Row(10).substr(0, 6), L"ZEB \u2665 ");
  EXPECT_EQ(console.Attribute(10, 0), 0x1E);
  EXPECT_EQ(console.Attribute(10, 5), 0x07);
  EXPECT_EQ(console.Row(35, 100), std::wstring(100, L' ')) << "the row under the screen, with no wait under way";
  EXPECT_EQ(console.cells.count({36, 0}), 0u) << "nothing below the row under the screen";
}

// 80x24, the default of many consoles: rows 1 to 23, then row 24 while it
// holds anything, else row 25, the title.
TEST_F(ConsoleTerminal, TwentyFourRowsShowTheTitleOfRowTwentyFiveWhileRowTwentyFourIsBlank) {
  console.window = {0, 0, 79, 23};
  Terminal terminal;
  screen.Locate(23, 1);
  screen.Write("row 23");
  screen.Locate(25, 1);
  screen.Write("ZEB Pugnora");
  terminal.Show(screen);
  EXPECT_EQ(console.Row(22, 6), L"row 23");
  EXPECT_EQ(console.Row(23, 11), L"ZEB Pugnora");
  EXPECT_EQ(console.cells.count({24, 0}), 0u) << "no 25th row";
  screen.Locate(24, 1);
  screen.Write("row 24");
  terminal.Show(screen);
  EXPECT_EQ(console.Row(23, 11), L"row 24     ");
}

// Under a screen of 25 rows, dim, and in the console's title: the words of
// the wait under way, gone when it ends. A console of 25 rows shows them in
// its title only.
TEST_F(ConsoleTerminal, AWaitSaysWhatItWaitsForUnderTheScreenAndInTheTitle) {
  const std::string words = WaitWords(Wait::RoundEnd);
  const std::wstring wideWords(words.begin(), words.end());
  for (const int rows : {27, 25}) {
    SCOPED_TRACE(rows);
    console.window = {0, 0, 79, static_cast<SHORT>(rows - 1)};
    console.cells.clear();
    Terminal terminal;
    screen.Write("end of round 1");
    terminal.Show(screen);
    EXPECT_EQ(console.title, L"pugnora");
    console.Key(L'x');
    EXPECT_EQ(terminal.WaitKey(screen, words), "x");
    EXPECT_EQ(console.titleAtRead, L"pugnora: " + wideWords);
    EXPECT_EQ(console.title, L"pugnora");
    if (rows == 25) {
      EXPECT_EQ(console.cells.count({25, 0}), 0u) << "no row under the screen";
      continue;
    }
    EXPECT_EQ(console.rowUnderAtRead, wideWords + std::wstring(80 - wideWords.size(), L' '));
    EXPECT_EQ(console.Attribute(25, 0), 0x08) << "light grey dimmed";
    EXPECT_EQ(console.Row(25), std::wstring(80, L' '));
    EXPECT_EQ(console.Row(0, 14), L"end of round 1") << "the screen's rows stay as they are";
  }
  console.ExpectGivenBack();
}

TEST_F(ConsoleTerminal, AResizeIsFollowedBothWays) {
  Terminal terminal;
  screen.Write("round one");
  terminal.Show(screen);
  console.Resize(70, 20);
  EXPECT_EQ(terminal.PollKey(screen), "");
  EXPECT_EQ(console.Row(2, 16), L"this one is 70x2");
  EXPECT_EQ(console.Attribute(2, 0), 0x0F) << "the notice in bright white on black";
  EXPECT_EQ(console.Attribute(19, 69), 0x0F);
  console.Resize(80, 25);
  EXPECT_EQ(terminal.PollKey(screen), "");
  EXPECT_EQ(console.Row(0, 9), L"round one");
  EXPECT_EQ(console.Row(2, 16), std::wstring(16, L' '));
}

TEST_F(ConsoleTerminal, KeysComeInOrderEachAsOftenAsTyped) {
  Terminal terminal;
  console.Key(L'f');
  console.Key(L'x', 3);
  console.Key(L'\r');
  for (const char* key : {"f", "x", "x", "x", "\r", ""}) EXPECT_EQ(terminal.PollKey(screen), key);
}

// q at the size notice ends the program as Ctrl+C does, the console given
// back first; in the bout it is a key as any other.
TEST_F(ConsoleTerminal, QAtTheSizeNoticeEndsTheProgramAsCtrlCDoes) {
  Terminal terminal;
  console.Key(L'q');
  EXPECT_EQ(terminal.PollKey(screen), "q");
  console.Resize(60, 20);
  console.Key(L'q');
  try {
    terminal.WaitKey(screen, "");
    ADD_FAILURE() << "q at the size notice did not end the program";
  } catch (const Exited& exited) {
    EXPECT_EQ(exited.status, static_cast<UINT>(STATUS_CONTROL_C_EXIT));
  }
  console.ExpectGivenBack();
}

// A caller that ends only its own work there (the bridge, its bout) has
// q end that work, not the program.
TEST_F(ConsoleTerminal, QAtTheSizeNoticeEndsTheCallersWorkWhereItSaysSo) {
  Terminal terminal;
  terminal.SetQuitAtSizeNotice([] { throw ProgramEnd{1, "quit at the notice"}; });
  console.Resize(79, 25);
  console.Key(L'q');
  EXPECT_EQ(ExpectProgramEnd([&] { terminal.WaitKey(screen, ""); }).cause, "quit at the notice");
  EXPECT_EQ(console.active, console.drawn) << "the console stays lent";
}

TEST_F(ConsoleTerminal, AWaitOnAClosedInputEndsTheRun) {
  Terminal terminal;
  const ProgramEnd end = ExpectProgramEnd([&] { terminal.WaitKey(screen, ""); });
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.cause, "the console's input has closed");
}

TEST_F(ConsoleTerminal, WithoutAConsoleThereIsNoView) {
  console.mode = 0;
  ConsoleCallsInUse().getMode = [](HANDLE, DWORD*) { return FALSE; };
  EXPECT_EQ(Terminal::Unavailable(), "standard input and output must be a console");
}

}  // namespace
}  // namespace pugnora
