"""Documents the bundled example as its user does and reads it in headless Chromium: the main
page opens without errors, the navigation tree opens down to a class whose entry leads to the
class page, and typing the class's name into the search box lists it, the result leading to
the class page too; and every page opens without console errors.

Usage: example_browser.py QUORVEX_BINARY EXAMPLE_DIR WORK_DIR

The example is copied to WORK_DIR/example and its HTML output served on 127.0.0.1. Any page
or console error fails the run. Exit status 77 means the browser is not installed.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (run_quorvex, SKIP, browser_arguments, browser_session, Checks,  # noqa: E402
                     console_errors, wait_for)

CLASS_PAGE = "classgeo_1_1Composite.html"

# the labels of the tree's entries that are shown just now
VISIBLE_LABELS = """
return Array.from(document.querySelectorAll('#nav-tree span.label a'))
  .filter(function(a) { return a.offsetParent !== null; })
  .map(function(a) { return a.textContent; });
"""

# opens the entry labelled arguments[0] by its arrow; false when there is no such entry
OPEN_ENTRY = """
var items = document.querySelectorAll('#nav-tree .item');
for (var i = 0; i < items.length; i++) {
  var a = items[i].querySelector('span.label a');
  if (a && a.textContent == arguments[0] && a.offsetParent !== null) {
    var arrow = items[i].querySelector('a');
    if (arrow) arrow.click();
    return true;
  }
}
return false;
"""


def write_output(quorvex, example, work_dir):
    project = os.path.join(work_dir, "example")
    if os.path.isdir(project):
        shutil.rmtree(project)
    shutil.copytree(example, project, ignore=shutil.ignore_patterns("out"))
    html = os.path.join(project, "out", "html")
    run_quorvex(quorvex, project, os.path.join(html, CLASS_PAGE),
                "quorvex failed on the example")
    return html


def check_errors(driver, what, checks):
    errors = console_errors(driver)
    checks.check(not errors, what + ": errors: " + "; ".join(errors))


def check_tree(driver, base, checks):
    driver.get(base + "index.html")
    shown = wait_for(lambda: driver.execute_script(VISIBLE_LABELS))
    checks.check(shown and "Classes" in shown, "the tree shows its top entries: %s" % shown)
    check_errors(driver, "index.html", checks)
    for label in ("Classes", "Class List", "geo"):
        opened = wait_for(lambda: driver.execute_script(OPEN_ENTRY, label))
        checks.check(opened, "the tree has an entry %s to open: %s"
                     % (label, driver.execute_script(VISIBLE_LABELS)))
        if not opened:
            return
    shown = wait_for(lambda: "Composite" in driver.execute_script(VISIBLE_LABELS))
    checks.check(shown, "the tree opens down to the class: %s"
                 % driver.execute_script(VISIBLE_LABELS))
    if not shown:
        return
    driver.execute_script(
        "var links = document.querySelectorAll('#nav-tree span.label a');"
        "for (var i = 0; i < links.length; i++)"
        "  if (links[i].textContent == 'Composite' && links[i].offsetParent !== null) {"
        "    links[i].click(); return; }")
    wait_for(lambda: driver.current_url.split("#")[0].endswith(CLASS_PAGE))
    checks.check(driver.current_url.split("#")[0].endswith(CLASS_PAGE),
                 "the class's entry opens its page: " + driver.current_url)
    title = wait_for(lambda: driver.execute_script(
        "var t = document.querySelector('div.title'); return t ? t.textContent : '';"))
    checks.check("Composite< Part > Class Template Reference" in (title or ""),
                 "the class page's title: %r" % title)
    check_errors(driver, CLASS_PAGE + " from the tree", checks)


def check_every_page(driver, base, html, checks):
    """Every page of the top directory opens and fills its tree without console errors."""
    pages = sorted(f for f in os.listdir(html) if f.endswith(".html"))
    checks.check(len(pages) > 20, "the example has its pages: %s" % pages)
    for page in pages:
        driver.get(base + page)
        wait_for(lambda: driver.execute_script(
            "return document.readyState == 'complete' &&"
            " document.querySelectorAll('#nav-tree .item').length > 0;"))
        check_errors(driver, page, checks)


def results_ready(driver):
    return driver.execute_script(
        "try { var d = window.frames.MSearchResults.document;"
        " return d.readyState == 'complete' && !!d.getElementById('NoMatches'); }"
        " catch (e) { return false; }")


def check_search(driver, base, checks):
    driver.get(base + "index.html")
    field = wait_for(lambda: driver.find_element("id", "MSearchField"))
    field.click()
    field.send_keys("Composite")
    wait_for(lambda: results_ready(driver) and driver.execute_script(
        "return document.getElementById('MSearchResultsWindow').style.display == 'block';"))
    driver.switch_to.frame("MSearchResults")
    try:
        shown = wait_for(lambda: driver.execute_script(
            "return Array.from(document.querySelectorAll('div.SRResult'))"
            ".filter(function(r) { return r.style.display == 'block'; })"
            ".map(function(r) { return r.querySelector('.SRSymbol').textContent; });"))
        checks.check(shown and "Composite" in shown, "the search lists the class: %s" % shown)
        if not shown or "Composite" not in shown:
            return
        driver.execute_script(
            "var rows = document.querySelectorAll('div.SRResult');"
            "for (var i = 0; i < rows.length; i++) {"
            "  var a = rows[i].querySelector('a.SRSymbol');"
            "  if (rows[i].style.display == 'block' && a.textContent == 'Composite') {"
            "    a.click(); return; } }")
    finally:
        driver.switch_to.default_content()
    wait_for(lambda: driver.current_url.split("#")[0].endswith(CLASS_PAGE))
    checks.check(driver.current_url.split("#")[0].endswith(CLASS_PAGE),
                 "choosing the result opens the class page: " + driver.current_url)
    check_errors(driver, CLASS_PAGE + " from the search", checks)


def main():
    args = browser_arguments(__doc__, 3)
    if args is None:
        return SKIP
    quorvex, example, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    html = write_output(quorvex, example, work_dir)

    checks = Checks()
    with browser_session(html, "qvxexample.") as (driver, base):
        check_tree(driver, base, checks)
        check_search(driver, base, checks)
        check_every_page(driver, base, html, checks)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
