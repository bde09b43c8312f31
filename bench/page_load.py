#!/usr/bin/python3
"""Prints how long headless Chromium takes to load a page (from the start of
navigation to the end of the load event, the best of REPEAT loads) and how
many elements the page holds once loaded.

    bench/page_load.py PAGE.HTM [REPEAT]
"""
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "browser"))
import check_page  # noqa: E402  (the browser's flags, its driver and its waits)


def load_time(driver):
    """The navigation's time to the end of its load event, once it has
    ended: the driver returns once the document is complete, before that."""
    return driver.execute_script(
        "const n = performance.getEntriesByType('navigation')[0];"
        "return n.loadEventEnd > 0 ? n.loadEventEnd - n.startTime : null;")


def main():
    page = pathlib.Path(sys.argv[1]).resolve().as_uri()
    repeat = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    best = None
    with tempfile.TemporaryDirectory() as profile:
        driver = check_page.start(profile)
        try:
            for _ in range(repeat):
                driver.get(page)
                ms = check_page.wait_until(driver, "the end of the load event", load_time)
                best = ms if best is None else min(best, ms)
            elements = driver.execute_script("return document.getElementsByTagName('*').length")
            errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        finally:
            driver.quit()
    print(f"{best / 1000:.3f} s, {elements} elements"
          + (f" ({len(errors)} console errors)" if errors else ""))


if __name__ == "__main__":
    main()
