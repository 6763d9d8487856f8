"""Runs quorvex with the graph tool on a class with thirty derived classes, its inheritance
graph drawn as an interactive SVG, and opens the class page in headless Chromium: the page
and the framed picture load without errors, and zooming in changes the picture's view.

Usage: dotgraph_browser.py QUORVEX_BINARY WORK_DIR

Exit status 77 means the browser or the graph tool is not installed.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (run_quorvex, SKIP, browser_arguments, browser_session, Checks,  # noqa: E402
                     console_errors, wait_for)

CONFIG = ("INPUT = many.h\nQUIET = YES\nHAVE_DOT = YES\nGENERATE_LATEX = NO\n"
          "DOT_IMAGE_FORMAT = svg\nINTERACTIVE_SVG = YES\nDOT_GRAPH_MAX_NODES = 100\n"
          "GENERATE_LEGEND = NO\nSEARCHENGINE = NO\n")


def write_output(quorvex, work_dir):
    project = os.path.join(work_dir, "dotgraph")
    if os.path.isdir(project):
        shutil.rmtree(project)
    os.makedirs(project)
    src = "/** The base. */\nclass Base { };\n"
    for i in range(30):
        src += "/** Derived %d. */\nclass Derived%d : public Base { };\n" % (i, i)
    with open(os.path.join(project, "many.h"), "w") as f:
        f.write(src)
    with open(os.path.join(project, "Revororu"), "w") as f:
        f.write(CONFIG)
    html = os.path.join(project, "html")
    run_quorvex(quorvex, project, os.path.join(html, "classBase.html"),
                "quorvex failed")
    return html


def main():
    args = browser_arguments(__doc__, 2)
    if args is None:
        return SKIP
    if shutil.which("dot") is None:
        print("skipped: the graph tool dot is not installed (graphviz)")
        return SKIP
    quorvex, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    html = write_output(quorvex, work_dir)

    checks = Checks()
    with browser_session(html, "qvxdotgraph.") as (driver, base):
        driver.get(base + "classBase.html")
        frames = driver.find_elements("css selector", "div.zoom iframe")
        checks.check(len(frames) == 1, "one framed picture on the page: %d" % len(frames))
        if frames:
            driver.switch_to.frame(frames[0])
            transform = ("return document.getElementById('viewport')"
                         ".getAttribute('transform');")
            # the frame's document may still be loading
            wait_for(lambda: driver.execute_script("return !!document.getElementById('viewport')"
                                                   " && typeof handleZoom == 'function';"))
            before = driver.execute_script(transform)
            driver.execute_script(
                "document.getElementById('zoomplus').dispatchEvent("
                "new MouseEvent('mousedown', {bubbles: true}));")
            after = driver.execute_script(transform)
            checks.check(after is not None and before != after,
                         "zoom in changes the transform: %s -> %s" % (before, after))
            driver.switch_to.default_content()
        errors = console_errors(driver)
        checks.check(not errors, "classBase.html: console errors: " + "; ".join(errors))
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
