#!/usr/bin/python3
"""Prints how long the page's planner takes in headless Chromium: one
planet's plan recomputed (its rows from the module, its chart and table
drawn again; the best of REPEAT), the empire's plan over every own planet
and «proponer a todos» with the run's proposals, each from the button to
the totals complete, and one planet's «proponer» after a change of the
limits (searched in the module).

    bench/planner_page.py PAGE.HTM [REPEAT]
"""
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "browser"))
import check_page  # noqa: E402  (the browser's flags, its driver and its waits)

PLANET = "details[data-planificador]:not([data-planificador=todos])"
EMPIRE = "details[data-planificador=todos]"

OPEN = """
const details = document.querySelector(arguments[0]);
details.hidden = false;
details.open = true;"""

# «Restablecer» plans the planet again within its click: the time is the handler's.
RECOMPUTE = f"""
const details = document.querySelector('{PLANET}');
const start = performance.now();
details.querySelector('[name=restablecer]').click();
return [details.querySelectorAll('table.plan tr[data-turno]').length, performance.now() - start];"""

# The empire's plan runs in slices: it is complete when data-calculado is set.
EMPIRE_PLAN = f"""
const [button, done] = arguments;
const details = document.querySelector('{EMPIRE}');
const start = performance.now();
new MutationObserver((changes, observer) => {{
  if (details.dataset.calculado !== '1') return;
  observer.disconnect();
  done(performance.now() - start);
}}).observe(details, {{attributes: true, attributeFilter: ['data-calculado']}});
details.querySelector(`[name=${{button}}]`).click();"""

# A limit changed, then the planet's proposal searched within the click.
PROPOSE_AFTER_LIMITS = f"""
const limit = document.querySelector('{EMPIRE} [name=felicidad_colonos_min]');
limit.value = String(Number(limit.value) - 5);
limit.dispatchEvent(new Event('input', {{bubbles: true}}));
const details = document.querySelector('{PLANET}');
const start = performance.now();
details.querySelector('[name=proponer]').click();
return [performance.now() - start, details.querySelector('.plan-propuesta').textContent];"""


def open_planner(driver, selector, built):
    driver.execute_script(OPEN, selector)
    check_page.wait_until(
        driver, f"{selector} built as it opens ({built})", lambda d: d.execute_script(
            "return !!document.querySelector(arguments[0]).querySelector(arguments[1])",
            selector, f".plan {built}"))


def main():
    page = pathlib.Path(sys.argv[1]).resolve().as_uri()
    repeat = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with tempfile.TemporaryDirectory() as profile:
        driver = check_page.start(profile)
        driver.set_script_timeout(120)  # the empire's plan over 500 planets
        try:
            driver.get(page)
            check_page.wait_for_planner(driver)
            open_planner(driver, PLANET, "table.plan tr[data-turno]")
            times = [driver.execute_script(RECOMPUTE) for _ in range(repeat)]
            rows = times[0][0]
            planets = driver.execute_script(
                "return document.querySelectorAll('details[data-planificador]').length - 1")
            open_planner(driver, EMPIRE, "[name=calcular]")
            empire = driver.execute_async_script(EMPIRE_PLAN, "calcular")
            proposals = driver.execute_async_script(EMPIRE_PLAN, "proponer_todos")
            searched, sentence = driver.execute_script(PROPOSE_AFTER_LIMITS)
        finally:
            driver.quit()
    print(f"one planet's plan of {rows} rows recomputed in {min(t for _, t in times):.1f} ms "
          f"(best of {repeat}); the empire's plan of {planets} planets in {empire / 1000:.2f} s; "
          f"«proponer a todos» in {proposals / 1000:.2f} s; one planet's «proponer» after a "
          f"change of limits in {searched / 1000:.2f} s («{sentence[:60]}»)")


if __name__ == "__main__":
    main()
