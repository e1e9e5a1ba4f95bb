#include "terminal/terminal.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "os/locale.h"
#include "platform/platform.h"
#include "util/cp437.h"
#include "util/plain_text.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

// What a signal handler needs to give the terminal back: the tty modes found
// at start and the terminal's own reset strings, gathered beforehand, since
// a handler may only write bytes and set modes.
struct Rescue {
  termios modes{};
  bool haveModes = false;
  char reset[512] = {};
  std::size_t resetLength = 0;
  volatile std::sig_atomic_t armed = 0;
};
Rescue rescue;

constexpr int kRescuedSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A capability without its padding ("$<50>"), which asks a slow terminal
// for a delay and would show as text.
std::string WithoutPadding(std::string_view s) {
  std::string bytes;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "$<") == 0) {
      if (const std::size_t close = s.find('>', i); close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    bytes += s[i];
  }
  return bytes;
}

// A string capability of the terminal, or nothing where it has none.
const char* Capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == reinterpret_cast<const char*>(-1)) return nullptr;
  return s;
}

void AppendResetBytes(std::string_view bytes) {
  if (rescue.resetLength + bytes.size() > sizeof rescue.reset) return;
  std::memcpy(rescue.reset + rescue.resetLength, bytes.data(), bytes.size());
  rescue.resetLength += bytes.size();
}

void AppendReset(const char* capability) {
  if (const char* s = Capability(capability)) AppendResetBytes(WithoutPadding(s));
}

// The terminal's own status line, or else the xterm title, which the
// terminal database marks with the extended flag XT.
void FindTitle(std::string& start, std::string& end) {
  const char* toStatus = Capability("tsl");
  const char* fromStatus = Capability("fsl");
  if (tigetflag("hs") > 0 && toStatus != nullptr && fromStatus != nullptr) {
    start = WithoutPadding(tiparm(toStatus, 0));
    end = WithoutPadding(fromStatus);
  } else if (tigetflag("XT") > 0) {
    // Assigned rather than copied from literals, which GCC 12 at -O3
    // misreads as overlapping copies.
    start.assign("\x1b]2;", 4);
    end.assign(1, '\x07');
  }
}

// The title found at the start is kept on the terminal's stack of titles
// (xterm's and tmux's) and taken back at the end; a terminal without that
// stack is left with an empty title rather than the words of a wait.
constexpr std::string_view kPushTitle = "\x1b[22;2t";
constexpr std::string_view kPopTitle = "\x1b[23;2t";

