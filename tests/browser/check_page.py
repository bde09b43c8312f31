#!/usr/bin/python3
"""Checks keldran's web page in headless Chromium, driven by Selenium.

    tests/browser/check_page.py PAGE.HTM

The page loads without a console error and without a request to anything
outside the file; a click on a column heading sorts the rows by that column,
figures as numbers; each own planet's chart has one point per turn of its
forecast table; with scripting off every table still shows. Skips, with the
reason, where no browser can run.
"""
import os
import pathlib
import shutil
import sys
import tempfile

SKIP = 0  # a check that cannot run here is no failure


def skip(reason):
    print(f"browser checks skipped: {reason}")
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    skip("python3-selenium is not installed")


def browser_path():
    for name in (os.environ.get("KELDRAN_CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def start(profile, scripting=True):
    options = webdriver.ChromeOptions()
    options.binary_location = browser_path()
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=1280,1000", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    # Chromium will not start as root without it; it turns off the sandbox,
    # so only root gets it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    if not scripting:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(options=options, service=Service(shutil.which("chromedriver")))


def figure(text):
    text = text.replace(",", "").strip()
    try:
        return float(text)
    except ValueError:
        return None


def planet_order(table):
    return [row.get_attribute("data-planeta")
            for row in table.find_elements(By.CSS_SELECTOR, "tbody tr")]


def column_figures(table, column):
    return [figure(cell.text) for cell in
            table.find_elements(By.CSS_SELECTOR, f'tbody td[data-col="{column}"]')]


def check_loads(driver, failures):
    errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    if errors:
        failures.append(f"console errors: {errors}")
    requests = driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    if requests:
        failures.append(f"requests outside the file: {requests}")


def check_sorting(driver, failures):
    tables = [t for t in driver.find_elements(By.CSS_SELECTOR, "table.resumen")
              if len(planet_order(t)) >= 3]
    if not tables:
        failures.append("no overview table with three planets to sort")
        return
    table = tables[0]
    headings = table.find_elements(By.CSS_SELECTOR, "thead th")
    column = "colonos"
    index = [h.text.strip() for h in headings].index("Colonos")
    before = planet_order(table)
    headings[index].click()
    ascending = column_figures(table, column)
    if ascending != sorted(ascending) or planet_order(table) == before and before != sorted(before):
        failures.append(f"a click on Colonos did not sort the rows up: {ascending}")
    headings[index].click()
    descending = column_figures(table, column)
    if descending != sorted(descending, reverse=True):
        failures.append(f"a second click did not sort the rows down: {descending}")
    if sorted(planet_order(table)) != sorted(before):
        failures.append("sorting lost or added rows")


def check_charts(driver, failures):
    # One script for every planet: a page may hold hundreds of them.
    planets = driver.execute_script("""
        return Array.from(document.querySelectorAll('article.planeta'), a => [
          a.id, a.querySelectorAll('table.prev tbody tr').length,
          Array.from(a.querySelectorAll('svg.graf polyline'),
                     l => l.getAttribute('points').trim().split(/\\s+/).length)]);""")
    if not planets:
        failures.append("no own planet on the page")
    for planet, turns, points in planets:
        if len(points) != 3 or any(count != turns for count in points):
            failures.append(f"{planet}: {points} points for {turns} turns")


def shown_tables(driver):
    return [t for t in driver.find_elements(By.TAG_NAME, "table") if t.is_displayed()]


def check_without_scripting(profile, page, expected, failures):
    driver = start(profile, scripting=False)
    try:
        driver.get(page)
        if driver.find_elements(By.CSS_SELECTOR, "table.activa"):
            failures.append("scripting was not off")
        shown = len(shown_tables(driver))
        if shown != expected:
            failures.append(f"scripting off: {shown} tables shown, {expected} with scripting on")
        # A closed <details> opens with a click on its summary, script or none.
        for summary in driver.find_elements(By.TAG_NAME, "summary"):
            summary.click()
        hidden = len(driver.find_elements(By.TAG_NAME, "table")) - len(shown_tables(driver))
        if hidden:
            failures.append(f"scripting off: {hidden} tables hidden with every <details> open")
    finally:
        driver.quit()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if browser_path() is None:
        skip("no chromium on PATH (set KELDRAN_CHROMIUM)")
    if shutil.which("chromedriver") is None:
        skip("no chromedriver on PATH")
    page = pathlib.Path(sys.argv[1]).resolve().as_uri()
    failures = []
    with tempfile.TemporaryDirectory() as on, tempfile.TemporaryDirectory() as off:
        driver = start(on)
        try:
            driver.get(page)
            check_loads(driver, failures)
            check_charts(driver, failures)
            check_sorting(driver, failures)
            expected = len(shown_tables(driver))
        finally:
            driver.quit()
        check_without_scripting(off, page, expected, failures)
    for failure in failures:
        print(f"FAIL: {failure}")
    if not failures:
        print(f"browser checks passed: {sys.argv[1]}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
