"""The odds tool's page of a run, of sweeps and of a merge in headless
Chromium, against the JSON of the same run.

Each page is written with --json beside it, so that the page and the JSON
come from one run. In the browser it loads from its file with no console
error and no request beyond itself; its tables give the JSON's counts and
the chances they come to (wins, draws, ways of winning, the rounds bouts
ended in, for every value of a sweep), each chart has a title and a
description, a sweep's every line has one point for each value, and at a
phone's width nothing is wider than the screen. Screenshots at a desktop's
and a phone's width, and a printed sweep, are kept in the output folder; a
sweep's screenshot also, when asked, as the README's picture.

  odds_page.py PUGNORA-ODDS EXAMPLES OUT_DIR [--picture FILE]
Exits 77 (skipped) without a browser."""
import base64
import json
import math
import pathlib
import subprocess
import sys

import devtools

Z = 1.959963984540054  # the 97.5th percentile of the normal distribution


def fail(what):
    print("FAIL (odds_page): " + what, file=sys.stderr)
    sys.exit(1)


def expect(shown, wanted, where):
    if shown != wanted:
        fail("%s: the page shows %r, the JSON makes it %r" % (where, shown, wanted))


# The figures as the tool writes them, from the JSON's counts.
def percent(k, n):
    return "%.1f%%" % (100 * (k / n)) if n else "0.0%"


def wilson(k, n):
    trials = float(n)
    p = k / n
    z2 = Z * Z
    denominator = 1 + z2 / trials
    centre = (p + z2 / (2 * trials)) / denominator
    half = Z / denominator * math.sqrt(p * (1 - p) / trials + z2 / (4 * trials * trials))
    return max(0.0, centre - half), min(1.0, centre + half)


def chance(k, n):
    low, high = wilson(k, n)
    return "%s (%.1f-%.1f)" % (percent(k, n), 100 * low, 100 * high)


def mean(total, n):
    return "%.3f" % (total / n) if n else "-"


def value_text(value):
    return str(value)


# The JSON the tool prints for `args` in the sample card's folder, with the
# page written at `page` when one is given.
def run_tool(odds, examples, args, page=None):
    run = subprocess.run([odds] + args + ["--json"] + (["--html", str(page)] if page else []), cwd=examples / "plugin",
                         stdin=subprocess.DEVNULL, capture_output=True)
    if run.returncode != 0 or run.stderr:
        fail("%s: status %d, %r" % (" ".join(args), run.returncode, run.stderr))
    return json.loads(run.stdout)


# Every row of the table `id` as the texts of its cells, the row's head first.
def table_rows(browser, table_id):
    return browser.evaluate(
        "[...document.querySelectorAll('#%s tbody tr')].map(r => [...r.cells].map(c => c.textContent))" % table_id)


# A cell of a count and what it comes to: "903 45.1% (44.3-46.2)".
def counted(count, figure):
    return "%d %s" % (count, figure)


def check_run(browser, run, where):
    n = run["bouts"]
    fighters = run["fighters"]
    names = [f["name"] for f in fighters]
    wins = [[names[0] + " wins", str(fighters[0]["wins"]), chance(fighters[0]["wins"], n)],
            [names[1] + " wins", str(fighters[1]["wins"]), chance(fighters[1]["wins"], n)],
            ["draw", str(run["draws"]), chance(run["draws"], n)]]
    expect(table_rows(browser, "wins-table"), wins, where + ", who wins")
    ways = [[label] + [counted(f[key], chance(f[key], n)) for f in fighters]
            for label, key in (("by points", "byPoints"), ("by knockout", "byKnockout"),
                               ("by technical knockout", "byTechnicalKnockout"), ("all wins", "wins"))]
    expect(table_rows(browser, "ways-table"), ways, where + ", ways of winning")
    rounds = [[r, str(k), percent(k, n)] for r, k in run["endRound"].items()]
    expect(table_rows(browser, "end-rounds-table"), rounds, where + ", the rounds bouts ended in")
    figures = [["injured"] + [counted(f["injured"], chance(f["injured"], n)) for f in fighters],
               ["cards out"] + [counted(f["cardsOut"], mean(f["cardsOut"], f["injured"]) + " per injury")
                                for f in fighters],
               ["knockdowns scored"] + [counted(k, mean(k, n) + " per bout") for k in run["knockdowns"]],
               ["punches landed"] + [counted(k, mean(k, n) + " per bout") for k in run["punchesLanded"]],
               ["overtime round fought", counted(run["overtimes"], chance(run["overtimes"], n))],
               ["rounds fought", counted(run["roundsFought"], mean(run["roundsFought"], n) + " per bout")]]
    expect(table_rows(browser, "figures-table"), figures, where + ", injuries, knockdowns and punches")
    # A bar for each result, a column for each round.
    expect(browser.evaluate("document.querySelectorAll('#wins svg rect').length"), 3, where + ", bars of who wins")
    expect(browser.evaluate("document.querySelectorAll('#end-rounds svg rect').length"), len(run["endRound"]),
           where + ", columns of the rounds")


# The figures of a sweep's charts, in the page's order: what each counts
# of a run, and whether it is a chance or a mean per bout.
SWEEP_FIGURES = [
    ("f1-wins", lambda r: r["fighters"][0]["wins"], chance),
    ("f2-wins", lambda r: r["fighters"][1]["wins"], chance),
    ("draws", lambda r: r["draws"], chance),
    ("knockouts", lambda r: sum(f["byKnockout"] for f in r["fighters"]), chance),
    ("technical-knockouts", lambda r: sum(f["byTechnicalKnockout"] for f in r["fighters"]), chance),
    ("rounds", lambda r: r["roundsFought"], mean),
]


