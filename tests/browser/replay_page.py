"""The web page of a replay in headless Chromium, against the terminal.

For each kept bout (a replay, the screens its terminal replay showed at
every wait, captured from tmux, and its plugin.res): the page is written,
loads from its file with no console error and no request beyond itself,
shows at #wait=N the terminal's screen of wait N for every N, at #end the
closing screen, goes on at a tap and reaches the last wait when f is
pressed. Its title, and all it shows before the last wait, hold nothing of
the result; the keys that changed the bout are marked at the waits that
took them, in the transcript's words, and no other key is. On a phone the
grid takes the width, with a hint to turn the phone where its text is
still small. A bout of fourteen waits, fought from the sample card, opens
at #wait=10 to #wait=14 at those waits, and at a wait it does not have at
the nearest one, saying so. A screenshot at a wait where the bout took a
key is kept in the output folder (and, when asked, as the README's
picture).

  replay_page.py PUGNORA KEPT_DIR OUT_DIR EXAMPLES [--picture FILE]
Exits 77 (skipped) without a browser."""
import base64
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

import devtools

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


# The marks the transcript puts where a key changed the bout.
MARKS = {"c": "[Key c: knockout overruled, the fight goes on]", "o": "[Key o: overtime round taken]",
         "f": "[Key f: finish snapshot taken (plugin.fin)]"}
# What a result says: "defeated", "defeats", "is declared a draw".
RESULT_WORDS = re.compile(r"defeat|declared a draw", re.I)


# The title and what the page shows besides the bout's screen, which is
# the terminal's (checked row by row).
def page_words(browser):
    return browser.evaluate("document.title + '\\n' + Array.from(document.querySelectorAll('main > :not(#screen)'))"
                            ".filter((e) => e.checkVisibility()).map((e) => e.innerText).join('\\n')")


def check_result_held_back(browser, kept, wait, where):
    result = (kept / "plugin.res").read_bytes().split(b"\r\n")[0].decode("cp437")
    if not RESULT_WORDS.search(result):
        fail(where + ": the result %r says none of the words looked for" % result)
    words = page_words(browser)
    if wait < last_wait_of(browser):
        if result in words or RESULT_WORDS.search(words):
            fail("%s: before the last wait the page tells the result: %r" % (where, words))
        if browser.evaluate("document.getElementById('result').checkVisibility()"):
            fail(where + ": the result's folded summary is there before the last wait")
    elif "Result" not in words or result not in browser.evaluate("document.getElementById('result').textContent"):
        fail(where + ": the result is not there to unfold at the last wait")
    if result in browser.evaluate("document.title") or RESULT_WORDS.search(browser.evaluate("document.title")):
        fail(where + ": the title tells the result")


def last_wait_of(browser):
    return browser.evaluate("JSON.parse(document.getElementById('frames').textContent).frames"
                            ".filter((f) => f.w).length")


def check_phone(browser, name):
    # Upright, the grid takes the phone's width (text about 8 px high at
    # 390 px), never cut or wrapped, with the hint to turn the phone.
    browser.set_size(390, 844, True)
    fits = browser.evaluate("(() => { const s = document.getElementById('screen'); const r = s.getBoundingClientRect();"
                            " return [s.scrollWidth <= s.clientWidth, r.right <= innerWidth, s.getClientRects().length,"
                            " r.width / innerWidth, parseFloat(getComputedStyle(s).fontSize),"
                            " getComputedStyle(document.getElementById('turn')).display]; })()")
    if fits[:3] != [True, True, 1]:
        fail(name + ": the screen does not fit a phone's width: " + str(fits))
    if fits[3] < 0.97 or fits[4] < 8:
        fail("%s: at 390 px the screen takes %.0f%% of the width, its text %.2f px" % (name, 100 * fits[3], fits[4]))
    if fits[5] == "none":
        fail(name + ": no hint to turn the phone at 390 px upright")
    for width, height, mobile in ((844, 390, True), (1000, 900, False)):
        browser.set_size(width, height, mobile)
        if browser.evaluate("getComputedStyle(document.getElementById('turn')).display") != "none":
            fail("%s: the hint to turn the phone shows at %d x %d" % (name, width, height))


