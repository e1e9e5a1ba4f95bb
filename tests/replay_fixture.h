#pragma once
// Replays for tests: the lines of one written from the small card, and a
// replay's lines joined again under a checksum of their own, as a replay
// changed by hand and checksummed again would be.
#include <xxhash.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "match/match_flow.h"
#include "replay/replay_file.h"
#include "replay/replay_run.h"

namespace pugnora::testing {

// The replay of the default card, loaded, with a seed of 99, a blank at
// wait 1 and "f" at poll 5 of 20 polls and 2 waits.
inline std::vector<std::string> ReplayLines() {
  TestPlatform p;
  InstallMatch(p);
  Bout b;
  b.platform = &p;
  LoadMatch(b);
  BoutLog log;
  log.keys = {{KeyPoint::Wait, 1, " "}, {KeyPoint::Poll, 5, "f"}};
  log.polls = 20;
  log.waits = 2;
  const std::string text = ReplayText(b, p.pluginFiles["card.cnf"], 99, log);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// `lines` with the last one, the checksum, made anew for the others.
inline std::string Rechecked(std::vector<std::string> lines) {
  lines.pop_back();
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  char check[32];
  std::snprintf(check, sizeof check, "check %016llx\n",
                static_cast<unsigned long long>(XXH3_64bits(text.data(), text.size())));
  return text + check;
}

// The bout of `replay` fought again on `bout` and `platform`, a replay
// platform of its keys: its transcript. A bout that does not follow the
// replay fails the test.
inline std::string TranscriptOfReplay(const Replay& replay, ReplayPlatform& platform, Bout& bout) {
  bout.platform = &platform;
  RebuildLoadedMatch(bout, replay);
  Transcript transcript;
  platform.AttachTranscript(&transcript);
  std::string message;
  EXPECT_EQ(FightReplay(bout, platform, "the replay", message), 0) << message;
  platform.AttachTranscript(nullptr);
  return transcript.Text();
}

}  // namespace pugnora::testing
