"""Opens the external search page in headless Chromium against a search engine stub.

Usage: htmlsearch_browser.py TEST_OUTPUT_BINARY WORK_DIR

One loopback web server on a free port serves the page, written by the output tests
(HtmlSearchPages.BrowserPages) into WORK_DIR/search-pages, and answers the page's JSONP
requests at /engine. Screenshots go to WORK_DIR/screenshots. Exit status 77 means the
browser is not installed.
"""

import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (SKIP, Checks, console_errors, browser_arguments,  # noqa: E402
                     start_browser, close_session, wait_for as wait_until)

PAGES = 12

# what the page must make of an answer: a source item with a line, a mapped tag, an item of
# an unmapped tag, and markup in names and fragments
ITEMS = [
    {"tag": "", "url": "file_8c_source.html#l00042", "type": "source", "name": "file.c",
     "fragments": ["<span class=\"hl\">foo</span> in a line"]},
    {"tag": "mapped", "url": "classA.html", "type": "class", "name": "A<T>", "fragments": []},
    {"tag": "unmapped", "url": "x.html", "type": "function", "name": "f\"'", "fragments": []},
]


class Engine(http.server.SimpleHTTPRequestHandler):
    requests = []

    def log_message(self, *args):
        pass

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path)
        if parts.path == "/favicon.ico":
            self.send_response(204)
            self.end_headers()
            return
        if parts.path != "/engine":
            return super().do_GET()
        args = urllib.parse.parse_qs(parts.query, keep_blank_values=True)
        one = {k: v[0] for k, v in args.items()}
        Engine.requests.append(one)
        page = int(one.get("p", "0"))
        count = int(one.get("n", "20"))
        if one.get("q") == "none":
            answer = {"hits": 0, "first": 0, "pages": 0, "page": 0, "items": []}
        elif one.get("q") == "one":
            answer = {"hits": 1, "first": 0, "pages": 1, "page": 0, "items": ITEMS[1:2]}
        else:
            answer = {"hits": PAGES * count, "first": page * count, "pages": PAGES,
                      "page": page, "items": ITEMS}
        body = ("%s(%s);" % (one.get("cb", "cb"), json.dumps(answer))).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/javascript")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def start_server(pages_dir):
    handler = lambda *a, **kw: Engine(*a, directory=pages_dir, **kw)  # noqa: E731
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def write_pages(test_binary, pages_dir, engine):
    if os.path.isdir(pages_dir):
        shutil.rmtree(pages_dir)
    os.makedirs(pages_dir)
    env = dict(os.environ, QUORVEX_SEARCH_PAGES=pages_dir, QUORVEX_SEARCH_ENGINE=engine)
    run = subprocess.run([test_binary, "--gtest_filter=HtmlSearchPages.BrowserPages"], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0 or not os.path.exists(os.path.join(pages_dir, "search.html")):
        sys.exit("writing the search page failed:\n" + run.stdout)


# the page bar as texts, the current page marked with "*"
PAGE_BAR_LIST = ("Array.from(document.querySelectorAll('.searchpages span.pages'))"
                 ".map(function(s) { return (s.querySelector('b') ? '*' : '') + s.textContent; })")
PAGE_BAR = "return " + PAGE_BAR_LIST + ";"


def page_bar_at(page):
    """Waits for the bar with \a page (1-based) current."""
    return "var b = %s; return b.indexOf('*%d') >= 0 ? b : null;" % (PAGE_BAR_LIST, page)


def wait_for(driver, script):
    """The first true result of \a script within the harness's wait, else a false value."""
    return wait_until(lambda: driver.execute_script(script))


def main():
    args = browser_arguments(__doc__)
    if args is None:
        return SKIP
    test_binary, work_dir = args

    pages_dir = os.path.join(work_dir, "search-pages")
    shots_dir = os.path.join(work_dir, "screenshots")
    os.makedirs(work_dir, exist_ok=True)
    os.makedirs(shots_dir, exist_ok=True)
    server = start_server(pages_dir)
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    checks = Checks()
    profile_dir = tempfile.mkdtemp(prefix="qvxsearch.")
    driver = None
    try:
        write_pages(test_binary, pages_dir, base + "engine")
        driver = start_browser(profile_dir)
        # a replaced alert records every call, from the first script of each page on
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "window.alertCalls = [];"
                      "window.alert = function(m) { window.alertCalls.push(String(m)); };"})

        def open_search(query):
            url = base + "search.html"
            if query is not None:
                url += "?query=" + urllib.parse.quote_plus(query)
            driver.get(url)

        # no query: the "nothing found" phrase, and no request
        open_search(None)
        text = wait_for(driver, "return document.getElementById('searchresults').textContent")
        checks.check(text == "Sorry, no documents matching your query.",
                     "without a query the page says %r" % text)
        checks.check(not Engine.requests, "a request without a query")
        checks.check(not console_errors(driver), "console errors without a query")

        # answers of no and of one match: their phrases, and no page bar for a single page
        for query, phrase, count in (("none", "Sorry, no documents matching your query.", 0),
                                     ("one", "Found 1 document matching your query.", 1)):
            open_search(query)
            text = wait_for(driver, "var p = document.querySelector('#searchresults p');"
                                    "return p ? p.textContent : null;")
            checks.check(text == phrase, "%s: the page says %r" % (query, text))
            shown = driver.execute_script(
                "return [document.querySelectorAll('#searchresults tr.searchresult').length,"
                " document.querySelectorAll('.searchpages').length];")
            checks.check(shown == [count, 0], "%s: rows and page bars %s" % (query, shown))

        # the first page of an answer of 12 pages
        open_search("foo bar")
        bar = wait_for(driver, PAGE_BAR)
        driver.save_screenshot(os.path.join(shots_dir, "search.html.png"))
        checks.check(bar == ["*1"] + [str(i) for i in range(2, 11)] + ["\u00bb"],
                     "page bar of page 0: %s" % bar)
        last = Engine.requests[-1] if Engine.requests else {}
        checks.check((last.get("q"), last.get("p"), last.get("n")) == ("foo bar", "0", "20"),
                     "request %s" % last)
        summary = driver.execute_script(
            "return document.querySelector('#searchresults p').textContent;")
        checks.check(summary == "Found 240 documents matching your query. Showing best matches "
                     "first.", "summary %r" % summary)
        rows = driver.execute_script(
            "return Array.from(document.querySelectorAll('#searchresults tr.searchresult'))"
            ".map(function(r) { var a = r.querySelector('a');"
            "  return [r.cells[0].textContent, r.cells[1].textContent, a.getAttribute('href')];"
            "});")
        checks.check(rows == [["1.", "source\u00a0file.c at line 42", "file_8c_source.html#l00042"],
                              ["2.", "class\u00a0A<T>", "../other/docs/classA.html"],
                              ["3.", "function\u00a0f\"'", "x.html"]],
                     "result rows %s" % rows)
        fragment = driver.execute_script(
            "var s = document.querySelector('#searchresults span.hl');"
            "return s ? s.textContent : null;")
        checks.check(fragment == "foo", "fragment markup %r" % fragment)
        field = driver.execute_script("return document.getElementById('MSearchField').value;")
        checks.check(field == "foo bar", "search field %r" % field)

        # the next-page link asks for page 1 with the same query
        driver.execute_script(
            "Array.from(document.querySelectorAll('.searchpages a')).pop().click();")
        bar = wait_for(driver, page_bar_at(2))
        checks.check(bar == ["\u00ab", "1", "*2"] + [str(i) for i in range(3, 11)] + ["\u00bb"],
                     "page bar of page 1: %s" % bar)
        last = Engine.requests[-1] if Engine.requests else {}
        checks.check((last.get("q"), last.get("p")) == ("foo bar", "1"), "request %s" % last)
        first = driver.execute_script(
            "return document.querySelector('#searchresults tr.searchresult td').textContent;")
        checks.check(first == "21.", "first number of page 1: %r" % first)
        checks.check(not console_errors(driver), "console errors on paging")

        # queries made to break out of the page's markup and scripts stay text
        for query in ("');alert(1)//", "\"><img src=x onerror=alert(1)>", "<script>alert(1)</script>"):
            open_search(query)
            wait_for(driver, PAGE_BAR)
            driver.execute_script(
                "Array.from(document.querySelectorAll('.searchpages a'))[1].click();")
            wait_for(driver, page_bar_at(3))
            calls = driver.execute_script("return window.alertCalls;")
            checks.check(calls == [], "%r: alert called %s" % (query, calls))
            injected = driver.execute_script(
                "return document.querySelectorAll('img[src=\"x\"], #searchresults script').length;")
            checks.check(injected == 0, "%r: injected elements %s" % (query, injected))
            field = driver.execute_script("return document.getElementById('MSearchField').value;")
            checks.check(field == query, "%r: search field holds %r" % (query, field))
            last = Engine.requests[-1] if Engine.requests else {}
            checks.check((last.get("q"), last.get("p")) == (query, "2"),
                         "%r: request %s" % (query, last))
            errors = console_errors(driver)
            checks.check(not errors, "%r: console errors %s" % (query, errors))
    finally:
        close_session(driver, server, profile_dir)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
