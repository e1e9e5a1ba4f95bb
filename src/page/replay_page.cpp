#include "page/replay_page.h"

#include <algorithm>

#include "os/output_file.h"
#include "page/page_frames.h"
#include "page/page_html.h"
#include "page/page_player.h"
#include "replay/replay_run.h"
#include "util/cp437.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

// The first wait's screen (the tale of the tape) as plain text, for a
// reader without scripts; the player draws the bout over it in colour.
std::string ScreenText(const std::vector<ScreenFrame>& frames) {
  const auto first = std::find_if(frames.begin(), frames.end(), [](const ScreenFrame& f) { return f.wait != 0; });
  const ScreenCells cells = first != frames.end() ? first->cells : ScreenCells{};
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    if (row > 0) text += '\n';
    for (const Cell& cell : cells[row]) text += Utf8Of(Cp437ToUnicode(cell.ch));
  }
  return text;
}

// The two fighters, the rounds and the referee: the bout as the card sets
// it up, nothing of how it went.
std::string TitleOf(const Bout& bout) {
  std::string title = ShownText(bout.fighter[1].name, true) + " vs " + ShownText(bout.fighter[2].name, true) + ", " +
                      DescribeNumber(bout.roundCount) + (bout.roundCount == 1 ? " round" : " rounds");
  if (!bout.refereeName.empty()) title += ", referee " + ShownText(bout.refereeName, true);
  return title;
}

// The marks of the keys that changed the bout, each with its frame, for
// the player; inert and unseen as they stand.
std::string MarksTemplate(const std::vector<KeyMark>& marks) {
  std::string html = "<template id=\"marks\">";
  for (const KeyMark& mark : marks) {
    html += "<p data-frame=\"" + std::to_string(mark.frame) + "\">" + HtmlEscaped(mark.text) + "</p>";
  }
  return html + "</template>\n";
}

constexpr std::string_view kControls = R"(<div id="controls">
<span><button id="play" type="button">Pause</button> <kbd>p</kbd></span>
<span><button id="next" type="button">Next wait</button> <kbd>n</kbd></span>
<span><button id="restart" type="button">Restart</button> <kbd>r</kbd></span>
<span><button id="speed" type="button">Speed &#215;1</button> <kbd>s</kbd></span>
</div>
<p>At a wait any key, a click or a tap on the screen goes on; <kbd>f</kbd> runs the rest without pauses up to the last wait.</p>
)";

}  // namespace

std::string ReplayPageHtml(const PageWords& words, const std::vector<ScreenFrame>& frames,
                           const std::vector<KeyMark>& marks) {
  std::string page = PageHead(words.title, PlayerStyle(), true);
  page += "<body>\n<main>\n<h1>" + HtmlEscaped(words.title) + "</h1>\n";
  page += "<p id=\"turn\">Turn the phone sideways for larger text.</p>\n";
  page += "<pre id=\"screen\" aria-label=\"The bout's screen, 80 columns by 25 rows\">" +
          HtmlEscaped(ScreenText(frames)) + "</pre>\n";
  page += "<p id=\"status\" aria-live=\"polite\"></p>\n<p id=\"keys\"></p>\n";
  page += kControls;
  page += "<details id=\"result\">\n<summary>Result</summary>\n<p>" + HtmlEscaped(words.result) + "</p>\n</details>\n";
  page += "<details>\n<summary>Transcript</summary>\n<pre id=\"transcript\">" + HtmlEscaped(words.transcript) +
          "</pre>\n</details>\n</main>\n";
  page += MarksTemplate(marks);
  page += "<script type=\"application/json\" id=\"frames\">" + FramesJson(frames) + "</script>\n";
  page += "<script>\n" + std::string(PlayerScript()) + "</script>\n</body>\n</html>\n";
  return page;
}

int MakeReplayPage(const std::string& name, const std::string& text, std::string& page, std::string& message) {
  Replay replay;
  Bout bout;
  message = OpenReplayText(name, text, replay, bout);
  if (!message.empty()) return kExitBadReplay;
  // Named as loaded: an overtime round adds one to the rounds.
  PageWords words{TitleOf(bout), "", ""};
  FilmedReplayPlatform platform(replay.keys, replay.seed);
  Transcript transcript;
  if (const int status = FightReplayTold(bout, platform, name, transcript, message); status != 0) return status;
  words.result = ShownText(platform.ResultSentence(), true);
  words.transcript = transcript.Text();
  page = ReplayPageHtml(words, platform.Frames(), platform.Marks());
  return 0;
}

int WriteReplayPage(const std::string& replayPath, const std::string& pagePath, std::ostream& out,
                    std::string& message) {
  std::string text;
  message = ReadReplayFile(replayPath, text);
  if (!message.empty()) return kExitBadReplay;
  std::string page;
  if (const int status = MakeReplayPage(replayPath, text, page, message); status != 0) return status;
  message = WriteOutputFileOrStream(pagePath, page, out, "the page");
  return message.empty() ? 0 : 1;
}

}  // namespace pugnora
