/*
 * Hands out the player's style sheet and script as views of constant text, without building or
 * copying anything. The style works through ids and classes, so a renamed one must change in the
 * markup that carries it too.
 */
#include "page/page_player.h"

#include "page/player_script.h"

namespace pugnora {

// The text screen's sixteen colours; the grid is 80 character widths
// across, with the font scaled to the window so that it keeps its shape.
std::string_view PlayerStyle() {
  // With characters about 0.6em wide, 80 columns take 48em; the padding of 0.4em on each side
  // makes 48.8em, hence the division by 49. The phone layout drops the side padding and divides by
  // 48.5: a 360px window gives about 7.4px, and a grid some 356px wide. A span's 1.25em less its
  // 0.05em margin is the line height of 1.2em, so the overlap does not move the rows. There is no
  // b0, as the screen is already black. The media rules must stay last, since they override
  // earlier rules of equal weight.
  return R"css(
body { margin: 0; background: #111; color: #ddd; font-family: sans-serif; }
main { max-width: 1100px; margin: 0 auto; padding: 0.5rem; }
h1 { font-size: 1.1rem; font-weight: normal; margin: 0.3rem 0 0.6rem; }
#screen {
  margin: 0; padding: 0.4em; background: #000; color: #aaa; cursor: pointer;
  font-family: "DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace;
  font-size: min(calc((100vw - 2rem) / 49), 21px); line-height: 1.2;
  width: 80ch; white-space: pre; overflow: hidden;
}
/* Each run reaches a little into the line below, so that backgrounds meet
   at any size, fractions of a pixel included. */
#screen span { display: inline-block; height: 1.25em; margin-bottom: -0.05em; vertical-align: top; }
.f0 { color: #000; } .f1 { color: #00a; } .f2 { color: #0a0; } .f3 { color: #0aa; }
.f4 { color: #a00; } .f5 { color: #a0a; } .f6 { color: #a50; } .f7 { color: #aaa; }
.f8 { color: #555; } .f9 { color: #55f; } .f10 { color: #5f5; } .f11 { color: #5ff; }
.f12 { color: #f55; } .f13 { color: #f5f; } .f14 { color: #ff5; } .f15 { color: #fff; }
.b1 { background: #00a; } .b2 { background: #0a0; } .b3 { background: #0aa; }
.b4 { background: #a00; } .b5 { background: #a0a; } .b6 { background: #a50; } .b7 { background: #aaa; }
#controls { margin: 0.6rem 0; display: flex; flex-wrap: wrap; gap: 0.4rem; }
#controls button { font-size: 1rem; padding: 0.3rem 0.7rem; }
kbd { font-family: monospace; border: 1px solid #777; border-radius: 3px; padding: 0 0.25em; }
#status { min-height: 1.3em; margin: 0.4rem 0; }
#keys { font-family: monospace; min-height: 1.3em; }
details { margin: 0.4rem 0; }
details pre { white-space: pre-wrap; font-size: 0.9rem; }
#turn { display: none; margin: 0 0 0.4rem; font-size: 0.9rem; color: #aaa; }
/* On a phone the grid takes the whole width: 80 character widths of about
   0.6em each, the font as large as that lets it be. Upright, where that is
   still small, a line says that the phone on its side shows it larger. */
@media (max-width: 600px) {
  main { padding: 0.5rem 0; }
  main > :not(#screen) { margin-left: 0.5rem; margin-right: 0.5rem; }
  #screen { padding: 0.2em 0; font-size: calc(100vw / 48.5); }
}
@media (max-width: 480px) and (orientation: portrait) {
  #turn { display: block; }
}
)css";
}

// The view does not own its text, so it is good only while what kPlayerScript refers to exists.
std::string_view PlayerScript() { return kPlayerScript; }

}  // namespace pugnora
