"""Runs quorvex on the VHDL design fixture with the graph tool and opens its pages in headless
Chromium: the main page, the design unit list with its overview and constraints entries, an
entity and its architecture load without console errors, and the design unit list leads to
the design overview picture, which shows its nodes.

Usage: vhdldesign_browser.py QUORVEX_BINARY FIXTURE_DIR WORK_DIR

FIXTURE_DIR is tests/e2e/vhdl_design; its src directory is copied to WORK_DIR/vhdldesign.
Exit status 77 means the browser or the graph tool is not installed.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (run_quorvex, SKIP, browser_arguments, browser_session, Checks,  # noqa: E402
                     console_errors, wait_for)

CONFIG = ("INPUT = src\nFILE_PATTERNS = *.vhd *.ucf *.qsf\nOPTIMIZE_OUTPUT_VHDL = YES\n"
          "EXTRACT_ALL = YES\nSOURCE_BROWSER = YES\nHAVE_DOT = YES\nDOT_IMAGE_FORMAT = svg\n"
          "GENERATE_TAGFILE = design.tag\nGENERATE_LATEX = NO\nQUIET = YES\n")

PAGES = ("index.html", "annotated.html", "classalu.html", "classalu_1_1rtl.html",
         "pins_8ucf.html", "alu_8vhd_source.html")


def write_output(quorvex, fixture, work_dir):
    project = os.path.join(work_dir, "vhdldesign")
    if os.path.isdir(project):
        shutil.rmtree(project)
    shutil.copytree(os.path.join(fixture, "src"), os.path.join(project, "src"))
    with open(os.path.join(project, "Revororu"), "w") as f:
        f.write(CONFIG)
    html = os.path.join(project, "html")
    run_quorvex(quorvex, project, os.path.join(html, "index.html"),
                "quorvex failed on the fixture")
    return html


def main():
    args = browser_arguments(__doc__, 3)
    if args is None:
        return SKIP
    if shutil.which("dot") is None:
        print("skipped: the graph tool dot is not installed (graphviz)")
        return SKIP
    quorvex, fixture, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    html = write_output(quorvex, fixture, work_dir)

    checks = Checks()
    with browser_session(html, "qvxvhdldesign.") as (driver, base):
        for page in PAGES:
            driver.get(base + page)
            errors = console_errors(driver)
            checks.check(not errors, page + ": console errors: " + "; ".join(errors))
        driver.get(base + "annotated.html")
        links = [a.get_attribute("href") for a in driver.find_elements("css selector", "a")]
        overview = [h for h in links if h and h.endswith("/vhdl_design_overview.html")]
        checks.check(bool(overview), "the design unit list links the design overview")
        if overview:
            driver.get(overview[0])
            checks.check(wait_for(lambda: driver.execute_script(
                "return !!document.querySelector('svg g.node')")),
                "the design overview shows the picture's nodes")
            errors = console_errors(driver)
            checks.check(not errors, "the design overview: console errors: " + "; ".join(errors))
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
