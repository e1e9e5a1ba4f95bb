#pragma once
// A bout as one web page that plays it in any browser: the screens the
// terminal view shows, filmed as the bout is fought again from its replay,
// with the bout's pauses, waits and keys, and its transcript. Nothing the
// page shows tells the result before the bout reaches it. The page is
// whole: it asks for nothing from anywhere else.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "page/filmed_replay_platform.h"

namespace pugnora {

// What the page says of its bout besides its screens, in UTF-8.
struct PageWords {
  std::string title;       // names the bout, never its result
  std::string result;      // the result, shown once the bout reaches its last wait
  std::string transcript;  // the bout's transcript
};

// The page of the bout of `frames`, with the keys that changed it marked
// where it took them.
std::string ReplayPageHtml(const PageWords& words, const std::vector<ScreenFrame>& frames,
                           const std::vector<KeyMark>& marks);

// The page of the replay `text`, which is read and checked as --replay
// reads a replay file, `name` naming it in messages. The status: 0, or
// kExitBadReplay with the line that says what is wrong in `message`.
int MakeReplayPage(const std::string& name, const std::string& text, std::string& page, std::string& message);

// --replay FILE --html PAGE: the page of the replay at `replayPath`,
// written whole at `pagePath`, or on `out` for "-". The status: 0,
// kExitBadReplay for a replay that is refused (nothing written), 1 when
// the page cannot be written; the cause in `message`.
int WriteReplayPage(const std::string& replayPath, const std::string& pagePath, std::ostream& out,
                    std::string& message);

}  // namespace pugnora
