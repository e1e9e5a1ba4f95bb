#pragma once
// The screens of a filmed replay as the replay page carries them: JSON that
// the page's player only decodes. Each frame gives what changed on the
// screen since the one before it (from a blank screen for the first), so
// that a bout of hundreds of screens stays small.
#include <string>
#include <vector>

#include "page/filmed_replay_platform.h"

namespace pugnora {

// {"frames":[{"t":MS,"w":N,"k":[{"at":TEXT,"key":TEXT}...],"p":[[ROW,COL,TEXT,[ATTR,COUNT,...]]...]}...]}
// t: the pause on the frame in milliseconds (left out for none); w: the
// wait it shows (left out for none); k: the keys the bout took on it, each
// with where ("wait N" or "poll N") and its name; p: the rows that changed, each from row
// and column (from 0) the glyphs to its last changed column and their
// colours as runs of ATTR (foreground + 16 x background) and COUNT cells.
// No "<" appears in it, so that it can stand in a script element.
std::string FramesJson(const std::vector<ScreenFrame>& frames);

// A key as a reader knows it: "Space", "Enter", "Escape", or the key itself.
std::string KeyName(const std::string& key);

}  // namespace pugnora
