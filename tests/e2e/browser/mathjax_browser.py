"""Runs quorvex with USE_MATHJAX on a page with an inline and a displayed formula, with
MATHJAX_RELPATH pointing at a local copy of Debian's libjs-mathjax served beside the pages,
and opens the page in headless Chromium: MathJax typesets both formulas, and no formula
image is written. Nothing is fetched from the network.

Usage: mathjax_browser.py QUORVEX_BINARY WORK_DIR

Any console error fails the run. Exit status 77 means the browser or MathJax is not installed.
"""

import glob
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (run_quorvex, SKIP, browser_arguments, browser_session, Checks,  # noqa: E402
                     console_errors, wait_for)

MATHJAX = "/usr/share/javascript/mathjax"

PAGE = r"""/** \mainpage Formulas

Inline \f$x^2+1\f$ in a sentence, and displayed:
\f[\sum_{i=1}^{n} i = \frac{n(n+1)}{2}\f]
*/
"""

# what MathJax made of the page once its queue is empty, or null while it still works
TYPESET = """
if (typeof MathJax === 'undefined' || !MathJax.Hub || MathJax.Hub.queue.pending > 0)
  return null;
var scripts = document.querySelectorAll('script[type^="math/tex"]');
if (scripts.length == 0) return null;
var result = [];
for (var i = 0; i < scripts.length; i++) {
  var s = scripts[i];
  var shown = s.id ? document.getElementById(s.id + '-Frame') : null;
  if (!shown) return null;
  result.push([s.type, s.textContent, !!shown && shown.getBoundingClientRect().width > 0]);
}
return result;
"""


def write_output(quorvex, work_dir):
    project = os.path.join(work_dir, "mathjax")
    if os.path.isdir(project):
        shutil.rmtree(project)
    os.makedirs(project)
    with open(os.path.join(project, "main.h"), "w") as f:
        f.write(PAGE)
    with open(os.path.join(project, "Revororu"), "w") as f:
        f.write("INPUT = main.h\nGENERATE_LATEX = NO\nSEARCHENGINE = NO\n"
                "USE_MATHJAX = YES\nMATHJAX_RELPATH = ../mathjax\n")
    # the local copy, beside the HTML directory
    os.symlink(MATHJAX, os.path.join(project, "mathjax"))
    run_quorvex(quorvex, project, os.path.join(project, "html", "index.html"),
                "quorvex failed on the formula page")
    return project


def main():
    args = browser_arguments(__doc__, 2)
    if args is None:
        return SKIP
    if not os.path.exists(os.path.join(MATHJAX, "MathJax.js")):
        print("skipped: libjs-mathjax is not installed (scripts/deps.sh)")
        return SKIP
    quorvex, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    project = write_output(quorvex, work_dir)
    html = os.path.join(project, "html")

    checks = Checks()
    images = glob.glob(os.path.join(html, "form_*.png"))
    checks.check(not images, "no formula images with MathJax: " + ", ".join(images))
    with open(os.path.join(html, "index.html")) as f:
        text = f.read()
    checks.check('src="../mathjax/MathJax.js"' in text, "the page loads the local MathJax")

    with browser_session(project, "qvxmathjax.") as (driver, base):
        driver.get(base + "html/index.html")
        got = wait_for(lambda: driver.execute_script("return (function(){" + TYPESET + "})();"))
        checks.check(got is not None, "MathJax typeset the page")
        got = got or []
        inline = [g for g in got if g[0] == "math/tex"]
        display = [g for g in got if g[0] == "math/tex; mode=display"]
        checks.check(len(inline) == 1 and inline[0][1].strip() == "x^2+1" and inline[0][2],
                     "the inline formula is typeset: %s" % inline)
        checks.check(len(display) == 1 and "\\frac{n(n+1)}{2}" in display[0][1] and
                     display[0][2], "the displayed formula is typeset: %s" % display)
        errors = console_errors(driver)
        checks.check(not errors, "index.html: errors: " + "; ".join(errors))
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
