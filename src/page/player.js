"use strict";
(() => {
  const ROWS = 25, COLUMNS = 80, BLANK = 7;
  const frames = JSON.parse(document.getElementById("frames").textContent).frames;
  const screen = document.getElementById("screen");
  const status = document.getElementById("status");
  const keysTaken = document.getElementById("keys");
  const result = document.getElementById("result");
  // The keys that changed the bout, by the frame that was shown when it took them.
  const marks = Array.from(document.getElementById("marks").content.children,
    (mark) => ({ frame: Number(mark.dataset.frame), text: mark.textContent }));
  const playButton = document.getElementById("play");
  const speedButton = document.getElementById("speed");
  const waitFrames = [];
  frames.forEach((frame, i) => { if (frame.w) waitFrames.push(i); });
  const lastWait = waitFrames.length ? waitFrames[waitFrames.length - 1] : frames.length - 1;
  const last = frames.length - 1;

  let glyphs, colours, at, timer = null, state = "paused", speed = 1, notice = "";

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
    // A mark stays from the wait that took its key up to the next wait.
    let since = at;
    while (since > 0 && !frames[since].w) since--;
    keysTaken.textContent = marks.filter((mark) => mark.frame >= since && mark.frame <= at)
      .map((mark) => mark.text).join(" ");
    result.hidden = at < lastWait;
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
    if (state === "waiting") {
      status.textContent = "Wait " + frame.w + " of " + waitFrames.length + ": press a key or tap the screen." +
        (notice ? " " + notice : "");
    } else if (state === "over") {
      status.textContent = "The bout is over.";
    } else {
      status.textContent = state === "playing" ? "" : "Paused.";
    }
  }

  function stop() {
    if (timer !== null) { clearTimeout(timer); timer = null; }
    notice = "";
  }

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
    if (wait && waitFrames.length) {
      // A wait the bout does not have opens the nearest one, saying so.
      const asked = Number(wait[1]);
      const nearest = Math.min(Math.max(asked, 1), waitFrames.length);
      seek(waitFrames[nearest - 1]);
      if (nearest !== asked) {
        notice = "(There is no wait " + wait[1] + ": the bout waits " + waitFrames.length +
          (waitFrames.length === 1 ? " time" : " times") + ", and this is the nearest.)";
      }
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
