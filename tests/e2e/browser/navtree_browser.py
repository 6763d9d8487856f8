"""Runs quorvex with the tree view on the index-hierarchy fixture, grown by a header of many
documented classes so that the navigation index spans more than one file, and works the
side navigation in headless Chromium: a page opened shows its entry selected with its path
open, also for a page of the second index file; a node whose children live in a file of
their own loads it when opened; the sync button switches and keeps its state over a reload.

Usage: navtree_browser.py QUORVEX_BINARY FIXTURE_DIR WORK_DIR

Any page or console error fails the run. Exit status 77 means the browser is not installed.
"""

import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (run_quorvex, SKIP, browser_arguments, browser_session, Checks,  # noqa: E402
                     console_errors, wait_for as wait_until)

CLASSES = 40
MEMBERS = 8

# the label link of the selected entry, and whether every list above it is shown
SELECTED = """
var item = document.querySelector('#nav-tree .item.selected');
if (!item) return null;
var a = item.querySelector('span.label a');
var open = true;
for (var n = item.parentNode; n && n.id != 'nav-tree-contents'; n = n.parentNode)
  if (n.tagName == 'UL' && getComputedStyle(n).display == 'none') open = false;
return [a ? a.className : '', open];
"""


def write_output(quorvex, fixture, work_dir):
    project = os.path.join(work_dir, "navtree")
    if os.path.isdir(project):
        shutil.rmtree(project)
    shutil.copytree(fixture, project)
    with open(os.path.join(project, "src", "many.h"), "w") as f:
        f.write("/** \\file\n *  \\brief Many classes.\n */\n")
        f.write("/** \\brief Outer. */\nnamespace deep {\n/** \\brief Inner. */\nnamespace deeper {\n")
        for c in range(CLASSES):
            f.write("/** \\brief Class %d. */\nclass C%d {\npublic:\n" % (c, c))
            for m in range(MEMBERS):
                f.write("  /** \\brief Member %d. */\n  void m%d();\n" % (m, m))
            f.write("};\n")
        f.write("}\n}\n")
    with open(os.path.join(project, "Revororu"), "a") as f:
        f.write("SEARCHENGINE = NO\n")
    html = os.path.join(project, "html")
    run_quorvex(quorvex, project, os.path.join(html, "navtreeindex1.js"),
                "quorvex failed on the fixture or wrote one navigation index file")
    return html


def index_pages(html, number):
    """The pages (without anchors) of the navigation index file \\a number."""
    with open(os.path.join(html, "navtreeindex%d.js" % number)) as f:
        text = f.read()
    body = text[text.index("{"):text.rindex("}") + 1]
    return [k for k in json.loads(body) if "#" not in k]


def wait_for(driver, script, what, checks):
    got = wait_until(lambda: driver.execute_script(script))
    if not got:
        checks.check(False, "timed out waiting for " + what)
    return got


def check_selected(driver, base, page, checks):
    driver.get(base + page)
    got = wait_for(driver, "return (function(){" + SELECTED + "})();", page + " selected",
                   checks)
    if got:
        checks.check(got[0] == page, "%s: the selected entry links %s" % (page, got[0]))
        checks.check(got[1], page + ": the path to its entry is open")
    errors = console_errors(driver)
    checks.check(not errors, page + ": errors: " + "; ".join(errors))


def sync_state(driver):
    return driver.execute_script(
        "var s = document.getElementById('nav-sync');"
        "var img = s.querySelector('img');"
        "return [s.classList.contains('sync'), img ? img.getAttribute('src') : ''];")


def main():
    args = browser_arguments(__doc__, 3)
    if args is None:
        return SKIP
    quorvex, fixture, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    html = write_output(quorvex, fixture, work_dir)

    checks = Checks()
    with browser_session(html, "qvxnavtree.") as (driver, base):
        # a class two namespaces deep, and a page only the second index file lists
        check_selected(driver, base, "classdeep_1_1deeper_1_1C3.html", checks)
        second = [p for p in index_pages(html, 1) if p.startswith("classdeep")]
        checks.check(bool(second), "navtreeindex1.js lists a class page")
        if second:
            check_selected(driver, base, second[-1], checks)

        # opening the class list's node loads its children from annotated.js
        driver.get(base + "index.html")
        wait_for(driver, "return document.querySelectorAll('#nav-tree .item').length > 1",
                 "the tree on index.html", checks)
        loaded = driver.execute_script(
            "return !!document.querySelector('script[src$=\"annotated.js\"]');")
        checks.check(not loaded, "annotated.js is not loaded before its node opens")
        for label in ("Classes", "Class List"):
            driver.execute_script(
                "var items = document.querySelectorAll('#nav-tree .item');"
                "for (var i = 0; i < items.length; i++) {"
                "  var a = items[i].querySelector('span.label a');"
                "  if (a && a.textContent == arguments[0]) {"
                "    items[i].querySelector('a').click(); return; } }", label)
        shown = wait_for(
            driver,
            "var s = document.querySelector('script[src$=\"annotated.js\"]');"
            "if (!s) return null;"
            "var labels = Array.from(document.querySelectorAll('#nav-tree span.label a'))"
            "  .filter(function(a) { return a.offsetParent !== null; })"
            "  .map(function(a) { return a.textContent; });"
            "return labels.indexOf('deep') >= 0 ? labels : null;",
            "annotated.js and its entries", checks)
        checks.check(bool(shown), "the class list's entries appear once annotated.js is loaded")
        errors = console_errors(driver)
        checks.check(not errors, "index.html: errors: " + "; ".join(errors))

        # the sync button: on by default, off after a click, still off after a reload
        page = base + "classGrouped.html"
        driver.get(page)
        wait_for(driver, "return !!document.querySelector('#nav-sync img');", "the sync button",
                 checks)
        state = sync_state(driver)
        checks.check(state[0] and state[1].endswith("sync_on.png"), "sync starts on: %s" % state)
        driver.find_element("id", "nav-sync").click()
        state = sync_state(driver)
        checks.check(not state[0] and state[1].endswith("sync_off.png"),
                     "a click turns sync off: %s" % state)
        driver.get(page)
        wait_for(driver, "return !!document.querySelector('#nav-sync img');", "the sync button",
                 checks)
        state = sync_state(driver)
        checks.check(not state[0] and state[1].endswith("sync_off.png"),
                     "sync stays off after a reload: %s" % state)
        driver.find_element("id", "nav-sync").click()
        driver.get(page)
        wait_for(driver, "return !!document.querySelector('#nav-sync img');", "the sync button",
                 checks)
        state = sync_state(driver)
        checks.check(state[0] and state[1].endswith("sync_on.png"),
                     "sync on again stays on after a reload: %s" % state)
        errors = console_errors(driver)
        checks.check(not errors, "classGrouped.html: errors: " + "; ".join(errors))
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
