#pragma once
// The console's events (Ctrl+C, Ctrl+Break, the console closed, the user
// logging off, the system shutting down) reach every handler of the
// process, the one set last first. While a HeldStopSignals holds them, the
// other handlers of this side let them pass untouched, as a signal that is
// held back reaches no handler on POSIX.
namespace pugnora {

bool StopEventsHeld();

}  // namespace pugnora
