#pragma once
// The signals that ask a program to stop (SIGINT from Ctrl+C, SIGTERM, and
// SIGHUP when its terminal goes), held back so that a program that must
// first tell another one it stops can do so at a point of its own: it
// looks for one between its steps instead of being ended wherever it is.
// On Windows they are the console's events: Ctrl+C (SIGINT), Ctrl+Break
// (SIGBREAK), and the console closed, the user logging off or the system
// shutting down (SIGTERM), which the system lets a program outlive for
// some seconds only.
namespace pugnora {

class HeldStopSignals {
 public:
  // Holds them back from now on, but not those the caller ignores.
  HeldStopSignals();
  // Lets them through again; one that came and was not taken then ends the
  // program as it would have.
  ~HeldStopSignals();
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;

  // The signal that asked the program to stop, 0 while none has; once one
  // has come, it stays the answer.
  int Stop();
  // Ends the program as the signal that came would have ended it (on
  // Windows, with the status of a program that Ctrl+C ended).
  [[noreturn]] void EndAsStopped() const;

 private:
  int signal_ = 0;
};

}  // namespace pugnora
