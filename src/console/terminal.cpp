// The terminal view on the Windows console. The console's cells are the
// PC's text screen's: a character and a 16-colour attribute each, the
// attribute's bits the very ones DOS's video memory held. The bout is drawn
// on a screen buffer of its own, made the console's active one while the
// program runs: giving the console back is making the buffer found at the
// start active again, with its text, and the input's modes as they were.
// That happens at every end: a normal one, a failure, q at the size notice,
// and Ctrl+C, Ctrl+Break or the console's window closed (on the thread the
// system calls the console's handlers on). The view fits the window as
// screen_view.h decides; a wait says what it waits for on the row under the
// screen and in the console's title, which is given back too.
#include "terminal/terminal.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "console/console_calls.h"
#include "console/console_view.h"
#include "platform/platform.h"
#include "platform/screen_view.h"

namespace pugnora {

namespace {

// The console as the program found it, and the buffer it draws on.
struct Console {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE found = INVALID_HANDLE_VALUE;
  HANDLE drawn = INVALID_HANDLE_VALUE;
  DWORD inputMode = 0;
  std::wstring title;
  std::atomic<bool> lent{false};  // whether `drawn` is active, the input's modes and the title ours
  SMALL_RECT window{};            // the part of `drawn` the window shows, as last drawn
  wchar_t pendingHalf = 0;        // of a character typed as two UTF-16 units
};
Console console;

ConsoleCalls& Calls() { return ConsoleCallsInUse(); }

void GiveBack() {
  if (!console.lent.exchange(false)) return;
  Calls().setActiveBuffer(console.found);
  Calls().setMode(console.input, console.inputMode);
  Calls().setTitle(console.title.c_str());
}

// The title as the console has it, however long.
std::wstring TitleFound() {
  std::wstring title(1024, L'\0');
  for (;;) {
    const DWORD length = Calls().getTitle(title.data(), static_cast<DWORD>(title.size()));
    if (length + 1 < title.size()) {
      title.resize(length);
      return title;
    }
    title.resize(title.size() * 2);
  }
}

// Gives the console back and lets the event go on to the next handler, in
// the end the system's, which ends the program.
BOOL WINAPI GiveBackOnEvent(DWORD) {
  GiveBack();
  return FALSE;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return Calls().getMode(handle, &mode) != 0;
}

SMALL_RECT WindowOf(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (Calls().bufferInfo(buffer, &info) == 0) return {};
  return info.srWindow;
}

int Width(const SMALL_RECT& r) { return r.Right - r.Left + 1; }
int Height(const SMALL_RECT& r) { return r.Bottom - r.Top + 1; }
bool SameRect(const SMALL_RECT& a, const SMALL_RECT& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// `cells`, `rows` rows of `columns`, from row `top` of the window on.
void WriteCells(const std::vector<CHAR_INFO>& cells, SHORT columns, SHORT rows, const SMALL_RECT& window,
                SHORT top = 0) {
  SMALL_RECT region = {window.Left, static_cast<SHORT>(window.Top + top), static_cast<SHORT>(window.Left + columns - 1),
                       static_cast<SHORT>(window.Top + top + rows - 1)};
  Calls().writeCells(console.drawn, cells.data(), {columns, rows}, &region);
}

// The program's own text (ASCII) in the console's cells.
std::wstring Wide(std::string_view text) { return {text.begin(), text.end()}; }

// The end of a wait whose input is gone: no key can come any more.
[[noreturn]] void InputClosed() { throw ProgramEnd{1, "the console's input has closed"}; }

}  // namespace

std::string Terminal::Unavailable() {
  if (!IsConsole(Calls().standardHandle(STD_INPUT_HANDLE)) || !IsConsole(Calls().standardHandle(STD_OUTPUT_HANDLE))) {
    return "standard input and output must be a console";
  }
  return {};
}

Terminal::Terminal() {
  ConsoleCalls& calls = Calls();
  console.input = calls.standardHandle(STD_INPUT_HANDLE);
  console.found = calls.standardHandle(STD_OUTPUT_HANDLE);
  if (calls.getMode(console.input, &console.inputMode) == 0) return;
  console.drawn = calls.createBuffer();
  if (console.drawn == INVALID_HANDLE_VALUE) return;
  // As large as the window, so that it shows no scroll bars.
  const SMALL_RECT window = WindowOf(console.found);
  if (Width(window) > 0 && Height(window) > 0) {
    calls.setBufferSize(console.drawn, {static_cast<SHORT>(Width(window)), static_cast<SHORT>(Height(window))});
  }
  const CONSOLE_CURSOR_INFO hidden = {1, FALSE};
  calls.setCursor(console.drawn, &hidden);
  console.title = TitleFound();
  calls.setEventHandler(GiveBackOnEvent, TRUE);
  console.lent = true;
  calls.setActiveBuffer(console.drawn);
  // Keys one by one, unechoed, and resizes; Ctrl+C stays the system's
  // event, as it is a signal on Linux.
  calls.setMode(console.input, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
  console.pendingHalf = 0;
  shownTitle_.clear();
  active_ = true;
}

Terminal::~Terminal() { Restore(); }

void Terminal::Show(const TextScreen& screen) {
  if (!active_) return;
  const SMALL_RECT window = WindowOf(console.drawn);
  if (!SameRect(window, console.window)) {
    console.window = window;
    shown_ = false;
    tooSmall_ = false;
  }
  const ViewFit fit = FitOf(Width(window), Height(window));
  if (fit == ViewFit::TooSmall) {
    if (!tooSmall_) ShowSizeNotice();
    ShowTitle();
    return;
  }
  tooSmall_ = false;
  const int rows = fit == ViewFit::Folded ? kFewestRows : kRows;
  bool changed = !shown_;
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(rows * kColumns));
  for (int row = 0; row < rows; ++row) {
    const int shownRow = ShownRow(screen, fit, row + 1);
    for (int col = 0; col < kColumns; ++col) {
      const Cell cell = screen.CellAt(shownRow, col + 1);
      Cell& shown = shownCells_[row][col];
      changed = changed || !(shown == cell);
      shown = cell;
      cells[static_cast<std::size_t>(row * kColumns + col)] = ConsoleCellOf(cell);
    }
  }
  if (changed) WriteCells(cells, kColumns, static_cast<SHORT>(rows), window);
  ShowWords(fit);
  shown_ = true;
  ShowTitle();
}

void Terminal::ShowWords(ViewFit fit) {
  if (fit != ViewFit::RowUnder || (shown_ && shownWords_ == words_)) return;
  shownWords_ = words_;
  WriteText(kRows, words_, kWordsColors, true);
}

// The program's own words only, as on the terminal.
void Terminal::ShowTitle() {
  const std::string title = TitleOf(words_);
  if (title == shownTitle_) return;
  shownTitle_ = title;
  Calls().setTitle(Wide(title).c_str());
}

// The whole width of row `row` of the window (from 0): `text` from its
// start, blanks after it.
void Terminal::WriteText(int row, const std::string& text, const Cell& colors, bool dim) {
  const SMALL_RECT window = WindowOf(console.drawn);
  const SHORT columns = static_cast<SHORT>(Width(window));
  if (columns <= 0 || row >= Height(window)) return;
  const Cell shown = dim ? Dimmed(colors) : colors;
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(columns), ConsoleCellOf(shown));
  for (std::size_t col = 0; col < text.size() && col < cells.size(); ++col) {
    cells[col].Char.UnicodeChar = static_cast<WCHAR>(static_cast<unsigned char>(text[col]));
  }
  WriteCells(cells, columns, 1, window, static_cast<SHORT>(row));
}

// The whole window blank, the notice's lines at its top; only here do q
// and Escape end the program (see ReadKey).
void Terminal::ShowSizeNotice() {
  tooSmall_ = true;
  shown_ = false;
  const std::vector<std::string> notice = SizeNotice(Width(console.window), Height(console.window));
  for (int row = 0; row < Height(console.window); ++row) {
    WriteText(row, row < static_cast<int>(notice.size()) ? notice[static_cast<std::size_t>(row)] : "", kNoticeColors,
              false);
  }
}

// Ctrl+C's own end: the console given back and the status the system
// gives a program that Ctrl+C ended.
void Terminal::EndAsInterrupted() {
  Restore();
  Calls().exitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
  std::abort();  // reached only when the exit was not the system's
}

void Terminal::Redraw(const TextScreen& screen) {
  shown_ = false;
  tooSmall_ = false;
  Show(screen);
}

std::optional<std::string> Terminal::ReadKey(const TextScreen& screen, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    DWORD waiting = 0;
    if (Calls().pendingEvents(console.input, &waiting) == 0) InputClosed();
    if (waiting == 0) {
      if (timeoutMs == 0) return std::nullopt;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (timeoutMs > 0 && left <= 0) return std::nullopt;
      const DWORD woken = Calls().waitForInput(console.input, timeoutMs < 0 ? INFINITE : static_cast<DWORD>(left));
      if (woken == WAIT_TIMEOUT) return std::nullopt;
      if (woken != WAIT_OBJECT_0) InputClosed();
      continue;
    }
    INPUT_RECORD record{};
    if (Calls().readEvent(console.input, &record) == 0) InputClosed();
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      Redraw(screen);
      return std::nullopt;
    }
    if (record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& event = record.Event.KeyEvent;
    std::string key = KeyOfEvent(event, console.pendingHalf);
    if (key.empty()) continue;
    // Only the size notice takes q and Escape so; the bout takes them as
    // any other key.
    if (tooSmall_ && (key == "q" || key == "\x1b")) QuitAtSizeNotice();
    // A key held down comes as one event with its count.
    for (WORD repeat = 1; repeat < event.wRepeatCount; ++repeat) typedAhead_.push_back(key);
    return key;
  }
}

void Terminal::Restore() {
  if (!active_) return;
  active_ = false;
  GiveBack();
  Calls().setEventHandler(GiveBackOnEvent, FALSE);
  Calls().closeBuffer(console.drawn);
  console.drawn = INVALID_HANDLE_VALUE;
  console.window = {};
}

}  // namespace pugnora
