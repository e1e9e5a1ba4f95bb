// The round trip of pugnora.com's screen and keyboard in DOSBox, measured
// on the bridge's own serving, frame writer and key reader: this program
// stands in for the bridge in FOLDER and serves pugnora.com's request with
// a bout of its own, which COUNT times changes the top left cell, sends the
// frame and waits for the key that keytyper.com types when it sees the
// change in video memory. It prints the round trips in milliseconds:
// median, 90th percentile, most.
//   dos_round_trip FOLDER COUNT
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/dos_screen.h"
#include "os/paths.h"
#include "platform/platform.h"

namespace {

using namespace pugnora;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The round trips of the bout served, into `trips`; the watch looks while
// a key is awaited, as the bridge's own bouts do.
void RoundTrips(const std::string& folder, int count, BoutWatch& watch, std::vector<double>& trips) {
  TextScreen screen;
  FrameWriter frames(folder);
  KeyReader keys(folder);
  std::minstd_rand spread(1);
  for (int i = 0; i < count; ++i) {
    // Frames come at any moment of a BIOS tick.
    std::this_thread::sleep_for(std::chrono::microseconds(spread() % 55000));
    screen.Locate(1, 1);
    screen.Write(std::string(1, static_cast<char>('A' + i % 26)));
    const Clock::time_point sent = Clock::now();
    if (const std::string cause = frames.Show(screen); !cause.empty()) throw ProgramEnd{1, cause};
    std::string cause;
    while (keys.Next(cause).empty() && cause.empty()) {
      watch.Look();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!cause.empty()) throw ProgramEnd{1, cause};
    trips.push_back(Milliseconds(Clock::now() - sent));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: dos_round_trip FOLDER COUNT\n", stderr);
    return 2;
  }
  const std::string folder = PluginFolder(argv[1]);
  const int count = std::stoi(argv[2]);
  std::vector<double> trips;
  BridgeSide side;
  side.dosScreen = true;
  side.say = [](const std::string&) {};
  side.fight = [&](BoutWatch& watch) {
    try {
      RoundTrips(folder, count, watch, trips);
    } catch (const ProgramEnd& end) {
      return BoutOutcome{false, end.cause};
    }
    return BoutOutcome{true, ""};
  };
  try {
    RequestServer server(folder, side);
    std::optional<std::string> line;
    while (!(line = server.ServeNext())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (trips.size() != static_cast<std::size_t>(count)) throw ProgramEnd{1, *line};
  } catch (const ProgramEnd& end) {
    std::fprintf(stderr, "dos_round_trip: %s\n", end.cause.c_str());
    return 1;
  }
  std::sort(trips.begin(), trips.end());
  std::printf("round trips: %d, median %.1f ms, 90th percentile %.1f ms, most %.1f ms\n", count,
              trips[trips.size() / 2], trips[trips.size() * 9 / 10], trips.back());
  return 0;
}