// Bytes for the terminal straight to standard output, past the buffers of
// curses; safe in a signal handler.
void WriteToTerminal(const char* p, std::size_t left) {
  while (left > 0) {
    const ssize_t n = write(STDOUT_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

void WriteToTerminal(std::string_view bytes) { WriteToTerminal(bytes.data(), bytes.size()); }

extern "C" void RestoreAndRaise(int sig) {
  if (rescue.armed) {
    rescue.armed = 0;
    WriteToTerminal(rescue.reset, rescue.resetLength);
    if (rescue.haveModes) tcsetattr(STDIN_FILENO, TCSANOW, &rescue.modes);
  }
  // The handler was reset to the default on entry: the signal, pending until
  // this returns, then ends the process the way it would have without us.
  std::raise(sig);
}

// Signals the caller chose to ignore stay ignored.
void InstallRescue() {
  for (int sig : kRescuedSignals) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RestoreAndRaise;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(sig, &action, nullptr);
  }
}

// The glyphs need a UTF-8 character type. A terminal started without any
// locale settings (as under many service managers) still gets them.
void ChooseCharacterType() {
  if (!LocaleIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The PC palette orders blue before red; curses the other way round.
constexpr short kCursesColorOf[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                     COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The PC's codes for the special keys, after the leading "\0".
char ScanCodeOf(int key) {
  if (key >= KEY_F(1) && key <= KEY_F(10)) return static_cast<char>(59 + key - KEY_F(1));
  switch (key) {
    case KEY_F(11): return static_cast<char>(133);
    case KEY_F(12): return static_cast<char>(134);
    case KEY_HOME: return 71;
    case KEY_UP: return 72;
    case KEY_PPAGE: return 73;
    case KEY_LEFT: return 75;
    case KEY_RIGHT: return 77;
    case KEY_END: return 79;
    case KEY_DOWN: return 80;
    case KEY_NPAGE: return 81;
    case KEY_IC: return 82;
    case KEY_DC: return 83;
    case KEY_BTAB: return 15;
    default: return static_cast<char>(key & 0xFF);
  }
}

// Escape must come through at once; 25 ms still joins the bytes of a
// cursor key sent by any local terminal.
constexpr int kEscapeDelayMs = 25;

}  // namespace

std::string Terminal::Unavailable() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return "standard input and output must be a terminal";
  const char* set = std::getenv("TERM");
  const std::string type = set != nullptr ? set : "";
  if (type.empty()) return "the terminal type is unknown: TERM is not set";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return "the terminal type " + Quoted(type) + " (TERM) is unknown to the terminal database";
  }
  // A terminal that cannot place the cursor (TERM=dumb) would show the
  // screen as a stream of blanks.
  const bool placesCursor = Capability("cup") != nullptr;
  del_curterm(cur_term);
  if (placesCursor) return {};
  return "the terminal type " + Quoted(type) +
         " (TERM) cannot place the cursor, as the bout's screen needs: set TERM to the terminal's own type";
}

Terminal::Terminal() {
  ChooseCharacterType();
  rescue.haveModes = tcgetattr(STDIN_FILENO, &rescue.modes) == 0;
  if (newterm(nullptr, stdout, stdin) == nullptr) return;
  active_ = true;
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
  SetUpColors();
  // The screen is cleared before the alternate screen is left, so that a
  // terminal without one is left as a normal end leaves it.
  for (const char* capability : {"sgr0", "clear", "cnorm", "rmkx", "rmcup"}) AppendReset(capability);
  FindTitle(titleStart_, titleEnd_);
  if (!titleStart_.empty()) {
    WriteToTerminal(kPushTitle);
    AppendResetBytes(titleStart_ + titleEnd_);
    AppendResetBytes(kPopTitle);
  }
  rescue.armed = 1;
  InstallRescue();
}

Terminal::~Terminal() { Restore(); }

void Terminal::SetUpColors() {
  if (!has_colors() || start_color() == ERR) return;
  palette_ = COLORS >= 16 && COLOR_PAIRS >= 128 ? Palette::Bright : COLOR_PAIRS >= 64 ? Palette::Bold : Palette::Mono;
  if (palette_ == Palette::Mono) return;
  // Pair 0 cannot be defined like the others; it becomes black on black,
  // the pair of foreground 0 on background 0.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  const int foregrounds = palette_ == Palette::Bright ? 16 : 8;
  for (int fg = 0; fg < foregrounds; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      if (fg == 0 && bg == 0) continue;
      const short cursesFg = static_cast<short>(kCursesColorOf[fg & 7] + (fg & 8));
      init_pair(static_cast<short>(fg * 8 + bg), cursesFg, kCursesColorOf[bg]);
    }
  }
}

// Bright foregrounds are the terminal's own bright colours where it has
// sixteen, bold otherwise.
int Terminal::CursesAttributes(const Cell& cell, short& pair) const {
  const bool bright = (cell.fg & 8) != 0;
  switch (palette_) {
    case Palette::Bright:
      pair = static_cast<short>(cell.fg * 8 + (cell.bg & 7));
      return A_NORMAL;
    case Palette::Bold:
      pair = static_cast<short>((cell.fg & 7) * 8 + (cell.bg & 7));
      return bright ? A_BOLD : A_NORMAL;
    case Palette::Mono:
      break;
  }
  pair = 0;
  return bright ? A_BOLD : A_NORMAL;
}

// The window's attributes go into every cell written after them, the
// screen's too: they are set back at once.
void Terminal::WriteText(int row, const std::string& text, const Cell& colors, bool dim) {
  short pair = 0;
  const auto attributes = static_cast<attr_t>(CursesAttributes(colors, pair));
  attr_set(attributes | (dim ? A_DIM : A_NORMAL), pair, nullptr);
  mvaddnstr(row, 0, text.c_str(), COLS);
  attr_set(A_NORMAL, 0, nullptr);
}

void Terminal::Show(const TextScreen& screen) {
  if (!active_) return;
  const ViewFit fit = FitOf(COLS, LINES);
  if (fit == ViewFit::TooSmall) {
    if (!tooSmall_) ShowSizeNotice();
    refresh();
    ShowTitle();
    return;
  }
  tooSmall_ = false;
  const int rows = fit == ViewFit::Folded ? kFewestRows : kRows;
  for (int row = 0; row < rows; ++row) {
    const int shownRow = ShownRow(screen, fit, row + 1);
    for (int col = 0; col < kColumns; ++col) {
      const Cell cell = screen.CellAt(shownRow, col + 1);
      Cell& shown = shownCells_[row][col];
      if (shown_ && shown == cell) continue;
      shown = cell;
      const wchar_t glyph[] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      short pair = 0;
      const auto attributes = static_cast<attr_t>(CursesAttributes(cell, pair));
      cchar_t c;
      setcchar(&c, glyph, attributes, pair, nullptr);
      // Writing the last cell of the bottom row reports an error, as the
      // cursor cannot move past it; the cell is written all the same.
      mvadd_wch(row, col, &c);
    }
  }
  ShowWords(fit);
  shown_ = true;
  refresh();
  ShowTitle();
}

void Terminal::ShowWords(ViewFit fit) {
  if (fit != ViewFit::RowUnder || (shown_ && shownWords_ == words_)) return;
  shownWords_ = words_;
  move(kRows, 0);
  clrtoeol();
  WriteText(kRows, words_, kWordsColors, true);
}

// Only text of the program's own goes into the title: no byte of it can
// end the title early. Written after the screen's own output is out.
void Terminal::ShowTitle() {
  if (titleStart_.empty()) return;
  const std::string title = TitleOf(words_);
  if (title == shownTitle_) return;
  shownTitle_ = title;
  WriteToTerminal(titleStart_ + title + titleEnd_);
}

// In short lines, for a terminal of any width; only here do q and Escape
// end the program (see ReadKey).
void Terminal::ShowSizeNotice() {
  tooSmall_ = true;
  shown_ = false;
  erase();
  const std::vector<std::string> notice = SizeNotice(COLS, LINES);
  for (int row = 0; row < static_cast<int>(notice.size()) && row < LINES; ++row) {
    WriteText(row, notice[static_cast<std::size_t>(row)], kNoticeColors, false);
  }
}

// SIGINT's own end: the status of a Ctrl+C and no file written after it.
void Terminal::EndAsInterrupted() {
  Restore();
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  std::_Exit(128 + SIGINT);  // reached only where SIGINT is blocked
}

void Terminal::Redraw(const TextScreen& screen) {
  shown_ = false;
  tooSmall_ = false;
  clear();
  Show(screen);
}

std::optional<std::string> Terminal::ReadKey(const TextScreen& screen, int timeoutMs) {
  timeout(timeoutMs);
  wint_t key = 0;
  errno = 0;
  const int kind = get_wch(&key);
  // A read that was meant to block and came back empty-handed means the
  // input is gone (the terminal closed without a hangup signal); waiting on
  // would spin for ever.
  if (kind == ERR && timeoutMs < 0 && errno != EINTR) throw ProgramEnd{1, "the terminal's input has closed"};
  if (kind == ERR) return std::nullopt;
  if (kind == KEY_CODE_YES) {
    switch (key) {
      case KEY_RESIZE:
        Redraw(screen);
        return std::nullopt;
      case KEY_MOUSE: {
        MEVENT event;
        getmouse(&event);
        return std::nullopt;
      }
      case KEY_ENTER: return "\r";
      case KEY_BACKSPACE: return "\b";
      default: return std::string{'\0', ScanCodeOf(static_cast<int>(key))};
    }
  }
  if (key == L'\n' || key == L'\r') return "\r";
  if (key == 127) return "\b";
  // Only the size notice takes q and Escape so; the bout takes them as any
  // other key.
  if (tooSmall_ && (key == L'q' || key == 0x1b)) QuitAtSizeNotice();
  return Utf8Of(static_cast<char32_t>(key));
}

void Terminal::Restore() {
  if (!active_) return;
  active_ = false;
  rescue.armed = 0;
  erase();
  refresh();
  if (!titleStart_.empty()) WriteToTerminal(titleStart_ + titleEnd_ + std::string(kPopTitle));
  endwin();
}

}  // namespace pugnora
