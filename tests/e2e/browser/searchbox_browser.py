"""Runs quorvex on the search fixture and works the search box of its pages in headless
Chromium: the label, typing a name, the category menu, the keys of the results and the
pop-up's closing.

Usage: searchbox_browser.py QUORVEX_BINARY FIXTURE_DIR WORK_DIR

The fixture is copied to WORK_DIR/searchbox and its HTML output served on 127.0.0.1. Any page
or console error fails the run. Exit status 77 means the browser is not installed.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (run_quorvex, SKIP, browser_arguments, browser_session, Checks,  # noqa: E402
                     console_errors, wait_for)

SHOWN_ROWS = ("return Array.from(document.querySelectorAll('div.SRResult'))"
              ".filter(function(r) { return r.style.display == 'block'; })"
              ".map(function(r) { return r.id; });")
ALL_ROWS = ("return Array.from(document.querySelectorAll('div.SRResult'))"
            ".map(function(r) { return r.id; });")


def write_output(quorvex, fixture, work_dir):
    project = os.path.join(work_dir, "searchbox")
    if os.path.isdir(project):
        shutil.rmtree(project)
    shutil.copytree(fixture, project)
    html = os.path.join(project, "out", "html")
    run_quorvex(quorvex, project, os.path.join(html, "search", "search.js"),
                "quorvex failed on the fixture")
    return html


class Page:
    def __init__(self, driver, base):
        self.driver = driver
        self.base = base

    def field(self):
        return self.driver.find_element("id", "MSearchField")

    def frame_url(self):
        return self.driver.execute_script(
            "try { return window.frames.MSearchResults.location.href; } catch (e) { return ''; }")

    def type(self, text):
        """Types text into the emptied field and waits for its results page to settle."""
        from selenium.webdriver.common.keys import Keys
        field = self.field()
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        before = self.frame_url()
        field.send_keys(text)
        wait_for(lambda: self.frame_url() != before and self.results_ready())

    def results_ready(self):
        return self.driver.execute_script(
            "try { var d = window.frames.MSearchResults.document;"
            " return d.readyState == 'complete' && !!d.getElementById('NoMatches'); }"
            " catch (e) { return false; }")

    def in_results(self, script):
        self.driver.switch_to.frame("MSearchResults")
        try:
            return self.driver.execute_script(script)
        finally:
            self.driver.switch_to.default_content()

    def active_in_results(self):
        return self.in_results("return document.activeElement ? document.activeElement.id : '';")


def keyboard_walk(driver, start, checks, how):
    """The results reached with the keyboard alone, from the page at \a start: Down from the
    field into the results, Down and Up between them, Up back to the field, Escape closing,
    Enter opening. Pages opened from disk are each their own origin, so the page and its
    results frame talk by message; \a how names the way the pages were opened."""
    from selenium.webdriver.common.keys import Keys

    def in_frame(script):
        driver.switch_to.frame("MSearchResults")
        try:
            return driver.execute_script(script)
        finally:
            driver.switch_to.default_content()

    def active_in_frame():
        return in_frame("return document.activeElement ? document.activeElement.id : '';")

    def active_outside():
        return driver.execute_script(
            "return document.activeElement ? document.activeElement.id : '';")

    def send(key):
        driver.switch_to.active_element.send_keys(key)

    def send_in_frame(key):
        driver.switch_to.frame("MSearchResults")
        try:
            driver.switch_to.active_element.send_keys(key)
        finally:
            driver.switch_to.default_content()

    def press_in_frame(key):
        """Presses key as a person does: its key-up comes a moment after the page has acted on
        its key-down, wherever the focus went meanwhile."""
        from selenium.webdriver.common.action_chains import ActionChains
        driver.switch_to.frame("MSearchResults")
        try:
            ActionChains(driver).key_down(key).pause(0.3).key_up(key).perform()
        finally:
            driver.switch_to.default_content()

    def shown_rows():
        try:
            return in_frame(SHOWN_ROWS)
        except Exception:
            return []

    driver.get(start + "classFoo.html")
    field = driver.find_element("id", "MSearchField")
    field.click()
    field.send_keys("foo")
    checks.check(wait_for(lambda: len([r for r in shown_rows() if r.startswith("SR_foo")]) > 1),
                 how + ": typing foo shows several results")
    field.send_keys(Keys.DOWN)
    checks.check(wait_for(lambda: active_in_frame() == "Item0"),
                 how + ": Down from the field focuses the first result: " + active_in_frame())
    send_in_frame(Keys.DOWN)
    second = wait_for(lambda: (lambda a: a if a.startswith("Item") and a != "Item0" else "")(
        active_in_frame()))
    checks.check(second, how + ": Down moves to the next result: " + active_in_frame())
    send_in_frame(Keys.UP)
    checks.check(wait_for(lambda: active_in_frame() == "Item0"),
                 how + ": Up moves back to the first result: " + active_in_frame())
    send_in_frame(Keys.UP)
    checks.check(wait_for(lambda: active_outside() == "MSearchField"),
                 how + ": Up on the first result goes back to the field: " + active_outside())
    send(Keys.DOWN)
    checks.check(wait_for(lambda: active_in_frame() == "Item0"),
                 how + ": Down again focuses the first result")
    press_in_frame(Keys.ESCAPE)
    checks.check(wait_for(lambda: driver.execute_script(
        "return document.getElementById('MSearchResultsWindow').style.display;") == "none"),
        how + ": Escape in the results closes the pop-up")
    checks.check(wait_for(lambda: active_outside() == "MSearchField"),
                 how + ": Escape gives the focus back to the field: " + active_outside())

    field = driver.find_element("id", "MSearchField")
    field.send_keys("globalrun")
    # the rows of the earlier search stay until the results page of the new one has loaded
    checks.check(wait_for(lambda: "SR_globalrun" in shown_rows()), how + ": globalrun is found")
    field.send_keys(Keys.DOWN)
    checks.check(wait_for(lambda: active_in_frame() == "Item0"),
                 how + ": Down focuses the result of globalrun")
    send_in_frame(Keys.ENTER)
    checks.check(wait_for(lambda: "foo_8h.html" in driver.current_url),
                 how + ": Enter opens the result in the page: " + driver.current_url)
    errors = console_errors(driver)
    checks.check(not errors, how + ": errors while searching by keyboard: " + "; ".join(errors))


def main():
    args = browser_arguments(__doc__, 3)
    if args is None:
        return SKIP
    quorvex, fixture, work_dir = (os.path.abspath(a) for a in args)
    os.makedirs(work_dir, exist_ok=True)
    html = write_output(quorvex, fixture, work_dir)

    checks = Checks()
    with browser_session(html, "qvxsearchbox.") as (driver, base):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        page = Page(driver, base)
        driver.get(base + "classFoo.html")
        errors = console_errors(driver)
        checks.check(not errors, "classFoo.html: errors on load: " + "; ".join(errors))
        box = driver.find_element("id", "MSearchBox")
        checks.check(page.field().get_attribute("value") == "Search",
                     "the field shows the label: %r" % page.field().get_attribute("value"))
        checks.check(box.get_attribute("class") == "MSearchBoxInactive",
                     "the box starts inactive: " + box.get_attribute("class"))

        # a prefix loads the page of its first letter and shows exactly the rows it begins
        page.type("fo")
        checks.check(page.frame_url().split("?")[0].endswith("/search/all_66.html"),
                     "fo loads all_66.html: " + page.frame_url())
        checks.check(wait_for(lambda: box.get_attribute("class") == "MSearchBoxActive"),
                     "the box is active")
        every = page.in_results(ALL_ROWS)
        expected = [r for r in every if r.lower().startswith("sr_fo")]
        checks.check(wait_for(lambda: expected and page.in_results(SHOWN_ROWS) == expected),
                     "fo shows %s, expected %s" % (page.in_results(SHOWN_ROWS), expected))

        page.type("qq")
        checks.check(page.frame_url().endswith("/search/nomatches.html"),
                     "a letter without a page: " + page.frame_url())
        checks.check(wait_for(lambda: page.in_results(
            "return getComputedStyle(document.getElementById('NoMatches')).display != 'none'"
            " && document.getElementById('NoMatches').textContent;") == "No Matches"),
            "No Matches is shown")

        # the category menu: Shift+Down opens it, Up and Down stop at its ends, Enter chooses
        page.type("fo")
        page.field().send_keys(Keys.SHIFT, Keys.DOWN)
        menu = "return document.getElementById('MSearchSelectWindow').style.display;"
        checks.check(wait_for(lambda: driver.execute_script(menu) == "block"),
                     "Shift+Down opens the menu: %r" % driver.execute_script(menu))
        count = driver.execute_script("return searchBox.SelectItemCount();")
        names = driver.execute_script("return indexSectionNames;")
        actions = ActionChains(driver)
        actions.send_keys(Keys.UP).perform()
        checks.check(driver.execute_script("return searchBox.searchIndex;") == 0,
                     "Up on the first item stays there")
        for _ in range(count + 2):
            ActionChains(driver).send_keys(Keys.DOWN).perform()
        checks.check(wait_for(lambda: driver.execute_script("return searchBox.searchIndex;")
                              == count - 1), "Down stops at the last item")
        classes = [k for k, v in names.items() if v == "classes"][0]
        for _ in range(count - 1 - int(classes)):
            ActionChains(driver).send_keys(Keys.UP).perform()
        before = page.frame_url()
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        wait_for(lambda: page.frame_url() != before and page.results_ready())
        checks.check(page.frame_url().split("?")[0].endswith("/search/classes_66.html"),
                     "Enter reloads with the classes: " + page.frame_url())
        checks.check(wait_for(lambda: driver.execute_script(menu) == "none"),
                     "Enter closes the menu")
        marks = driver.execute_script(
            "return Array.from(document.querySelectorAll('#MSearchSelectWindow .SelectionMark'))"
            ".map(function(m) { return m.textContent; });")
        checks.check(marks[int(classes)] == "\u2022" and marks.count("\u2022") == 1,
                     "one item is marked: %s" % marks)

        # back to all: Down walks the shown results, Right and Left open and close children
        driver.execute_script("searchBox.OnSelectItem(0);")
        page.type("foo")
        shown = page.in_results(SHOWN_ROWS)
        page.field().send_keys(Keys.DOWN)
        checks.check(wait_for(lambda: page.active_in_results() == "Item0"),
                     "Down from the field focuses the first result: " + page.active_in_results())
        with_children = page.in_results(
            "var r = Array.from(document.querySelectorAll('div.SRResult'))"
            ".filter(function(r) { return r.style.display == 'block' &&"
            " r.querySelector('.SRChildren'); });"
            "return r.length ? r[0].querySelector('a.SRSymbol').id : '';")
        checks.check(with_children != "", "an entry of foo has several results: %s" % shown)
        driver.switch_to.frame("MSearchResults")
        try:
            active = driver.switch_to.active_element
            steps = 0
            while active.get_attribute("id") != with_children and steps < 10:
                active.send_keys(Keys.DOWN)
                active = driver.switch_to.active_element
                steps += 1
            checks.check(active.get_attribute("id") == with_children,
                         "Down reaches %s: %s" % (with_children, active.get_attribute("id")))
            children = ("return getComputedStyle(document.getElementById('%s').parentNode"
                        ".querySelector('.SRChildren')).display;" % with_children)
            active.send_keys(Keys.RIGHT)
            checks.check(wait_for(lambda: driver.execute_script(children) == "block"),
                         "Right opens the children")
            active.send_keys(Keys.DOWN)
            child = wait_for(lambda: driver.switch_to.active_element.get_attribute("id")
                             == with_children + "_c0")
            checks.check(child, "Down enters the children: " +
                         driver.switch_to.active_element.get_attribute("id"))
            driver.switch_to.active_element.send_keys(Keys.UP)
            active = driver.switch_to.active_element
            active.send_keys(Keys.LEFT)
            checks.check(wait_for(lambda: driver.execute_script(children) == "none"),
                         "Left closes the children")
        finally:
            driver.switch_to.default_content()

        # Escape closes the pop-up and brings the label back
        page.field().click()
        page.field().send_keys(Keys.ESCAPE)
        checks.check(wait_for(lambda: driver.execute_script(
            "return document.getElementById('MSearchResultsWindow').style.display;") == "none"),
            "Escape closes the pop-up")
        checks.check(wait_for(lambda: page.field().get_attribute("value") == "Search"),
                     "the label is back")

        # names whose first character is no ASCII letter
        for text, row in (("\u00c9lan", "SR__c3_89lan"), ("~Foo", "SR__7efoo"),
                          ("operator<", "SR_operator_3c")):
            page.type(text)
            checks.check(wait_for(lambda: row in page.in_results(SHOWN_ROWS)),
                         "%s finds %s: %s (%s)" % (text, row, page.in_results(SHOWN_ROWS),
                                                   page.frame_url()))

        # Enter on a result follows its link in the page itself
        page.type("globalrun")
        page.field().send_keys(Keys.DOWN)
        driver.switch_to.frame("MSearchResults")
        link = driver.switch_to.active_element
        target = link.get_attribute("target")
        link.send_keys(Keys.ENTER)
        driver.switch_to.default_content()
        checks.check(target == "_parent", "the result opens in the page: %r" % target)
        wait_for(lambda: "classFoo.html" not in driver.current_url)
        checks.check(driver.current_url.startswith(base + "foo_8h.html"),
                     "Enter follows the link in the page: " + driver.current_url)

        errors = console_errors(driver)
        checks.check(not errors, "errors while searching: " + "; ".join(errors))

        keyboard_walk(driver, base, checks, "over HTTP")
        keyboard_walk(driver, "file://" + html + "/", checks, "from disk")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
