"""Opens the HTML pages of the output tests in headless Chromium and checks what a reader sees.

Usage: htmlbrowser.py TEST_OUTPUT_BINARY WORK_DIR

The pages are written by the output tests' page harness (HtmlPages.BrowserPages) into
WORK_DIR/pages; screenshots go to WORK_DIR/screenshots for people to look at. Any console
error on any page fails the run. Exit status 77 means the browser is not installed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (SKIP, Checks, browser_arguments, console_errors,  # noqa: E402
                     start_browser)


def write_pages(test_binary, pages_dir):
    if os.path.isdir(pages_dir):
        shutil.rmtree(pages_dir)
    os.makedirs(pages_dir)
    env = dict(os.environ, QUORVEX_BROWSER_PAGES=pages_dir)
    run = subprocess.run([test_binary, "--gtest_filter=HtmlPages.BrowserPages"], env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    listing = os.path.join(pages_dir, "pages.txt")
    if run.returncode != 0 or not os.path.exists(listing):
        sys.exit("the page harness failed:\n" + run.stdout)
    with open(listing) as f:
        return [line.strip() for line in f if line.strip()]


def file_url(path):
    return "file://" + urllib.parse.quote(os.path.abspath(path))


def local_targets(driver):
    """The files named by every href and src of the page that stay on this machine."""
    urls = driver.execute_script(
        "return Array.from(document.querySelectorAll('[href],[src]')).map(function(e) {"
        "  return e.href !== undefined && e.getAttribute('href') !== null ? e.href : e.src; });")
    files = []
    for url in urls:
        parts = urllib.parse.urlsplit(url)
        if parts.scheme == "file":
            files.append(urllib.parse.unquote(parts.path))
    return files


def main():
    args = browser_arguments(__doc__)
    if args is None:
        return SKIP
    test_binary, work_dir = args

    pages_dir = os.path.join(work_dir, "pages")
    shots_dir = os.path.join(work_dir, "screenshots")
    pages = write_pages(test_binary, pages_dir)
    os.makedirs(shots_dir, exist_ok=True)
    checks = Checks()
    profile_dir = tempfile.mkdtemp(prefix="qvxbrowser.")
    driver = start_browser(profile_dir)
    try:
        for page in pages:
            path = os.path.join(pages_dir, page)
            driver.get(file_url(path))
            errors = console_errors(driver)
            checks.check(not errors, page + ": console errors: " + "; ".join(errors))
            checks.check(driver.execute_script("return document.characterSet") == "UTF-8",
                         page + ": character set is UTF-8")
            checks.check(driver.execute_script("return typeof jQuery") == "function",
                         page + ": jQuery is loaded")
            checks.check(driver.execute_script("return typeof jQuery.ui") == "undefined",
                         page + ": jQuery UI is not loaded without the tree view")
            for target in local_targets(driver):
                checks.check(os.path.isfile(target), page + ": links to missing " + target)
            driver.save_screenshot(os.path.join(shots_dir, page.replace("/", "_") + ".png"))

        # the collapsible graph block and the inherited rows of the class page
        class_page = next(p for p in pages if p.endswith("classA.html"))
        driver.get(file_url(os.path.join(pages_dir, class_page)))
        state = ("var c = document.getElementById('dynsection-0-content');"
                 "var t = document.getElementById('dynsection-0-trigger');"
                 "return [getComputedStyle(c).display, t.getAttribute('src')];")
        display, src = driver.execute_script(state)
        checks.check(display == "none" and src.endswith("closed.png"),
                     "graph block starts closed: %s %s" % (display, src))
        header = driver.find_element("id", "dynsection-0")
        header.click()
        display, src = driver.execute_script(state)
        checks.check(display != "none" and src.endswith("open.png"),
                     "a click opens the graph block: %s %s" % (display, src))
        header.click()
        display, src = driver.execute_script(state)
        checks.check(display == "none" and src.endswith("closed.png"),
                     "a second click closes it: %s %s" % (display, src))

        rows = ("return Array.from(document.querySelectorAll('tr.inherit.pub_methods_classB'))"
                ".map(function(r) { return getComputedStyle(r).display; });")
        shown = driver.execute_script(rows)
        checks.check(shown and all(d == "none" for d in shown),
                     "inherited rows hidden at load: %s" % shown)
        driver.find_element("css selector", "tr.inherit_header.pub_methods_classB td").click()
        shown = driver.execute_script(rows)
        checks.check(shown and all(d == "table-row" for d in shown),
                     "inherited rows shown after a click: %s" % shown)
        errors = console_errors(driver)
        checks.check(not errors, class_page + ": console errors on clicks: " + "; ".join(errors))

        # the mail address reads whole but is not in the page source
        driver.get(file_url(os.path.join(pages_dir, "index.html")))
        text = driver.execute_script(
            "var a = document.querySelector('a[onclick*=\"lto:\"]'); return a ? a.innerText : '';")
        checks.check(text == "admin@example.org", "mail link reads %r" % text)
        with open(os.path.join(pages_dir, "index.html"), encoding="utf-8") as f:
            checks.check("admin@example.org" not in f.read(), "page source holds the address")

        # the pan-and-zoom graph page
        driver.get(file_url(os.path.join(pages_dir, "zoomgraph.svg")))
        transform = "return document.getElementById('viewport').getAttribute('transform');"
        before = driver.execute_script(transform)
        driver.execute_script(
            "document.getElementById('zoomplus').dispatchEvent("
            "new MouseEvent('click', {bubbles: true}));")
        after = driver.execute_script(transform)
        checks.check(before != after, "zoom in changes the transform: %s -> %s" % (before, after))
        errors = console_errors(driver)
        checks.check(not errors, "zoomgraph.svg: console errors: " + "; ".join(errors))
        driver.save_screenshot(os.path.join(shots_dir, "zoomgraph.svg.png"))
    finally:
        driver.quit()
        shutil.rmtree(profile_dir, ignore_errors=True)

    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
