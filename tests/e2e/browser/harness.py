"""What the browser checks share: a headless Chromium driven through chromium-driver, the
loopback web server that pages calling each other need, and the tally of checks.

Every check script runs under Debian's own python3 (the one python3-selenium is installed for)
and exits with status 77 when the browser set-up is missing.
"""

import contextlib
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SKIP = 77
# How long a check waits for the state it looks for: long enough for a machine busy with other
# builds and browsers, bounded so that a page that never gets there fails the check.
WAIT_SECONDS = 30.0


def run_quorvex(quorvex, project, expected, failure):
    """Runs quorvex on the Revororu of the directory project; ends the check with the failure
    text and quorvex's output unless the run succeeds and writes the file expected."""
    run = subprocess.run([quorvex, "Revororu"], cwd=project, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0 or not os.path.exists(expected):
        sys.exit(failure + ":\n" + run.stdout)


def start_browser(profile_dir):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in ("--headless=new", "--disable-gpu", "--disable-dev-shm-usage",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-default-apps", "--disable-extensions",
                "--no-first-run", "--no-default-browser-check", "--window-size=1024,768",
                "--user-data-dir=" + profile_dir):
        options.add_argument(arg)
    options.add_argument("--disable-features=AutofillServerCommunication,OptimizationHints,"
                         "MediaRouter,Translate")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # the sandbox cannot start as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)
    driver.set_page_load_timeout(30)
    return driver


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print("FAILED: " + what)

    def report(self):
        """Prints the counts and gives the script's exit status."""
        print("%d passed, %d failed" % (self.passed, self.failed))
        return 0 if self.failed == 0 else 1


def wait_for(condition, timeout=WAIT_SECONDS):
    """The first true value condition() gives within timeout seconds, else its last value. An
    error of the browser while the page is still changing (a frame being loaded, an element
    being replaced) counts as not there yet."""
    from selenium.common.exceptions import WebDriverException

    end = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except WebDriverException:
            value = None
        if value or time.monotonic() >= end:
            return value
        time.sleep(0.05)


def console_errors(driver):
    return [e["message"] for e in driver.get_log("browser") if e.get("level") == "SEVERE"]


def browser_arguments(usage, count=2):
    """The \a count arguments of the command line, or None (with the reason printed) when the
    browser set-up is not installed."""
    if len(sys.argv) != count + 1:
        sys.exit(usage)
    missing = None
    if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
        missing = "chromium and chromium-driver are not installed (scripts/deps.sh)"
    else:
        try:
            import selenium  # noqa: F401
        except ImportError:
            missing = "python3-selenium is not installed (scripts/deps.sh)"
    if missing:
        print("skipped: " + missing)
        return None
    return tuple(sys.argv[1:])


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves files without logging each request; a missing favicon is no error."""

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path == "/favicon.ico":
            self.send_response(204)
            self.end_headers()
            return
        super().do_GET()


def serve(directory, handler=QuietHandler):
    """A web server on a free port of 127.0.0.1 serving \a directory, and its base URL."""
    factory = lambda *a, **kw: handler(*a, directory=directory, **kw)  # noqa: E731
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), factory)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def close_session(driver, server, profile_dir):
    """Ends what a run opened: the browser (when it started), the web server, the profile."""
    if driver is not None:
        driver.quit()
    server.shutdown()
    server.server_close()
    shutil.rmtree(profile_dir, ignore_errors=True)


@contextlib.contextmanager
def browser_session(directory, prefix):
    """Serves \a directory and opens a browser on a fresh profile named from \a prefix; yields
    the driver and the base URL, and closes all of it again however the block ends."""
    server, base = serve(directory)
    profile_dir = tempfile.mkdtemp(prefix=prefix)
    driver = None
    try:
        driver = start_browser(profile_dir)
        yield driver, base
    finally:
        close_session(driver, server, profile_dir)
