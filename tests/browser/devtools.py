"""Headless Chromium driven over its DevTools pipe: no network, no packages
beyond Python's own. The browser reads commands on descriptor 3 and answers
on descriptor 4, one JSON message each, ended by a NUL byte."""
import json
import os
import pathlib
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--remote-debugging-pipe"]


SKIPPED = 77


def find_browser():
    """The browser's program; where there is none, the test is skipped."""
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    print("SKIP: no chromium to load the page in")
    sys.exit(SKIPPED)


def picture_argument(args):
    """The FILE of --picture FILE, taken out of args; None without one."""
    if "--picture" not in args:
        return None
    at = args.index("--picture")
    picture = pathlib.Path(args[at + 1]).resolve()
    del args[at:at + 2]
    return picture


class Browser:
    def __init__(self, executable, wait_seconds):
        self.wait_seconds = wait_seconds
        self.profile = tempfile.mkdtemp(prefix="pugnora-browser-")
        flags = FLAGS + ["--user-data-dir=" + self.profile]
        # The browser's own sandbox refuses to start as root.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def descriptors():
            keep_read, keep_write = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(keep_read, 3)
            os.dup2(keep_write, 4)

        self.process = subprocess.Popen([executable] + flags + ["about:blank"], preexec_fn=descriptors, pass_fds=(3, 4),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._messages = queue.Queue()
        self.events = []
        self._next_id = 0
        threading.Thread(target=self._read, daemon=True).start()
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        try:
            for domain in ("Page", "Runtime", "Log", "Network"):
                self.page(domain + ".enable")
        except BaseException:
            self.close()
            raise

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._from_browser, 65536)
            if not chunk:
                self._messages.put(None)
                return
            pending += chunk
            while b"\0" in pending:
                message, pending = pending.split(b"\0", 1)
                self._messages.put(json.loads(message))

    def call(self, method, session=None, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        end = time.monotonic() + self.wait_seconds
        while time.monotonic() < end:
            try:
                answer = self._messages.get(timeout=1)
            except queue.Empty:
                continue
            if answer is None:
                raise RuntimeError("the browser ended")
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError(method + ": " + json.dumps(answer["error"]))
                return answer.get("result", {})
            self.events.append(answer)
        raise RuntimeError(method + ": no answer")

    def page(self, method, **params):
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(expression + ": " + json.dumps(result["exceptionDetails"]))
        return result["result"].get("value")

    # Asks until `expression` is true, or fails naming `what`.
    def wait_until(self, expression, what):
        end = time.monotonic() + self.wait_seconds
        while time.monotonic() < end:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise AssertionError("never came: " + what)

    # Opens `url` afresh, also when the page is open already.
    def open(self, url):
        self.page("Page.navigate", url="about:blank")
        self.page("Page.navigate", url=url)
        self.wait_until("document.readyState === 'complete' && document.URL === %r" % url, "the page at " + url)

    def set_size(self, width, height, mobile):
        self.page("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=mobile)

    def set_width(self, width, mobile):
        self.set_size(width, 900 if not mobile else 780, mobile)

    # What went wrong while `pages` (paths) were open, or None: a request for
    # anything beyond them, a script's exception, an error or a warning on
    # the console or in the browser's log, as the Page, Runtime, Log and
    # Network events the browser sends from its start tell them.
    def quiet_fault(self, pages):
        self.evaluate("1")  # gathers the events still on their way
        wanted = {page.resolve().as_uri() for page in pages}
        allowed = wanted | {"about:blank"}
        asked = {event["params"]["request"]["url"].split("#")[0] for event in self.events
                 if event.get("method") == "Network.requestWillBeSent"}
        if not asked >= wanted:
            return "the browser's requests were not seen: " + str(asked)
        for event in self.events:
            method, params = event.get("method"), event.get("params", {})
            if method == "Network.requestWillBeSent":
                url = params["request"]["url"].split("#")[0]
                if url not in allowed:
                    return "the page asked for " + url
            elif method == "Runtime.exceptionThrown":
                return "the page's script failed: " + str(params["exceptionDetails"])
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "warning", "assert"):
                return "the console says: " + str(params.get("args"))
            elif method == "Log.entryAdded" and params["entry"].get("level") in ("error", "warning"):
                return "the browser says: " + params["entry"].get("text", "")
        return None

    def close(self):
        try:
            self.call("Browser.close")
        except RuntimeError:
            pass
        try:
            self.process.wait(timeout=self.wait_seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        shutil.rmtree(self.profile, ignore_errors=True)
