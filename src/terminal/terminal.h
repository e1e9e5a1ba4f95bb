#pragma once
// The real terminal, through ncursesw: a view of the in-memory text screen
// and the keyboard, on the terminal's alternate screen where it has one.
// On Windows the view is the console's (console/terminal.cpp).
// The view fits the terminal's size as screen_view.h decides, and a wait
// says what it waits for outside the screen: on the row under it, and in
// the terminal's title or status line, where the terminal has them.
// All terminal handling lives here; every way out of the program (normal
// end, failure, SIGINT, SIGTERM, SIGHUP, q at the size notice) restores the
// terminal (and its title) and clears the program's screen from it.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/screen_view.h"
#include "platform/text_screen.h"

namespace pugnora {

class Terminal {
 public:
  // Why the program cannot draw here: standard input or output is not a
  // terminal, the terminal database does not know its type (named), or the
  // type cannot place the cursor. Empty when it can.
  static std::string Unavailable();

  Terminal();
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Sends the cells that changed since the last call.
  void Show(const TextScreen& screen);
  // The next pending key, or "" at once. Resizes and mouse events are not
  // keys. Printable keys are their character, Enter "\r", Escape "\x1b";
  // special keys two characters beginning with "\0".
  std::string PollKey(const TextScreen& screen);
  // Blocks until a key arrives, redrawing on resize; `words` say what for
  // while it waits.
  std::string WaitKey(const TextScreen& screen, std::string_view words);
  // Waits `microseconds`, keeping the view current.
  void Sleep(const TextScreen& screen, long microseconds);
  // Clears the terminal and gives it back as it was found; safe to call twice.
  void Restore();
  // What q or Escape at the notice that the terminal is too small does in
  // place of ending the program as Ctrl+C does (none: that end), for a
  // caller that ends only its own work there: it throws.
  void SetQuitAtSizeNotice(std::function<void()> quit) { quitAtSizeNotice_ = std::move(quit); }

 private:
  enum class Palette { Bright, Bold, Mono };

  // Reads one key, waiting up to `timeoutMs` (-1: until one comes). Nothing
  // on a timeout, a resize (after redrawing) or a mouse event.
  std::optional<std::string> ReadKey(const TextScreen& screen, int timeoutMs);
  // Blocks until a key arrives.
  std::string AwaitKey(const TextScreen& screen);
  void Redraw(const TextScreen& screen);
  void ShowSizeNotice();
  // The words of the wait under way (none: blank) on the row under the
  // screen, and in the title.
  void ShowWords(ViewFit fit);
  void ShowTitle();
  // Writes `text` from the start of `row` in the colours of `colors`, dim
  // if asked.
  void WriteText(int row, const std::string& text, const Cell& colors, bool dim);
  // Ends the program as Ctrl+C does, the terminal given back first.
  [[noreturn]] void EndAsInterrupted();
  // q or Escape at the size notice: the caller's quit, else that end.
  [[noreturn]] void QuitAtSizeNotice();
  void SetUpColors();
  int CursesAttributes(const Cell& cell, short& pair) const;

  bool active_ = false;
  Palette palette_ = Palette::Mono;
  // What the terminal shows; valid only while `shown_` is true.
  std::array<std::array<Cell, kColumns>, kRows> shownCells_{};
  bool shown_ = false;
  bool tooSmall_ = false;
  std::string words_;
  // The words on the row under the screen; valid only while `shown_` is.
  std::string shownWords_;
  // How the terminal's title is set (both empty: it has none), and the
  // title set last.
  std::string titleStart_;
  std::string titleEnd_;
  std::string shownTitle_;
  // Keys typed during a pause, handed out by the next polls in order.
  std::deque<std::string> typedAhead_;
  std::function<void()> quitAtSizeNotice_;
};

}  // namespace pugnora
