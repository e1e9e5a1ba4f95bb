#include "page/page_player.h"

namespace pugnora {

// The text screen's sixteen colours; the grid is 80 character widths
// across, with the font scaled to the window so that it keeps its shape.
std::string_view PlayerStyle() {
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
/* Each run is as tall as its line, so that backgrounds meet. */
#screen span { display: inline-block; height: 1.2em; vertical-align: top; }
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
#keys { font-family: monospace; }
details pre { white-space: pre-wrap; font-size: 0.9rem; }
)css";
}

std::string_view PlayerScript() {
  return R"js(
"use strict";
(() => {
  const ROWS = 25, COLUMNS = 80, BLANK = 7;
  const frames = JSON.parse(document.getElementById("frames").textContent).frames;
  const screen = document.getElementById("screen");
  const status = document.getElementById("status");
  const keysTaken = document.getElementById("keys");
  const playButton = document.getElementById("play");
  const speedButton = document.getElementById("speed");
  const waitFrames = [];
  frames.forEach((frame, i) => { if (frame.w) waitFrames.push(i); });
  const lastWait = waitFrames.length ? waitFrames[waitFrames.length - 1] : frames.length - 1;
  const last = frames.length - 1;

  let glyphs, colours, at, timer = null, state = "paused", speed = 1;

  function blank() {
    glyphs = []; colours = [];
    for (let r = 0; r < ROWS; r++) { glyphs.push(new Array(COLUMNS).fill(" ")); colours.push(new Array(COLUMNS).fill(BLANK)); }
    at = -1;
  }

  function apply(frame) {
    for (const [row, col, text, runs] of frame.p) {
      const chars = Array.from(text);
      let c = col, k = 0;
      for (let r = 0; r < runs.length; r += 2) {
        for (let n = 0; n < runs[r + 1]; n++) { glyphs[row][c] = chars[k++]; colours[row][c++] = runs[r]; }
      }
    }
  }

  function render() {
    const rows = document.createDocumentFragment();
    for (let r = 0; r < ROWS; r++) {
      let c = 0;
      while (c < COLUMNS) {
        const colour = colours[r][c];
        let end = c;
        while (end < COLUMNS && colours[r][end] === colour) end++;
        const span = document.createElement("span");
        span.className = "f" + (colour & 15) + (colour >> 4 ? " b" + (colour >> 4) : "");
        span.textContent = glyphs[r].slice(c, end).join("");
        rows.appendChild(span);
        c = end;
      }
      if (r < ROWS - 1) rows.appendChild(document.createTextNode("\n"));
    }
    screen.replaceChildren(rows);
    const taken = [];
    for (let i = 0; i <= at; i++) for (const key of frames[i].k || []) taken.push(key.at + ": " + key.key);
    keysTaken.textContent = taken.length ? "Keys the bout took: " + taken.join(", ") : "";
  }

  function seek(i) {
    if (i < at) blank();
    while (at < i) apply(frames[++at]);
    render();
  }

  function show(newState) {
    state = newState;
    const frame = frames[at];
    screen.dataset.wait = state === "waiting" ? String(frame.w) : "";
    screen.dataset.state = state;
    playButton.textContent = state === "playing" ? "Pause" : "Play";
    const here = frame.k ? " (the bout took " + frame.k.map((key) => key.key).join(", ") + " here)" : "";
    if (state === "waiting") {
      status.textContent = "Wait " + frame.w + " of " + waitFrames.length + here + ": press a key or tap the screen.";
    } else if (state === "over") {
      status.textContent = "The bout is over.";
    } else {
      status.textContent = state === "playing" ? "" : "Paused.";
    }
  }

  function stop() { if (timer !== null) { clearTimeout(timer); timer = null; } }

  // The frame on the screen, then its pause, its wait or the end.
  function arrive(i) {
    stop();
    seek(i);
    const frame = frames[at];
    if (frame.w) return show("waiting");
    if (at === last) return show("over");
    show("playing");
    timer = setTimeout(() => arrive(at + 1), (frame.t || 0) / speed);
  }

  function goOn() {
    if (at < last) arrive(at + 1); else show("over");
  }

  function playOrPause() {
    if (state === "playing") { stop(); show("paused"); }
    else if (state === "over") arrive(0);
    else goOn();
  }

  function nextWait() {
    stop();
    const next = waitFrames.find((i) => i > at);
    seek(next === undefined ? last : next);
    show(next === undefined ? "over" : "waiting");
  }

  // As the terminal's replay: the rest without pauses or waits up to the
  // bout's last wait.
  function fast() {
    stop();
    if (at < lastWait) { seek(lastWait); show(frames[at].w ? "waiting" : "over"); }
    else if (state === "waiting") goOn();
  }

  function cycleSpeed() {
    speed = speed === 4 ? 1 : speed * 2;
    speedButton.textContent = "Speed \u00d7" + speed;
  }

  function openAddress() {
    const address = location.hash.slice(1);
    const wait = /^wait=(\d+)$/.exec(address);
    stop();
    blank();
    if (wait && waitFrames[Number(wait[1]) - 1] !== undefined) {
      seek(waitFrames[Number(wait[1]) - 1]);
      show("waiting");
    } else if (address === "end") {
      seek(last);
      show("over");
    } else {
      arrive(0);
    }
  }

  const IGNORED = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "Tab", "NumLock", "ScrollLock"]);
  const ACTIONS = { p: playOrPause, n: nextWait, r: () => arrive(0), s: cycleSpeed, f: fast };

  document.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || IGNORED.has(event.key)) return;
    if (event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ")) return;
    if (event.target instanceof HTMLElement && event.target.closest("summary")) return;
    const action = ACTIONS[event.key];
    if (action) action();
    else if (state === "waiting") goOn();
    else return;
    event.preventDefault();
  });
  screen.addEventListener("click", () => {
    if (state === "waiting" && !String(getSelection())) goOn();
  });
  playButton.addEventListener("click", playOrPause);
  document.getElementById("next").addEventListener("click", nextWait);
  document.getElementById("restart").addEventListener("click", () => arrive(0));
  speedButton.addEventListener("click", cycleSpeed);
  window.addEventListener("hashchange", openAddress);
  openAddress();
})();
)js";
}

}  // namespace pugnora