def check_bout(browser, pugnora, kept, out, picture):
    name = kept.name
    screens = sorted((kept / "screens").iterdir(), key=lambda p: int(p.name))
    waits = len(screens)
    page = out / (name + ".html")
    write_page(pugnora, kept / "bout.replay", page)
    url = page.resolve().as_uri()
    browser.set_width(1000, False)
    taken = dict(re.findall(r"^key wait (\d+) (\S+)$", (kept / "bout.replay").read_text(), re.M))
    for capture in screens:
        n = capture.name
        browser.open(url + "#wait=" + n)
        browser.wait_until(state_is("waiting", n), "wait %s of %s" % (n, name))
        expect_rows(browser, terminal_rows(capture), "%s at wait %s" % (name, n))
        check_result_held_back(browser, kept, int(n), "%s at wait %s" % (name, n))
        marked = browser.evaluate("document.getElementById('keys').textContent")
        if marked != MARKS.get(taken.get(n), ""):
            fail("%s at wait %s, which took %r: the keys marked are %r" % (name, n, taken.get(n), marked))
    browser.open(url + "#end")
    browser.wait_until(state_is("over"), "the end of " + name)
    expect_rows(browser, terminal_rows(screens[-1]), name + " at #end")
    check_result_held_back(browser, kept, waits, name + " at #end")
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
    shot_wait = next((n for n, key in sorted(taken.items(), key=lambda item: int(item[0])) if key in "co"), "1")
    browser.open(url + "#wait=" + shot_wait)
    browser.wait_until(state_is("waiting", shot_wait), "wait %s of %s" % (shot_wait, name))
    shot = base64.b64decode(browser.page("Page.captureScreenshot", format="png")["data"])
    (out / ("%s-wait-%s.png" % (name, shot_wait))).write_bytes(shot)
    if picture and name == "replay_knockout":
        picture.write_bytes(shot)
    check_phone(browser, name)
    return page


def many_waits(pugnora, examples, out):
    """The page of the sample card's bout of seed 1, fought by --transcript:
    fourteen waits."""
    work = pathlib.Path(tempfile.mkdtemp(prefix="pugnora-page-"))
    try:
        shutil.copytree(examples / "plugin", work / "plugin")
        shutil.copytree(examples / "data", work / "data")
        run = subprocess.run([pugnora, "--transcript", "--seed", "1"], cwd=work / "plugin", stdin=subprocess.DEVNULL,
                             capture_output=True, env=dict(os.environ, PUGNORA_HISTORY="0"))
        if run.returncode != 0:
            fail("--transcript --seed 1 on the sample card: status %d, %r" % (run.returncode, run.stderr))
        replay = out / "many_waits.replay"
        shutil.copy(work / "plugin" / "pugnora.replay", replay)
    finally:
        shutil.rmtree(work)
    page = out / "many_waits.html"
    write_page(pugnora, replay, page)
    return page


def check_many_waits(browser, page):
    url = page.resolve().as_uri()
    browser.set_width(1000, False)
    browser.open(url + "#wait=1")
    browser.wait_until(state_is("waiting", "1"), "wait 1 of many")
    waits = last_wait_of(browser)
    if waits < 14:
        fail("the bout of many waits waits only %d times" % waits)
    rows = {1: page_rows(browser)}
    for n in range(2, waits + 1):
        press(browser, "n")
        browser.wait_until(state_is("waiting", str(n)), "wait %d of many, after n" % n)
        rows[n] = page_rows(browser)
    # From 10 on the address has two digits; beyond the last wait, or
    # before the first, it opens the nearest one and says so.
    asked = [(n, n) for n in range(10, waits + 1)] + [(99, waits), (0, 1), (123456789012345678901234567890, waits)]
    for number, nearest in asked:
        browser.open(url + "#wait=%d" % number)
        browser.wait_until(state_is("waiting", str(nearest)), "#wait=%d opening wait %d" % (number, nearest))
        if page_rows(browser) != rows[nearest]:
            fail("#wait=%d does not show the screen of wait %d" % (number, nearest))
        status = browser.evaluate("document.getElementById('status').textContent")
        said = "There is no wait %d: the bout waits %d times, and this is the nearest." % (number, waits)
        if (said in status) != (number != nearest):
            fail("#wait=%d says %r" % (number, status))
    press(browser, "n")
    if "There is no wait" in browser.evaluate("document.getElementById('status').textContent"):
        fail("the word on a wait not there stays after the page goes on")


def main():
    args = sys.argv[1:]
    picture = devtools.picture_argument(args)
    pugnora, kept, out, examples = os.path.abspath(args[0]), pathlib.Path(args[1]), pathlib.Path(args[2]), pathlib.Path(args[3])
    executable = devtools.find_browser()
    out.mkdir(parents=True, exist_ok=True)
    bouts = [kept / "replay_knockout", kept / "replay_overtime"]
    for bout in bouts:
        if not (bout / "bout.replay").is_file() or not (bout / "plugin.res").is_file():
            fail("no replay kept in " + str(bout))
    browser = devtools.Browser(executable, float(os.environ.get("PUGNORA_E2E_WAIT", "90")))
    try:
        pages = [check_bout(browser, pugnora, bout, out, picture) for bout in bouts]
        pages.append(many_waits(pugnora, examples, out))
        check_many_waits(browser, pages[-1])
        fault = browser.quiet_fault(pages)
        if fault:
            fail(fault)
    finally:
        browser.close()
    print("PASS replay_page: pages and screenshots in " + str(out))


main()
