#pragma once
// The real terminal, through ncursesw: a view of the in-memory text screen
// and the keyboard, on the terminal's alternate screen where it has one.
// All terminal handling lives here; every way out of the program (normal
// end, failure, SIGINT, SIGTERM, SIGHUP, q at the size notice) restores the
// terminal and clears the program's screen from it.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/text_screen.h"

namespace pugnora {

class Terminal {
 public:
  // Why the program cannot draw here: standard input or output is not a
  // terminal, or the terminal database does not know its type (named).
  // Empty when it can.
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
  // Blocks until a key arrives, redrawing on resize.
  std::string WaitKey(const TextScreen& screen);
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
  void Redraw(const TextScreen& screen);
  void ShowSizeNotice();
  // Ends the program as Ctrl+C does, the terminal given back first.
  [[noreturn]] void EndAsInterrupted();
  void SetUpColors();
  int CursesAttributes(const Cell& cell, short& pair) const;

  bool active_ = false;
  Palette palette_ = Palette::Mono;
  // What the terminal shows; valid only while `shown_` is true.
  std::array<std::array<Cell, kColumns>, kRows> shownCells_{};
  bool shown_ = false;
  bool tooSmall_ = false;
  // Keys typed during a pause, handed out by the next polls in order.
  std::deque<std::string> typedAhead_;
  std::function<void()> quitAtSizeNotice_;
};

}  // namespace pugnora
