"""Runs quorvex on the index-pages fixture and works the class list's tree in headless
Chromium: the level buttons open the tree to their depth and an arrow toggles the rows of its
folder.

Usage: annotated_browser.py QUORVEX_BINARY FIXTURE_DIR WORK_DIR

The fixture is copied to WORK_DIR/annotated and its HTML output served on 127.0.0.1. Any page
or console error fails the run. Exit status 77 means the browser is not installed.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import run_quorvex, SKIP, browser_arguments, browser_session, Checks, console_errors  # noqa: E402

# the ids of the tree rows that are shown, in page order
VISIBLE_ROWS = ("return Array.from(document.querySelectorAll('table.directory tr[id]'))"
                ".filter(function(r) { return getComputedStyle(r).display != 'none'; })"
                ".map(function(r) { return r.id; });")
ALL_ROWS = ("return Array.from(document.querySelectorAll('table.directory tr[id]'))"
            ".map(function(r) { return r.id; });")


def depth(row_id):
    """The nesting level of a row: row_0_ is 1, row_0_1_ is 2."""
    return row_id.count("_") - 1


def write_output(quorvex, fixture, work_dir):
    project = os.path.join(work_dir, "annotated")
    if os.path.isdir(project):
        shutil.rmtree(project)
    shutil.copytree(fixture, project)
    # the inline trees alone: the side navigation and the search box have checks of their own
    with open(os.path.join(project, "Revororu"), "a") as f:
        f.write("GENERATE_TREEVIEW = NO\nSEARCHENGINE = NO\n")
    html = os.path.join(project, "html")
    run_quorvex(quorvex, project, os.path.join(html, "annotated.html"),
                "quorvex failed on the fixture")
    return html


def main():
    args = browser_arguments(__doc__, 3)
    if args is None:
        return SKIP
    quorvex, fixture, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    html = write_output(quorvex, fixture, work_dir)
    shots_dir = os.path.join(work_dir, "screenshots")
    os.makedirs(shots_dir, exist_ok=True)

    checks = Checks()
    with browser_session(html, "qvxannotated.") as (driver, base):
        driver.get(base + "annotated.html")
        errors = console_errors(driver)
        checks.check(not errors, "annotated.html: errors on load: " + "; ".join(errors))
        rows = driver.execute_script(ALL_ROWS)
        deepest = max(depth(r) for r in rows)
        buttons = driver.find_elements("css selector", "div.levels span")
        checks.check([b.text for b in buttons] == [str(i) for i in range(1, deepest + 1)],
                     "one level button per depth up to %d: %s" % (deepest,
                                                                  [b.text for b in buttons]))

        # each button shows exactly the rows down to its depth
        for button in buttons:
            level = int(button.text)
            button.click()
            shown = driver.execute_script(VISIBLE_ROWS)
            expected = [r for r in rows if depth(r) <= level]
            checks.check(shown == expected, "level %d shows %s, expected %s"
                         % (level, shown, expected))
            stripes = driver.execute_script(
                "return Array.from(document.querySelectorAll('table.directory tr[id]'))"
                ".filter(function(r) { return getComputedStyle(r).display != 'none'; })"
                ".map(function(r) { return r.classList.contains('even'); });")
            checks.check(stripes == [i % 2 == 0 for i in range(len(stripes))],
                         "level %d: rows striped alternately: %s" % (level, stripes))
        driver.save_screenshot(os.path.join(shots_dir, "annotated.html.png"))

        # from level 1, the arrow of the namespace opens its folder's own rows only, and
        # closes everything below it again
        buttons[0].click()
        arrow = driver.find_element("id", "arr_0_")
        arrow.click()
        shown = driver.execute_script(VISIBLE_ROWS)
        expected = [r for r in rows if depth(r) == 1 or
                    (r.startswith("row_0_") and depth(r) == 2)]
        checks.check(shown == expected, "the arrow opens %s, expected %s" % (shown, expected))
        checks.check(arrow.get_attribute("src").endswith("ftv2mnode.png"),
                     "an open folder's arrow: %s" % arrow.get_attribute("src"))
        driver.find_element("id", "arr_0_0_").click()
        checks.check("row_0_0_0_" in driver.execute_script(VISIBLE_ROWS),
                     "the class's arrow opens its nested class")
        arrow.click()
        shown = driver.execute_script(VISIBLE_ROWS)
        checks.check(shown == [r for r in rows if depth(r) == 1],
                     "the arrow closes the whole folder: %s" % shown)
        checks.check(arrow.get_attribute("src").endswith("ftv2pnode.png"),
                     "a closed folder's arrow: %s" % arrow.get_attribute("src"))

        errors = console_errors(driver)
        checks.check(not errors, "annotated.html: errors on clicks: " + "; ".join(errors))

        # the other index pages of the fixture load without errors
        for page in ("files.html", "namespaces.html", "classes.html"):
            driver.get(base + page)
            errors = console_errors(driver)
            checks.check(not errors, page + ": errors on load: " + "; ".join(errors))
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
