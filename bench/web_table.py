"""How quickly the page's mirror follows the table window, short and full.

    python3 bench/web_table.py [SITE] [RUNS]

SITE is the installed page (build-web/Mirtavo-VERSION-web unless given). In headless Chromium,
for a table over items 1 to 51 and over items 1 to 32,767, RUNS (5) times each: Enter is
dispatched on the canvas in the last field, and the page is polled every frame until the
table's last row is in the mirror; then a key is dispatched in the r field, and polled until that
field's element shows it. Both are timed in the page. Also prints how many elements the mirror
holds. A benchmark, not a test: it asserts nothing."""

import pathlib
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
import engines  # noqa: E402
from browser import MirtavoPage, StaticServer, wait_until  # noqa: E402

OPTION5 = "Table and graph reliability as a function of the number of items"

# Dispatches a key on the canvas (what the program listens to), then polls every frame until
# the condition holds, and answers the milliseconds between.
TIMED_KEY = """
const [key, condition, done] = arguments;
const canvas = document.getElementById("qtcanvas");
const holds = new Function(condition);
const start = performance.now();
for (const type of ["keydown", "keyup"]) {
  const enter = key === "Enter";
  canvas.dispatchEvent(new KeyboardEvent(type, {key, code: enter ? "Enter" : "Digit" + key,
                                                keyCode: enter ? 13 : key.charCodeAt(0),
                                                bubbles: true, cancelable: true}));
}
const poll = () => holds() ? done(performance.now() - start) : requestAnimationFrame(poll);
requestAnimationFrame(poll);
"""

TABLE = "document.querySelector('#mirror [aria-multiline=\"true\"]')"
# The table's last row is in the mirror.
LAST_ROW = f"const t = {TABLE}; return !!t && t.textContent.includes(' %d\\t');"
FIELDS = "[...document.querySelectorAll('#mirror [role=\"textbox\"]')]"
# The field of that name ends with that text.
FIELD_ENDS = (f"return {FIELDS}.some((f) => f.getAttribute('aria-label') === %r"
              " && f.textContent.endsWith(%r));")


def focus_field(page, name):
    """The field's element focused, as a screen reader moves there; the program follows."""
    page.engine.script(
        f"{FIELDS}.find((f) => f.getAttribute('aria-label') === arguments[0]).focus();", name)
    wait_until(lambda: page.engine.script(
        "return document.activeElement && document.activeElement.getAttribute('aria-label')")
        == name, 10, f"{name} focused")


def timed_key(page, key, condition):
    return page.engine.driver.execute_async_script(TIMED_KEY, key, condition)


def measure(page, upper):
    """Enter to the last row, a key afterwards to its field (in milliseconds), and the number
    of elements in the mirror."""
    page.click_mirrored("radio", OPTION5)
    wait_until(lambda: page.engine.script(f"return !!{TABLE}"), 10, "the table window")
    r, low, high = page.engine.script(
        f"return {FIELDS}.map((f) => f.getAttribute('aria-label'));")[:3]
    for name, text in ((r, ".3"), (low, "1"), (high, str(upper))):
        focus_field(page, name)
        page.keys(text)
    enter = timed_key(page, "Enter", LAST_ROW % upper)
    focus_field(page, r)
    key = timed_key(page, "5", FIELD_ENDS % (r, ".35"))
    elements = page.engine.script("return document.querySelectorAll('#mirror *').length")
    return enter, key, elements


def main():
    site = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else next(
        ROOT.glob("build-web/Mirtavo-*-web"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = StaticServer(site.resolve())
    try:
        for upper in (51, 32767):
            results = []
            for _ in range(runs):
                with engines.Chromium() as engine:
                    page = MirtavoPage(engine, server.url)
                    page.open()
                    page.wait_for_main_window()
                    results.append(measure(page, upper))
            enters, keys, elements = zip(*results)
            print(f"items 1-{upper}: Enter to the last row {statistics.median(enters):.0f} ms "
                  f"({min(enters):.0f}-{max(enters):.0f}), a key afterwards "
                  f"{statistics.median(keys):.0f} ms ({min(keys):.0f}-{max(keys):.0f}), "
                  f"{elements[0]} elements in the mirror")
    finally:
        server.stop()


if __name__ == "__main__":
    main()