def check_sweep(browser, sweep, where):
    runs = sweep["runs"]
    name = {"rounds": "rounds", "minutes": "minutes", "knockdownLimit": "knockdown-limit"}[sweep["sweep"]]
    for figure, count, said in SWEEP_FIGURES:
        points = browser.evaluate("[...document.querySelectorAll('#%s svg .series')].map(g => "
                                  "[...g.querySelectorAll('circle')].map(c => c.textContent))" % figure)
        if len(points) != 1:
            fail("%s, %s: %d lines, not one" % (where, figure, len(points)))
        wanted = ["%s %s: %s" % (name, value_text(r["value"]), said(count(r), r["bouts"])) for r in runs]
        expect(points[0], wanted, "%s, the points of %s" % (where, figure))
    rows = [[value_text(r["value"])] +
            [chance(count(r), r["bouts"]) for _, count, _ in SWEEP_FIGURES[:5]] + [mean(r["roundsFought"], r["bouts"])]
            for r in runs]
    expect(table_rows(browser, "sweep-table"), rows, where + ", the table of values")
    rounds = sorted({int(r) for run in runs for r in run["endRound"]})
    heads = browser.evaluate("[...document.querySelectorAll('#sweep-end-rounds-table thead th')].map(h => h.textContent)")
    expect(heads, [name] + [str(r) for r in range(rounds[0], rounds[-1] + 1)], where + ", the rounds across")
    ends = [[value_text(run["value"])] + [percent(run["endRound"][str(r)], run["bouts"])
                                          if run["endRound"].get(str(r), 0) else ""
                                          for r in range(rounds[0], rounds[-1] + 1)] for run in runs]
    expect(table_rows(browser, "sweep-end-rounds-table"), ends, where + ", the rounds bouts ended in")


def check_readable(browser, where):
    unnamed = browser.evaluate("[...document.querySelectorAll('svg')].filter(s => {"
                               " const ids = (s.getAttribute('aria-labelledby') || '').split(' ');"
                               " return ids.length !== 2 || ids.some(id => !document.getElementById(id) ||"
                               " !document.getElementById(id).textContent.trim()); }).length")
    expect(unnamed, 0, where + ", charts without a title and a description")


def screenshot(browser, path, height=None):
    full = browser.evaluate("document.documentElement.scrollHeight")
    width = browser.evaluate("innerWidth")
    shot = browser.page("Page.captureScreenshot", format="png", captureBeyondViewport=True,
                        clip={"x": 0, "y": 0, "width": width, "height": min(full, height or full), "scale": 1})
    path.write_bytes(base64.b64decode(shot["data"]))


def check_page(browser, page, check, report, out):
    url = page.resolve().as_uri()
    for width, mobile, kind in ((1280, False, "desktop"), (390, True, "phone")):
        browser.set_width(width, mobile)
        browser.open(url)
        where = "%s at %d px" % (page.name, width)
        check(browser, report, where)
        check_readable(browser, where)
        wide = browser.evaluate("document.documentElement.scrollWidth - innerWidth")
        if wide > 0:
            fail(where + ": %d px wider than the screen" % wide)
        screenshot(browser, out / ("%s-%s.png" % (page.stem, kind)))


def main():
    args = sys.argv[1:]
    picture = devtools.picture_argument(args)
    odds = str(pathlib.Path(args[0]).resolve())
    examples, out = pathlib.Path(args[1]).resolve(), pathlib.Path(args[2]).resolve()
    executable = devtools.find_browser()
    out.mkdir(parents=True, exist_ok=True)
    run = out / "run.html"
    rounds = out / "sweep-rounds.html"
    minutes = out / "sweep-minutes.html"
    merged = out / "merged.html"
    reports = {run: run_tool(odds, examples, ["--seed", "7", "--bouts", "4000"], run),
               rounds: run_tool(odds, examples, ["--seed", "7", "--bouts", "4000", "--sweep", "rounds=1..12"], rounds),
               minutes: run_tool(odds, examples, ["--seed", "7", "--bouts", "1000", "--sweep", "minutes=0.5..3:0.25"],
                                 minutes)}
    shards = []
    for first in ("1", "1501"):
        shard = out / ("shard%s.json" % first)
        shard.write_text(json.dumps(run_tool(odds, examples, ["--seed", "3", "--bouts", "1500", "--first-bout", first])))
        shards.append(str(shard))
    reports[merged] = run_tool(odds, examples, ["--merge"] + shards, merged)
    browser = devtools.Browser(executable, 90)
    try:
        for page, report in reports.items():
            check_page(browser, page, check_sweep if "sweep" in report else check_run, report, out)
        fault = browser.quiet_fault(list(reports))
        if fault:
            fail(fault)
        # Printed, the sweep's charts are on paper too.
        browser.set_width(1280, False)
        browser.open(rounds.resolve().as_uri())
        pdf = base64.b64decode(browser.page("Page.printToPDF", printBackground=True)["data"])
        if not pdf.startswith(b"%PDF"):
            fail("the sweep's page did not print")
        (out / "sweep-rounds.pdf").write_bytes(pdf)
        if picture:
            screenshot(browser, picture, 1120)
    finally:
        browser.close()
    print("PASS odds_page: pages and screenshots in " + str(out))


main()
