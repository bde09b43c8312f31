#!/usr/bin/python3
"""Prints how long the page's planner takes in headless Chromium: one
planet's plan recomputed (its rows from the module, its chart and table
drawn again; the best of REPEAT), and the empire's plan over every own
planet, from the button to the totals complete.

    bench/planner_page.py PAGE.HTM [REPEAT]
"""
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "browser"))
import check_page  # noqa: E402  (the browser's flags and its driver)
from selenium.webdriver.support.wait import WebDriverWait  # noqa: E402

RECOMPUTE = """
const details = document.querySelector('details[data-planificador]:not([data-planificador=todos])');
details.hidden = false;
details.open = true;
return new Promise((done) => setTimeout(() => {
  const reset = details.querySelector('[name=restablecer]');
  const start = performance.now();
  reset.click();
  done([details.querySelectorAll('table.plan tr[data-turno]').length, performance.now() - start]);
}, 50));"""

EMPIRE = """
const details = document.querySelector('details[data-planificador=todos]');
details.open = true;
return new Promise((done) => setTimeout(() => {
  const start = performance.now();
  details.querySelector('[name=calcular]').click();
  (function wait() {
    if (details.dataset.calculado === '1') done(performance.now() - start);
    else setTimeout(wait, 5);
  })();
}, 50));"""


def main():
    page = pathlib.Path(sys.argv[1]).resolve().as_uri()
    repeat = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as profile:
        driver = check_page.start(profile)
        driver.set_script_timeout(120)
        try:
            driver.get(page)
            WebDriverWait(driver, 30).until(lambda d: d.execute_script(
                "return document.documentElement.dataset.planificadorListo === '1'"))
            times = [driver.execute_script(RECOMPUTE) for _ in range(repeat)]
            rows = times[0][0]
            planets = driver.execute_script(
                "return document.querySelectorAll('details[data-planificador]').length - 1")
            empire = driver.execute_script(EMPIRE)
        finally:
            driver.quit()
    print(f"one planet's plan of {rows} rows recomputed in {min(t for _, t in times):.1f} ms "
          f"(best of {repeat}); the empire's plan of {planets} planets in {empire / 1000:.2f} s")


if __name__ == "__main__":
    main()
