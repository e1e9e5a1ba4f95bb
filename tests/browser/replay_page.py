"""The web page of a replay in headless Chromium, against the terminal.

For each kept bout (a replay and the screens its terminal replay showed at
every wait, captured from tmux): the page is written, loads from its file
with no console error and no request beyond itself, shows at #wait=N the
terminal's screen of wait N for every N, at #end the closing screen, goes
on at a tap, reaches the last wait when f is pressed and keeps its grid in
a phone's width. A screenshot at a wait where the bout took a key is kept
in the output folder (and, when asked, as the README's picture).

  replay_page.py PUGNORA KEPT_DIR OUT_DIR [--picture FILE]
Exits 77 (skipped) without a browser."""
import base64
import os
import pathlib
import re
import subprocess
import sys

import devtools

SKIPPED = 77
ESCAPE = re.compile(r"\x1b\[[0-9;:?]*[A-Za-z]")


def fail(what):
    print("FAIL (replay_page): " + what, file=sys.stderr)
    sys.exit(1)


def terminal_rows(capture):
    text = ESCAPE.sub("", capture.read_text(encoding="utf-8"))
    rows = [row.rstrip(" ") for row in text.split("\n")[:25]]
    return rows + [""] * (25 - len(rows))


def page_rows(browser):
    text = browser.evaluate("document.getElementById('screen').textContent")
    return [row.rstrip(" ") for row in text.split("\n")]


def expect_rows(browser, expected, where):
    shown = page_rows(browser)
    if len(shown) != 25:
        fail(where + ": the screen has %d rows, not 25" % len(shown))
    for number, (page_row, terminal_row) in enumerate(zip(shown, expected), start=1):
        if page_row != terminal_row:
            fail("%s, row %d: the page shows %r, the terminal %r" % (where, number, page_row, terminal_row))


def write_page(pugnora, replay, page):
    run = subprocess.run([pugnora, "--replay", str(replay), "--html", str(page)], stdin=subprocess.DEVNULL,
                         capture_output=True)
    if run.returncode != 0 or run.stdout or run.stderr:
        fail("--html %s: status %d, %r %r" % (page, run.returncode, run.stdout, run.stderr))
    on_stdout = subprocess.run([pugnora, "--replay", str(replay), "--html", "-"], stdin=subprocess.DEVNULL,
                               capture_output=True)
    if on_stdout.returncode != 0 or on_stdout.stdout != page.read_bytes():
        fail("--html - does not print the page written to a file")


def click_screen(browser):
    box = browser.evaluate("(() => { const r = document.getElementById('screen').getBoundingClientRect();"
                           " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        browser.page("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left", clickCount=1)


def press(browser, key):
    code = ord(key.upper())
    browser.page("Input.dispatchKeyEvent", type="keyDown", key=key, text=key, code="Key" + key.upper(),
                 windowsVirtualKeyCode=code)
    browser.page("Input.dispatchKeyEvent", type="keyUp", key=key, code="Key" + key.upper(),
                 windowsVirtualKeyCode=code)


def state_is(state, wait=""):
    return ("document.getElementById('screen').dataset.state === %r && "
            "document.getElementById('screen').dataset.wait === %r") % (state, wait)


def check_bout(browser, pugnora, kept, out, picture):
    name = kept.name
    screens = sorted((kept / "screens").iterdir(), key=lambda p: int(p.name))
    waits = len(screens)
    page = out / (name + ".html")
    write_page(pugnora, kept / "bout.replay", page)
    url = page.resolve().as_uri()
    browser.set_width(1000, False)
    for capture in screens:
        n = capture.name
        browser.open(url + "#wait=" + n)
        browser.wait_until(state_is("waiting", n), "wait %s of %s" % (n, name))
        expect_rows(browser, terminal_rows(capture), "%s at wait %s" % (name, n))
    browser.open(url + "#end")
    browser.wait_until(state_is("over"), "the end of " + name)
    expect_rows(browser, terminal_rows(screens[-1]), name + " at #end")
    # A tap at the first wait goes on.
    browser.open(url + "#wait=1")
    browser.wait_until(state_is("waiting", "1"), "wait 1 of " + name)
    click_screen(browser)
    browser.wait_until("document.getElementById('screen').dataset.wait !== '1'", "a tap going on in " + name)
    # Played from its start, f runs it to its last wait.
    browser.open(url)
    press(browser, "f")
    browser.wait_until(state_is("waiting", str(waits)), "the last wait after f in " + name)
    expect_rows(browser, terminal_rows(screens[-1]), name + " after f")
    taken = re.findall(r"^key wait (\d+) ([a-z])$", (kept / "bout.replay").read_text(), re.M)
    shot_wait = next((n for n, key in taken if key in "co"), "1")
    browser.open(url + "#wait=" + shot_wait)
    browser.wait_until(state_is("waiting", shot_wait), "wait %s of %s" % (shot_wait, name))
    shot = base64.b64decode(browser.page("Page.captureScreenshot", format="png")["data"])
    (out / ("%s-wait-%s.png" % (name, shot_wait))).write_bytes(shot)
    if picture and name == "replay_knockout":
        picture.write_bytes(shot)
    # On a phone the grid is scaled down, never cut or wrapped.
    browser.set_width(360, True)
    fits = browser.evaluate("(() => { const s = document.getElementById('screen');"
                            " return s.scrollWidth <= s.clientWidth && s.getBoundingClientRect().right <= innerWidth"
                            " && s.getClientRects().length === 1; })()")
    if not fits:
        fail(name + ": the screen does not fit a phone's width")
    return page


def main():
    args = sys.argv[1:]
    picture = None
    if "--picture" in args:
        at = args.index("--picture")
        picture = pathlib.Path(args[at + 1])
        del args[at:at + 2]
    pugnora, kept, out = args[0], pathlib.Path(args[1]), pathlib.Path(args[2])
    executable = devtools.find_browser()
    if executable is None:
        print("SKIP: no chromium to load the page in")
        sys.exit(SKIPPED)
    out.mkdir(parents=True, exist_ok=True)
    bouts = [kept / "replay_knockout", kept / "replay_overtime"]
    for bout in bouts:
        if not (bout / "bout.replay").is_file():
            fail("no replay kept in " + str(bout))
    browser = devtools.Browser(executable, float(os.environ.get("PUGNORA_E2E_WAIT", "90")))
    try:
        for domain in ("Page", "Runtime", "Log", "Network"):
            browser.page(domain + ".enable")
        pages = [check_bout(browser, pugnora, bout, out, picture) for bout in bouts]
        fault = browser.quiet_fault(pages)
        if fault:
            fail(fault)
    finally:
        browser.close()
    print("PASS replay_page: pages and screenshots in " + str(out))


main()
