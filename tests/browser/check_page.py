#!/usr/bin/python3
"""Checks keldran's web page in headless Chromium, driven by Selenium.

    tests/browser/check_page.py PAGE.HTM           the sample game's page
    tests/browser/check_page.py --large PAGE.HTM   the benchmark game's page

First, without a browser: the one script that runs is the page's own, the
security policy naming its hash. Then every page loads without a console
error and without a request to anything outside the file, holds at most
120,000 elements once loaded, is at most 3 MB, and its filter box shows the
planet rows, sections and warnings of the planet named by number, by name
or by a route's name (opening a warning's closed details); 390 px wide it
never scrolls sideways and no table cell is cut. The benchmark game's
warnings are at most three screens tall at 1366 x 768 before anything is
opened. The sample game's page
also: each chart has one point per turn of its planet's data; a sortable
heading's button sorts ascending, descending, then back to the report's
order, with aria-sort following, empty cells last and ties in the report's
order; a planet's section builds its tables when it opens, with no empty
one; Enter in the filter box goes to the first planet found; the empire's
«calcular» sums each planet's plan as the player left it and changes none,
and «aplicar a todos» asks first where a plan of its own would change; a
plan comes back when the page is opened again; from a planet's heading a
few Tab presses reach the link to its planner, which opens it; an open
planner with a plan prints its sentence and table; it prints on at most 20
A4 pages with every section open, each table with all its columns; with
scripting off the warnings, the tables of the
routes and the candidates, and each planet's chart and key figures show, on
screen and in print. Its planners: the new orders' controls grey and refuse
as the others, a warning's «aplicar» sets its rate, «proponer» gives the
workbook's «Plan» rows and «proponer a todos» their sums. Each step waits for what the page shows when its script
has done (at most 60 s, then it fails naming what it waited for), never for
a time. Exits 77 (skipped), with the reason, where no browser can run.
"""
import base64
import hashlib
import json
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata

SKIP = 77  # a check that cannot run here is no failure: CTest's "skipped"
MAX_ELEMENTS = 120_000
MAX_BYTES = 3_000_000
MAX_BYTES_WITH_PLANNER = 3_400_000  # the module and each planet's record besides
MAX_PRINTED_PAGES = 20
NARROW = 390
# The warnings, closed kinds included, fill at most three screens of a
# common laptop before the reader opens anything.
SCREEN = (1366, 768)
MAX_WARNING_SCREENS = 3
# A machine busy with other builds may hold the page's script back for
# seconds: every wait on the page allows this long before it fails.
WAIT_LIMIT = 60


def skip(reason):
    print(f"browser checks skipped: {reason}")
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.wait import WebDriverWait
    from selenium.common.exceptions import TimeoutException
except ImportError:
    webdriver = None  # the checks that need no browser still run


class PageDidNotSignal(Exception):
    """The page did not show, within the limit, what a check waited for."""


def wait_until(driver, what, condition, limit=WAIT_LIMIT):
    """condition(driver)'s first true value, asked again until the page gives
    it; after `limit` seconds, PageDidNotSignal naming `what`. An element the
    page has not built yet counts as not yet."""
    try:
        return WebDriverWait(driver, limit, poll_frequency=0.05).until(condition)
    except TimeoutException:  # a script that waits in the page raises it too
        raise PageDidNotSignal(f"waited {limit} s for {what}") from None


def browser_path():
    for name in (os.environ.get("KELDRAN_CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def start(profile, scripting=True):
    if webdriver is None:
        skip("python3-selenium is not installed")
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
    driver = webdriver.Chrome(options=options, service=Service(shutil.which("chromedriver")))
    # A script that waits inside the page gets the limit of every other wait.
    driver.set_script_timeout(WAIT_LIMIT)
    return driver


def sort_key(cell):
    """A cell's key as the page's script reads it; None for an empty one."""
    value = cell.get_attribute("data-value")
    text = value if value is not None else cell.get_attribute("textContent").strip()
    if "t" in (cell.get_attribute("class") or "").split():
        return None if text in ("", "-") else text
    if value is None:
        text = text.replace(".", "").replace(",", ".")
    try:
        return float(text)
    except ValueError:
        return None


def planet_order(table):
    return [row.get_attribute("data-planeta")
            for row in table.find_elements(By.CSS_SELECTOR, "tbody tr")]


def expected_order(keys, order, descending):
    """Report order `order` sorted by keys, empty ones last, ties kept."""
    filled = [p for p in order if keys[p] is not None]
    empty = [p for p in order if keys[p] is None]
    return sorted(filled, key=lambda p: keys[p], reverse=descending) + empty


def check_loads(driver, failures):
    errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    if errors:
        failures.append(f"console errors: {errors}")
    requests = driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    if requests:
        failures.append(f"requests outside the file: {requests}")


def check_size(path, driver, failures):
    size = path.stat().st_size
    elements = driver.execute_script("return document.getElementsByTagName('*').length")
    print(f"page: {size} bytes, {elements} elements at load")
    most = MAX_BYTES_WITH_PLANNER if b'id="modulo-planificador"' in path.read_bytes() else MAX_BYTES
    if size > most:
        failures.append(f"the page is {size} bytes, above {most}")
    if elements > MAX_ELEMENTS:
        failures.append(f"{elements} elements at load, above {MAX_ELEMENTS}")


def check_policy(path, failures):
    """One script runs, the page's own: the security policy names its hash
    and lets no other inline script run."""
    page = path.read_bytes()
    scripts = re.findall(rb"<script>(.*?)</script>", page, re.S)
    policy = re.search(rb'http-equiv="Content-Security-Policy" content="([^"]*)"', page)
    if len(scripts) != 1 or policy is None:
        failures.append(f"{len(scripts)} scripts to run, policy {policy}: one of each expected")
        return
    sources = {d.split()[0]: d.split()[1:] for d in policy.group(1).decode().split(";") if d.strip()}
    digest = base64.b64encode(hashlib.sha256(scripts[0]).digest()).decode()
    # The planner's module, where the page embeds one, is compiled too.
    allowed = [f"'sha256-{digest}'"]
    if b'id="modulo-planificador"' in page:
        allowed.append("'wasm-unsafe-eval'")
    if sources.get("script-src") != allowed:
        failures.append(f"script-src {sources.get('script-src')} is not the script's hash {digest}")


# Scrolls its element to the middle of the window, then tells when it has
# stood still three frames: sections drawn only once on screen take their
# real height then, and what stands below them moves.
STAND_STILL = """
    const [element, done] = arguments;
    element.scrollIntoView({block: 'center'});
    let last = '', still = 0;
    (function watch() {
      const box = element.getBoundingClientRect();
      const now = [box.x, box.y, box.width, box.height].join();
      if (now === last) {
        still += 1;
      } else {
        still = 0;
        element.scrollIntoView({block: 'center'});
      }
      last = now;
      if (still >= 3) done(true); else requestAnimationFrame(watch);
    })();"""


def bring_into_view(driver, element):
    wait_until(driver, f"a <{element.tag_name}> scrolled into view to stand still",
               lambda d: d.execute_async_script(STAND_STILL, element))


def sort_by(driver, heading, name, activate):
    """Activates a sorting button and waits until its heading's aria-sort
    changes: the page sorts the rows in the same step."""
    before = heading.get_attribute("aria-sort")
    activate()
    wait_until(driver, f"the «{name}» heading's aria-sort to change from {before}",
               lambda d: heading.get_attribute("aria-sort") != before)


def check_sort_cycle(driver, failures):
    tables = [t for t in driver.find_elements(By.CSS_SELECTOR, "table.resumen")
              if len(planet_order(t)) >= 3]
    if not tables:
        failures.append("no overview table with three planets to sort")
        return
    table = tables[0]
    headings = [h.text.strip() for h in table.find_elements(By.CSS_SELECTOR, "thead th")]
    if len(table.find_elements(By.CSS_SELECTOR, "thead th button")) != len(headings):
        failures.append("a sortable heading holds no button")
    report = planet_order(table)
    cells = {row.get_attribute("data-planeta"): row.find_elements(By.TAG_NAME, "td")
             for row in table.find_elements(By.CSS_SELECTOR, "tbody tr")}
    for name in ("Colonos", "Nativos", "Nombre"):
        column = headings.index(name)
        keys = {p: sort_key(c[column]) for p, c in cells.items()}
        button = table.find_elements(By.CSS_SELECTOR, "thead th")[column].find_element(
            By.TAG_NAME, "button")
        heading = table.find_elements(By.CSS_SELECTOR, "thead th")[column]
        bring_into_view(driver, button)
        sort_by(driver, heading, name, button.click)
        if (heading.get_attribute("aria-sort"), planet_order(table)) != (
                "ascending", expected_order(keys, report, False)):
            failures.append(f"{name}: the first activation did not sort ascending")
        # The keyboard reaches the button.
        sort_by(driver, heading, name, lambda: button.send_keys(Keys.ENTER))
        if (heading.get_attribute("aria-sort"), planet_order(table)) != (
                "descending", expected_order(keys, report, True)):
            failures.append(f"{name}: the second activation did not sort descending")
        sort_by(driver, heading, name, lambda: button.send_keys(Keys.SPACE))
        if heading.get_attribute("aria-sort") is not None or planet_order(table) != report:
            failures.append(f"{name}: the third activation did not restore the report's order")


def planet_data(driver):
    return driver.execute_script("""
        return Array.from(document.querySelectorAll('article.planeta'), a => [
          a.id, JSON.parse(a.querySelector('script.datos').textContent).turnos.map(t => t[0]),
          Array.from(a.querySelectorAll('svg.graf polyline'),
                     l => l.getAttribute('points').trim().split(/\\s+/)
                           .map(p => Number(p.split(',')[0])))]);""")


def check_charts(driver, failures):
    planets = planet_data(driver)
    if not planets:
        failures.append("no own planet on the page")
    for planet, turns, lines in planets:
        # Each line's points stand at table turns, spaced as their numbers
        # are; a level stretch keeps only its ends. Colonists, megacredits
        # and the colonists' happiness have a figure every turn: their lines
        # run from the first turn to the last.
        first, last = turns[0], turns[-1]
        places = {int((t - first) * 480 / (last - first) + 0.5) if last > first else 240
                  for t in turns}
        if len(lines) < 3 or any(not set(xs) <= places for xs in lines):
            failures.append(f"{planet}: points {lines} off the turns {turns}")
        elif max(xs[-1] - xs[0] for xs in lines) != (480 if last > first else 0):
            failures.append(f"{planet}: no line spans turns {first} to {last}")


def check_built_tables(driver, failures):
    article = driver.find_element(By.CSS_SELECTOR, "article.planeta")
    for summary in article.find_elements(By.CSS_SELECTOR, "details:not([data-planificador]) > summary"):
        bring_into_view(driver, summary)
        summary.click()
    # The section builds all its tables at once, as the toggle event comes.
    wait_until(driver, f"the tables of {article.get_attribute('id')} built as its sections open",
               lambda d: article.find_elements(By.CSS_SELECTOR, "table.prev tbody tr"))
    turns = json.loads(article.find_element(By.CSS_SELECTOR, "script.datos")
                       .get_attribute("textContent"))["turnos"]
    rows = article.find_elements(By.CSS_SELECTOR, "table.prev tbody tr")
    if len(rows) != len(turns):
        failures.append(f"{article.get_attribute('id')}: {len(rows)} forecast rows built for "
                        f"{len(turns)} turns")
    empty = driver.execute_script(
        "return Array.from(document.querySelectorAll('table.fig')).filter(t => !t.rows.length)"
        ".length")
    if empty or not article.find_elements(By.CSS_SELECTOR, "table.fig"):
        failures.append(f"full figures: {empty} empty tables built")


# What the filter should show, worked out apart from the page's script: a
# planet row, a planet's section or a warning shows when the query is its
# planet's number, or is part of its name or of a route's name that lists
# it (case and accents aside); a warning of no planet always shows.
FILTER_MISTAKES = """
    const fold = text => text.normalize('NFD').replace(/\\p{M}/gu, '').toLowerCase();
    const q = fold(arguments[0].trim());
    const names = {}, routes = {};
    document.querySelectorAll('tr[data-planeta] td[data-col=nombre]').forEach(c =>
      names[c.closest('tr').getAttribute('data-planeta')] = c.textContent);
    document.querySelectorAll('#rutas h3[id^="ruta-"]').forEach(h => {
      const route = h.textContent.replace(/^Ruta: /, '');
      h.nextElementSibling.querySelectorAll('tr[data-planeta]').forEach(r =>
        (routes[r.getAttribute('data-planeta')] ||= []).push(route));
    });
    const shown = id => id === '' || q === '' || id === q ||
      [names[id] || ''].concat(routes[id] || []).some(n => fold(n).includes(q));
    const wrong = (elements, idOf, what) => Array.from(elements)
      .filter(e => e.hidden === shown(idOf(e))).map(e => what + ' ' + idOf(e));
    const closed = Array.from(document.querySelectorAll('#avisos [data-planeta]'))
      .filter(w => !w.hidden && w.closest('details:not([open])'))
      .map(w => 'aviso cerrado ' + w.getAttribute('data-planeta'));
    return wrong(document.querySelectorAll('article.planeta'), a => a.id.slice(1), 'seccion')
      .concat(wrong(document.querySelectorAll('tr[data-planeta]'),
                    r => r.getAttribute('data-planeta'), 'fila'),
              wrong(document.querySelectorAll('#avisos [data-planeta]'),
                    w => w.getAttribute('data-planeta'), 'aviso'),
              q === '' ? [] : closed);"""


def filter_queries(driver):
    """A planet's number, part of its name in capitals, a number's first
    digits (no match: «21» is not 214), a route's name without its accents,
    and the planet of a warning kept in a closed details."""
    article = driver.find_element(By.CSS_SELECTOR, "article.planeta")
    number = article.get_attribute("id")[1:]
    name = driver.find_element(By.CSS_SELECTOR, f'tr[data-planeta="{number}"] td[data-col=nombre]')
    route = driver.execute_script("""
        const h = document.querySelector('#rutas h3[id^="ruta-"]:nth-of-type(2)') ||
                  document.querySelector('#rutas h3[id^="ruta-"]');
        return h ? h.textContent.replace(/^Ruta: /, '') : '';""")
    unaccented = unicodedata.normalize("NFD", route).encode("ascii", "ignore").decode()
    # The warnings may keep some kinds' last ones in a closed details: make
    # sure one is, around the last warning.
    hidden_away = driver.execute_script("""
        const warnings = document.querySelectorAll('#avisos [data-planeta]:not([data-planeta=""])');
        if (!warnings.length) return '';
        const last = warnings[warnings.length - 1];
        if (!last.closest('details')) {
          const details = document.createElement('details');
          last.parentNode.insertBefore(details, last);
          details.appendChild(last);
        }
        return last.getAttribute('data-planeta');""")
    queries = [number, name.text[1:].upper(), number[:-1] or number, unaccented.upper()]
    return [q for q in queries + [hidden_away] if q]


def filter_by(driver, box, query):
    """Types `query` over what the filter box holds and waits until the box
    holds it: the page filters in the step that changes the box's value, so
    its result is there then."""
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(query or Keys.BACKSPACE)
    wait_until(driver, f"the filter box to hold «{query}»",
               lambda d: box.get_property("value") == query)


def check_filter(driver, failures):
    box = driver.find_element(By.ID, "filtro")
    wait_until(driver, "the filter box, which the page's script shows",
               lambda d: box.is_displayed())
    for query in filter_queries(driver):
        filter_by(driver, box, query)
        wrong = driver.execute_script(FILTER_MISTAKES, query)
        if wrong:
            failures.append(f"the filter «{query}» shows or hides the wrong planets: {wrong[:5]}")
    filter_by(driver, box, "")
    hidden = driver.execute_script("return document.querySelectorAll('[data-planeta][hidden]').length")
    if hidden:
        failures.append(f"an empty filter leaves {hidden} rows hidden")
    opened = driver.execute_script(
        "return document.querySelectorAll('#avisos details[open]').length")
    if opened:
        failures.append(f"an empty filter leaves {opened} warnings' details open that it opened")


def check_warnings_height(driver, page, failures):
    width, height = SCREEN
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
    try:
        driver.get(page)
        tall = driver.execute_script(
            "const s = document.getElementById('avisos');"
            "return s ? s.getBoundingClientRect().height : 0")
        print(f"warnings: {tall:.0f} px tall at {width} x {height}")
        if tall > MAX_WARNING_SCREENS * height:
            failures.append(f"the warnings are {tall:.0f} px tall at {width} x {height}, "
                            f"above {MAX_WARNING_SCREENS * height}")
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# Every section open; of the planners, the empire's and the first planet's:
# each is built as it opens, and all of them would be large.
OPEN_SECTIONS = """
    const planets = 'details[data-planificador]:not([data-planificador=todos])';
    document.querySelectorAll('details').forEach((d) => {
      if (!d.matches(planets)) d.open = true;
    });
    const first = document.querySelector(planets);
    if (first) first.open = true;"""

# Whether every open section has been built: a planet's tables, a planner
# once the module is ready. Each is built whole in one step, as its toggle
# event comes.
OPEN_SECTIONS_BUILT = """
    const planners = document.documentElement.hasAttribute('data-planificador-listo');
    return Array.from(document.querySelectorAll('details[open]')).every((d) => {
      if (d.matches('[data-planificador]')) return !planners || !!d.querySelector('.plan');
      const article = d.closest('article.planeta');
      return !article || !!article.querySelector('table.prev');
    });"""


def open_sections(driver):
    driver.execute_script(OPEN_SECTIONS)
    wait_until(driver, "every open section's tables and planners built",
               lambda d: d.execute_script(OPEN_SECTIONS_BUILT))


def check_narrow(driver, page, failures):
    # Headless Chromium keeps its window 500 px wide at least: emulate a phone.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": NARROW, "height": 844, "deviceScaleFactor": 1, "mobile": True})
    try:
        driver.get(page)
        wait_for_planner(driver)  # so that the planners open with the rest
        for opened in (False, True):
            if opened:
                open_sections(driver)
            widths = driver.execute_script(
                "return [document.documentElement.scrollWidth, window.innerWidth]")
            if widths[0] > widths[1]:
                failures.append(f"{NARROW} px wide{' with sections open' if opened else ''}: "
                                f"the page is {widths[0]} px wide, it scrolls sideways")
        check_narrow_tables(driver, failures)
        stacked = driver.execute_script("""
            const v = document.querySelector('.vista'); if (!v) return true;
            return v.querySelector('dl.clave').getBoundingClientRect().top >=
                   v.querySelector('svg.graf').getBoundingClientRect().bottom - 1;""")
        if not stacked:
            failures.append(f"{NARROW} px wide: the key figures do not stand under the chart")
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# Every table's cells, with what keeps each whole: the cells whose content
# runs over their box, the tables wider than the page's width that no
# scrolling box holds, those that their box cuts, and whether each is wider
# than its box (so that it scrolls).
TABLE_FIT = """
    const done = arguments[arguments.length - 1];
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const width = document.documentElement.clientWidth;
      const named = t => (t.closest('[id]') || {}).id + ' ' + t.className;
      const scroller = t => {
        for (let e = t.parentElement; e; e = e.parentElement) {
          const overflow = getComputedStyle(e).overflowX;
          if (overflow !== 'visible') return [e, overflow];
        }
        return [null, 'visible'];
      };
      const report = {overflowingCells: [], overPage: [], cut: [], scrolling: []};
      for (const t of document.querySelectorAll('table')) {
        if (!t.getClientRects().length) continue;  // not shown
        for (const c of t.querySelectorAll('th, td'))
          if (c.scrollWidth > c.clientWidth + 1)
            report.overflowingCells.push(named(t) + ': ' + c.textContent.trim());
        const box = t.getBoundingClientRect();
        const [holder, overflow] = scroller(t);
        if (holder === null) {
          if (box.right > width + 0.5) report.overPage.push(named(t));
          continue;
        }
        const area = holder.getBoundingClientRect();
        if (overflow !== 'auto' && overflow !== 'scroll' && holder.scrollWidth > holder.clientWidth)
          report.cut.push(named(t));
        else if (area.left < -0.5 || area.right > width + 0.5)
          report.cut.push(named(t));
        else if (holder.scrollWidth > holder.clientWidth + 1)
          report.scrolling.push(named(t));
      }
      done(report);
    }));"""


def table_fit(driver, opened):
    if opened:
        open_sections(driver)
    return driver.execute_async_script(TABLE_FIT)


def check_narrow_tables(driver, failures):
    """On a phone no cell's content is cut: a table fits the width or
    scrolls inside a box within it. The empire's totals then and now, and
    the forecast against what happened, fit without scrolling."""
    fit = table_fit(driver, True)
    for kind in ("overflowingCells", "overPage", "cut"):
        if fit[kind]:
            failures.append(f"{NARROW} px wide, tables cut ({kind}): {fit[kind][:5]}")
    scrolled = [t for t in fit["scrolling"] if {"cambio", "prevision"} & set(t.split()[1:])]
    if scrolled:
        failures.append(f"{NARROW} px wide, these tables must fit, they scroll: {scrolled}")


# The page's own @page: A4 portrait (210 mm) with 10 mm margins.
PRINTED_WIDTH = round((210 - 2 * 10) / 25.4 * 96)


def check_print_columns(driver, failures):
    """Printed, every table keeps all its columns on the page's width: laid
    out for print at that width, none reaches beyond it or is cut."""
    driver.execute_script("dispatchEvent(new Event('beforeprint'))")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        for width in (PRINTED_WIDTH, None):
            if width is None:  # the window's scroll bar takes its part of the width
                width = PRINTED_WIDTH + driver.execute_script(
                    "return innerWidth - document.documentElement.clientWidth")
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": 1000, "deviceScaleFactor": 1, "mobile": False})
        fit = table_fit(driver, False)
        font = driver.execute_script(
            "return getComputedStyle(document.querySelector('table')).fontFamily")
        print(f"printed tables: {PRINTED_WIDTH} px wide, font {font}")
        for kind in ("overflowingCells", "overPage", "cut", "scrolling"):
            if fit[kind]:
                failures.append(f"printed on A4, tables lose columns ({kind}): {fit[kind][:5]}")
        # Paper cannot press a button: none prints (a sorting heading's is its text).
        controls = driver.execute_script("""
            return [...document.querySelectorAll('button, input, select, textarea')]
              .filter(e => e.getClientRects().length && !e.closest('th'))
              .map(e => e.name || e.textContent.trim())""")
        if controls:
            failures.append(f"printed, controls show: {controls[:5]}")
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_print(driver, failures):
    # What printing opens, opened first: the longest the print can be.
    driver.execute_script("dispatchEvent(new Event('beforeprint'))")
    # Printing opens no planner: only those the player opened print.
    closed = driver.execute_script(
        "return document.querySelectorAll('details:not([open]):not([data-planificador])').length")
    if closed:
        failures.append(f"printing leaves {closed} sections closed")
    pdf = base64.b64decode(driver.execute_cdp_cmd(
        "Page.printToPDF", {"preferCSSPageSize": True, "printBackground": False})["data"])
    # The page tree's root counts every page; its inner nodes count theirs.
    pages = max(int(count) for count in re.findall(rb"/Type /Pages\s*/Count (\d+)", pdf))
    print(f"printed: {pages} pages")
    if pages > MAX_PRINTED_PAGES:
        failures.append(f"it prints on {pages} pages, above {MAX_PRINTED_PAGES}")


def check_without_scripting(profile, page, failures):
    driver = start(profile, scripting=False)
    try:
        driver.get(page)
        if driver.find_elements(By.CSS_SELECTOR, "table.activa"):
            failures.append("scripting was not off")
        must_show = {
            "the warnings": "#avisos h2",
            "the table of the routes": "table.rutas",
            "the starbase candidates": "#starbases h2",
            "a route's table": "#rutas table.resumen",
            "what changed since the turn before": "#cambios h2",
            "the forecast against what happened": "#prevision h2",
        }
        for what, selector in must_show.items():
            if not any(e.is_displayed() for e in driver.find_elements(By.CSS_SELECTOR, selector)):
                failures.append(f"scripting off: {what} do not show")
        planets = len(driver.find_elements(By.CSS_SELECTOR, "article.planeta"))
        for media in ("screen", "print"):
            # In print the full figures stand for the key figures, but only
            # where a script built them.
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": media})
            shown = driver.execute_script("""
                return Array.from(document.querySelectorAll('article.planeta')).filter(a =>
                  a.querySelector('svg.graf') && a.querySelector('dl.clave dd') &&
                  a.querySelector('dl.clave').getBoundingClientRect().height > 0).length""")
            if shown != planets:
                failures.append(f"scripting off, {media}: {shown} of {planets} planets show "
                                "chart and figures")
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        if driver.find_element(By.ID, "filtro").is_displayed():
            failures.append("scripting off: the filter box shows, though it cannot work")
    finally:
        driver.quit()


def main():
    args = sys.argv[1:]
    large = args[:1] == ["--large"]
    if large:
        args = args[1:]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    path = pathlib.Path(args[0]).resolve()
    failures = []
    check_policy(path, failures)
    if failures:
        return report(args[0], failures)
    if browser_path() is None:
        skip("no chromium on PATH (set KELDRAN_CHROMIUM)")
    if shutil.which("chromedriver") is None:
        skip("no chromedriver on PATH")
    page = path.as_uri()
    with tempfile.TemporaryDirectory() as on, tempfile.TemporaryDirectory() as off:
        driver = start(on)
        try:
            driver.get(page)
            check_loads(driver, failures)
            check_size(path, driver, failures)
            if large:
                check_warnings_height(driver, page, failures)
            check_filter(driver, failures)
            if not large:
                check_charts(driver, failures)
                check_sort_cycle(driver, failures)
                check_built_tables(driver, failures)
                check_planner(driver, path, failures)
                if wait_for_planner(driver):
                    check_new_orders(driver, failures)
                    check_apply_rate(driver, failures)
                    check_proposals(driver, path, failures)
                    check_searched_proposals(driver, failures)
                    check_empire_planner(driver, path, failures)
                    check_empire_keeps_plans(driver, path, failures)
                    check_plans_kept(driver, page, failures)
                    check_limits_kept(driver, page, failures)
                    check_keyboard(driver, failures)
                    check_link_builds_planner(driver, failures)
                    check_warning_links(driver, failures)
                    check_print_planners(driver, failures)
                check_filter_enter(driver, failures)
                check_print(driver, failures)
                check_print_columns(driver, failures)
            check_narrow(driver, page, failures)
        except PageDidNotSignal as error:
            failures.append(f"{error}; the checks after it in this browser are not run")
        finally:
            driver.quit()
        if not large:
            check_without_scripting(off, page, failures)
    return report(args[0], failures)


PLANNED_PLANET = "250"  # Mirenor: at its tax its colonists' happiness falls


def spreadsheet(path):
    """The spreadsheet beside the page: its header and its rows."""
    import csv
    with open(path.with_suffix(".CSV"), encoding="utf-8-sig", newline="") as file:
        rows = list(csv.reader(file))
    return rows[0], rows[1:]


def spreadsheet_rows(path, planet):
    """The planet's rows of the spreadsheet beside the page, by turn."""
    header, rows = spreadsheet(path)
    planet_at = header.index("planeta")
    return header, {row[0]: row for row in rows if row[planet_at] == planet}


def native_cell(code):
    """A native cell's code (tools/planner_native_orders.h) as the spreadsheet
    writes the figure."""
    if code.startswith("r"):
        return "%.2f" % struct.unpack(">d", bytes.fromhex(code[1:]))[0]
    return code


def native_rows(driver, planet, orders):
    """The native planner's rows for the planet under the orders (by name),
    from the record, settings and words the page embeds: its header and rows
    by turn."""
    record, data = driver.execute_script("""
        const planets = JSON.parse(document.getElementById('planetas-datos').textContent);
        return [planets.find((p) => String(p.id) === arguments[0]).registro,
                JSON.parse(document.getElementById('planificador').textContent)];""", planet)
    words = [orders.get(word["nombre"], 0) for word in data["palabras"]["ordenes"]]
    joined = lambda values: ",".join(map(str, values))
    printed = subprocess.run(
        [os.environ["KELDRAN_NATIVE_ROWS"], base64.b64decode(record).hex(), str(data["raza"]),
         str(data["turno"]), str(data["turnos"]), joined(data["ajustes"]), joined(words)],
        check=True, capture_output=True, text=True).stdout
    return data["columnas"], {str(data["turno"] + ahead): [native_cell(c) for c in row.split(",")]
                              for ahead, row in enumerate(json.loads(printed))}


def planned_cells(driver, planner):
    """The planner table's figures as the spreadsheet writes them: by turn,
    by column."""
    return driver.execute_script("""
        const rows = {};
        for (const row of arguments[0].querySelectorAll('table.plan tr[data-turno]')) {
          const cells = {};
          for (const cell of row.querySelectorAll('[data-col]'))
            cells[cell.dataset.col] = cell.hasAttribute('data-value') ? cell.dataset.value
              : cell.textContent.replace(/\\./g, '').replace(',', '.');
          rows[row.dataset.turno] = cells;
        }
        return rows;""", planner)


def compare_rows(what, planned, header, expected, failures):
    if sorted(planned, key=int) != sorted(expected, key=int):
        failures.append(f"{what}: turns {sorted(planned, key=int)}, expected {sorted(expected, key=int)}")
        return
    wrong = [(turn, column, cells[column], expected[turn][header.index(column)])
             for turn, cells in planned.items() for column in cells
             if cells[column] != expected[turn][header.index(column)]]
    if wrong:
        failures.append(f"{what}: {len(wrong)} cells differ, first {wrong[:4]}")


def set_control(driver, planner, name, value):
    """Gives a planner's control its value as a player would, and waits until
    the control holds it: the plan follows in the step of its change event."""
    control = planner.find_element(By.NAME, name)
    if control.get_attribute("type") == "checkbox":
        if control.is_selected() != value:
            control.send_keys(Keys.SPACE)
        wait_until(driver, f"the planner's «{name}» to be {'ticked' if value else 'clear'}",
                   lambda d: control.is_selected() == value)
    else:
        control.clear()
        control.send_keys(value)
        wait_until(driver, f"the planner's «{name}» to hold «{value}»",
                   lambda d: control.get_property("value") == value)
        driver.execute_script("arguments[0].dispatchEvent(new Event('change', {bubbles: true}))",
                              control)


def this_turn_orders(driver):
    return driver.execute_script("""
        return Array.from(document.querySelectorAll('#ordenes [data-planeta]'), (entry) =>
          Object.fromEntries(Array.from(entry.attributes, (a) => [a.name, a.value])));""")


def wait_for_planner(driver):
    """Whether the page has a planner module; where it has, waits until the
    module is ready."""
    if not driver.execute_script("return !!document.getElementById('modulo-planificador')"):
        return False
    wait_until(driver, "the planner module to be ready (data-planificador-listo)",
               lambda d: d.execute_script(
                   "return document.documentElement.dataset.planificadorListo === '1'"))
    return True


def open_planner(driver, planet, built):
    """Opens the planner `planet` names and waits until its toggle event has
    built what `built` selects in it; its details."""
    details = driver.find_element(By.CSS_SELECTOR, f'details[data-planificador="{planet}"]')
    bring_into_view(driver, details)
    if not details.get_property("open"):  # a click would close an open one
        details.find_element(By.TAG_NAME, "summary").click()
    wait_until(driver, f"the planner of «{planet}» built as it opens ({built})",
               lambda d: details.find_elements(By.CSS_SELECTOR, f".plan {built}"))
    return details


def reset_planner(driver, planner):
    """Presses «restablecer» and waits until every control of the orders is
    clear (the limits keep theirs)."""
    planner.find_element(By.NAME, "restablecer").send_keys(Keys.ENTER)
    wait_until(driver, "the planner's controls cleared by «restablecer»",
               lambda d: d.execute_script("""
                   return Array.from(arguments[0].querySelectorAll(
                       'form.plan-controles:not(.plan-limites) input'))
                     .every((i) => i.type === 'checkbox' ? !i.checked : i.value === '')""",
                                          planner))


def check_planner(driver, path, failures):
    """Mirenor's planner: with no orders its table is the spreadsheet's
    forecast, its tax control shows the current tax; at a tax of 9 % its
    colonists' happiness no longer falls, and a refused value after it
    leaves no plan; the build-out gives the native planner's rows; «Órdenes
    de este turno» lists both, and no plan that changes nothing now."""
    if b'id="modulo-planificador"' not in path.read_bytes():
        print("planner: this build has no module; its checks are left out")
        return
    wait_for_planner(driver)
    if this_turn_orders(driver):
        failures.append("«Órdenes de este turno» lists orders before any plan")
    planner = open_planner(driver, PLANNED_PLANET, "table.plan tr[data-turno]").find_element(
        By.CSS_SELECTOR, ".plan")
    header, rows = spreadsheet_rows(path, PLANNED_PLANET)
    planned = planned_cells(driver, planner)
    # The spreadsheet's rows from this turn on: the earlier turns kept are not planned.
    forecast = {turn: row for turn, row in rows.items() if int(turn) >= min(map(int, planned))}
    compare_rows("planner, no orders", planned, header, forecast, failures)
    as_it_is = planned
    tax = planner.find_element(By.NAME, "colonos_impuesto")
    now_tax = forecast[min(forecast, key=int)][header.index("colonos_impuesto")]
    if tax.get_attribute("placeholder") != f"{now_tax} (ahora)":
        failures.append(f"planner: the tax shows {tax.get_attribute('placeholder')!r}, not the "
                        f"current «{now_tax} (ahora)»")
    steady = planner.find_element(By.NAME, "colonos_estable").find_element(By.XPATH, "..")
    if "cada turno" not in steady.text:
        failures.append(f"planner: «estable» does not say it is taken every turn: {steady.text!r}")
    # A tax out of its range is refused where it is given, and changes
    # nothing (given at once: typed, "1" and "10" would plan first). The
    # event comes from the script: the page has answered it when it returns.
    tax = planner.find_element(By.NAME, "colonos_impuesto")
    driver.execute_script("arguments[0].value = '101';"
                          "arguments[0].dispatchEvent(new Event('input', {bubbles: true}))", tax)
    if tax.get_attribute("aria-invalid") != "true" or planned_cells(driver, planner) != planned:
        failures.append("planner: a tax of 101 % is not refused, or changes the plan")
    refusal = planner.find_element(By.CSS_SELECTOR, ".plan-rechazo")
    if not refusal.is_displayed() or "de 0 a 100" not in refusal.text:
        failures.append(f"planner: a tax of 101 % is refused without a word: {refusal.text!r}")
    set_control(driver, planner, "colonos_impuesto", "9")
    if tax.get_attribute("aria-invalid") is not None or refusal.is_displayed():
        failures.append("planner: a tax of 9 % is still marked refused")
    planned = planned_cells(driver, planner)
    happiness = [int(planned[t]["colonos_felicidad"]) for t in sorted(planned, key=int)]
    if any(later < earlier for earlier, later in zip(happiness, happiness[1:])):
        failures.append(f"planner at 9 %: the colonists' happiness still falls: {happiness}")
    if {cells["colonos_impuesto"] for cells in planned.values()} != {"9"}:
        failures.append("planner at 9 %: the table's colonists' tax is not 9 every turn")
    orders = this_turn_orders(driver)
    if orders != [{"data-planeta": PLANNED_PLANET, "data-colonos-impuesto": "9"}]:
        failures.append(f"orders at 9 %: {orders}")
    # A value refused after a valid one leaves no plan: no order the player did not give.
    driver.execute_script("arguments[0].value = '101';"
                          "arguments[0].dispatchEvent(new Event('input', {bubbles: true}))", tax)
    if planned_cells(driver, planner) != as_it_is or this_turn_orders(driver):
        failures.append("planner: with 101 % refused after 9 %, the last valid tax still plans: "
                        f"{this_turn_orders(driver)}")
    set_control(driver, planner, "colonos_impuesto", "")
    set_control(driver, planner, "minas", "-3")
    set_control(driver, planner, "construir_todo", True)
    # The build-out replaces the counts: they are greyed, and one refused is no longer.
    counts = [planner.find_element(By.NAME, name) for name in ("factorias", "minas", "defensas")]
    if any(count.is_enabled() for count in counts) or planner.find_element(
            By.CSS_SELECTOR, ".plan-rechazo").is_displayed():
        failures.append("planner, build-out: the counts it replaces still count")
    build_header, build_out = native_rows(driver, PLANNED_PLANET, {"construir_todo": 1})
    compare_rows("planner, build-out", planned_cells(driver, planner), build_header, build_out,
                 failures)
    set_control(driver, planner, "colonos_impuesto", "9")
    now = min(build_out, key=int)
    built = {f"data-{name}": str(int(build_out[now][build_header.index(name)]) -
                                 int(forecast[now][header.index(name)]))
             for name in ("factorias", "minas", "defensas")}
    expected = {"data-planeta": PLANNED_PLANET, "data-colonos-impuesto": "9",
                **{name: count for name, count in built.items() if count != "0"}}
    if this_turn_orders(driver) != [expected]:
        failures.append(f"orders, build-out at 9 %: {this_turn_orders(driver)}, expected {expected}")
    reset_planner(driver, planner)
    if this_turn_orders(driver):
        failures.append(f"orders after «restablecer»: {this_turn_orders(driver)}")
    # Mirenor is over its factories' limit: a count it cannot build says so.
    set_control(driver, planner, "factorias", "5")
    short = planner.find_element(By.CSS_SELECTOR, ".plan-corto")
    if not short.is_displayed() or "0 de 5 factorías" not in short.text:
        failures.append(f"planner, 5 factories over the limit: {short.text!r}")
    if "Este turno no cambia nada en el cliente" not in short.text or this_turn_orders(driver):
        failures.append(f"planner, 5 factories over the limit: an order that changes nothing, "
                        f"{this_turn_orders(driver)}, {short.text!r}")
    reset_planner(driver, planner)
    if short.is_displayed():
        failures.append(f"planner after «restablecer» still says: {short.text!r}")


def check_new_orders(driver, failures):
    """Mirenor's planner: each structure's build-out greys its count, the
    whole build-out greys them all; «crecer hasta» takes a turn after this
    one within the forecast, and before it the colonists pay no tax."""
    planner = open_planner(driver, PLANNED_PLANET, "[name=colonos_suelo]").find_element(
        By.CSS_SELECTOR, ".plan")
    control = lambda name: planner.find_element(By.NAME, name)
    set_control(driver, planner, "minas_todas", True)
    if control("minas").is_enabled() or not control("factorias").is_enabled():
        failures.append("planner: «minas_todas» does not grey the mines' count alone")
    set_control(driver, planner, "construir_todo", True)
    if any(control(name).is_enabled() for name in ("factorias", "factorias_todas", "minas_todas")):
        failures.append("planner: the whole build-out leaves a structure's own build-out usable")
    reset_planner(driver, planner)
    turns = sorted(map(int, planned_cells(driver, planner)))
    set_control(driver, planner, "colonos_crecer_hasta", str(turns[0]))
    refusal = planner.find_element(By.CSS_SELECTOR, ".plan-rechazo")
    wanted = f"de {turns[0] + 1} a {turns[-1]}"
    if control("colonos_crecer_hasta").get_attribute("aria-invalid") != "true" or \
            wanted not in refusal.text:
        failures.append(f"planner: «crecer hasta» {turns[0]} is not refused {wanted}: "
                        f"{refusal.text!r}")
    until = turns[len(turns) // 2]
    set_control(driver, planner, "colonos_crecer_hasta", str(until))
    taxes = {int(turn): cells["colonos_impuesto"]
             for turn, cells in planned_cells(driver, planner).items()}
    if any(taxes[turn] != "0" for turn in turns if turn < until):
        failures.append(f"planner, growth until {until}: the colonists pay before it: {taxes}")
    reset_planner(driver, planner)


def check_apply_rate(driver, failures):
    """Mirenor's warning that names a rate: «aplicar» sets that rate in its
    planner, clears the colonists' other tax orders and opens the planner;
    «Órdenes de este turno» then has the rate."""
    button = driver.find_element(
        By.CSS_SELECTOR, f'#avisos [data-planeta="{PLANNED_PLANET}"] button[data-aplicar]')
    control, rate = button.get_attribute("data-aplicar").split(":")
    details = driver.find_element(By.CSS_SELECTOR,
                                  f'details[data-planificador="{PLANNED_PLANET}"]')
    planner = details.find_element(By.CSS_SELECTOR, ".plan")
    for name in ("colonos_estable", "colonos_suelo"):
        set_control(driver, planner, name, True)
    driver.execute_script("arguments[0].open = false", details)
    bring_into_view(driver, button)
    button.click()
    wait_until(driver, f"«aplicar» to set «{control}» to {rate} in the planner",
               lambda d: planner.find_element(By.NAME, control).get_property("value") == rate)
    if not details.get_property("open"):
        failures.append("«aplicar» did not open the planner")
    if any(planner.find_element(By.NAME, name).is_selected()
           for name in ("colonos_estable", "colonos_suelo")):
        failures.append("«aplicar» left the colonists' other tax orders ticked")
    planned = planned_cells(driver, planner)
    if {cells[control] for cells in planned.values()} != {rate}:
        failures.append(f"«aplicar» {control}:{rate}: the plan's rates are "
                        f"{[cells[control] for cells in planned.values()]}")
    attribute = "data-" + control.replace("_", "-")
    if [entry.get(attribute) for entry in this_turn_orders(driver)] != [rate]:
        failures.append(f"«aplicar» {control}:{rate}: orders {this_turn_orders(driver)}")
    reset_planner(driver, planner)


def plan_sheet(path):
    """The workbook's «Plan» sheet beside the page: its header and its rows
    by planet, each planet's by turn; None where the workbook has none."""
    import openpyxl
    book = openpyxl.load_workbook(path.with_suffix(".XLSX"), read_only=True)
    if "Plan" not in book.sheetnames:
        return None
    rows = list(book["Plan"].iter_rows(values_only=True))
    header = [str(name) for name in rows[0]]
    turn_at, planet_at = header.index("turno"), header.index("planeta")
    shown = lambda value: "" if value is None else str(value)
    planets = {}
    for row in rows[1:]:
        planets.setdefault(shown(row[planet_at]), {})[shown(row[turn_at])] = [shown(v) for v in row]
    return header, planets


def proposal_sentences(path):
    """The run's sentence of each planet's proposal, by planet: the
    workbook's «Órdenes» `propuesta` cells."""
    import openpyxl
    book = openpyxl.load_workbook(path.with_suffix(".XLSX"), read_only=True)
    rows = list(book["Órdenes"].iter_rows(values_only=True))
    header = [str(name) for name in rows[0]]
    planet_at, said_at = header.index("planeta"), header.index("propuesta")
    return {str(row[planet_at]): str(row[said_at]) for row in rows[1:]}


def check_proposals(driver, path, failures):
    """«proponer» on Mirenor gives its «Plan» rows, and says its proposal;
    «proponer a todos» asks first where a planet has a plan of its own,
    and then the empire's sums are those of «Plan», a planet without
    proposal counting as its forecast."""
    sheet = plan_sheet(path)
    if sheet is None or not driver.execute_script(
            "return JSON.parse(document.getElementById('planetas-datos').textContent)"
            ".some((planet) => planet.propuesta)"):
        print("proposals: this page or its workbook has none; their checks are left out")
        return
    header, planned_sheet = sheet
    planner = driver.find_element(By.CSS_SELECTOR,
                                  f'details[data-planificador="{PLANNED_PLANET}"] .plan')
    sentence = planner.find_element(By.CSS_SELECTOR, ".plan-propuesta")
    bring_into_view(driver, planner.find_element(By.NAME, "proponer"))
    planner.find_element(By.NAME, "proponer").click()
    wait_until(driver, "Mirenor's proposal said", lambda d: sentence.is_displayed())
    said = proposal_sentences(path).get(PLANNED_PLANET, "")
    if sentence.text != said or not said.startswith("Propuesta: "):
        failures.append(f"proponer: the sentence is {sentence.text!r}, the run's {said!r}")
    compare_rows("proponer, Mirenor", planned_cells(driver, planner), header,
                 planned_sheet[PLANNED_PLANET], failures)
    set_control(driver, planner, "vender_supplies", "1")  # a plan of its own
    details = open_planner(driver, "todos", "[name=proponer_todos]")
    details.find_element(By.NAME, "proponer_todos").send_keys(Keys.ENTER)
    ask = details.find_element(By.CSS_SELECTOR, ".plan-pregunta")
    wait_until(driver, "«proponer a todos» to ask first", lambda d: ask.is_displayed())
    if not ask.text.startswith("Un planeta tiene un plan propio"):
        failures.append(f"proponer_todos asks {ask.text!r}")
    details.find_element(By.NAME, "confirmar").send_keys(Keys.ENTER)
    wait_until(driver, "the empire's proposals complete (data-calculado)",
               lambda d: details.get_attribute("data-calculado") == "1")
    check_empire_sums(driver, details, sheet, spreadsheet(path), failures)


def check_searched_proposals(driver, failures):
    """After a limit changes, «proponer» searches Mirenor's proposal in the
    module and says it; «proponer a todos» searches planet by planet and
    «detener» stops it before the last."""
    planner = shown_planner(driver, PLANNED_PLANET)
    details = open_planner(driver, "todos", "[name=proponer_todos]")
    check_refused_limit(driver, details, failures)
    set_control(driver, details, "felicidad_colonos_min", "60")
    sentence = planner.find_element(By.CSS_SELECTOR, ".plan-propuesta")
    took = driver.execute_script("""
        const start = performance.now();
        arguments[0].click();
        return performance.now() - start;""", planner.find_element(By.NAME, "proponer"))
    print(f"proponer after a change of limits: {took:.0f} ms, «{sentence.text}»")
    if not sentence.text.startswith("Propuesta: ") or "suelo 70" in sentence.text:
        failures.append(f"proponer under FELCOL 60 says {sentence.text!r}")
    # Pressed in one step: the first planet is searched before the page
    # hands control back, and «detener» comes before the second.
    driver.execute_script("""
        const button = (name) => arguments[0].querySelector(`[name=${name}]`);
        button('proponer_todos').click();
        if (!button('confirmar').hidden) button('confirmar').click();
        button('detener').click();""", details)
    progress = details.find_element(By.CSS_SELECTOR, ".plan-progreso")
    wait_until(driver, "«detener» to stop the proposals",
               lambda d: progress.text.startswith("Detenido"))
    if details.get_attribute("data-calculado") is not None:
        failures.append("proponer_todos stopped, yet the empire's plan says it is complete")
    # Back as it was: the run's limit, the plans its change replanned done, no plan.
    set_control(driver, details, "felicidad_colonos_min", "70")
    wait_until(driver, "the plans replanned under the run's limit (data-calculado)",
               lambda d: details.get_attribute("data-calculado") == "1")
    reset_planner(driver, details)
    apply_to_all(driver, details)


def check_refused_limit(driver, details, failures):
    """A limit out of its range is marked and said, and a limit taken clears
    both."""
    limit = details.find_element(By.NAME, "felicidad_colonos_min")
    refusal = details.find_element(By.CSS_SELECTOR, ".plan-limites .plan-rechazo")
    set_control(driver, details, "felicidad_colonos_min", "101")
    said = "Los l\u00edmites no cambian: FELCOL ha de ser un n\u00famero entero de 0 a 100."
    if limit.get_attribute("aria-invalid") != "true" or refusal.text != said:
        failures.append(f"FELCOL 101: aria-invalid {limit.get_attribute('aria-invalid')!r}, "
                        f"the limits' refusal {refusal.text!r}")
    set_control(driver, details, "felicidad_colonos_min", "70")
    if limit.get_attribute("aria-invalid") is not None or refusal.is_displayed():
        failures.append("FELCOL 70 taken, yet it is still marked refused")


def check_empire_sums(driver, details, plan, forecast, failures):
    """The empire's table, turn by turn: the sums of each own planet's «Plan»
    rows, or of its forecast rows where it has none. `plan` and `forecast`
    each a header and rows."""
    plan_header, planned_sheet = plan
    header, lines = forecast
    turn_at, planet_at = header.index("turno"), header.index("planeta")
    planned = planned_cells(driver, details)
    now = min(map(int, planned))
    rows = {}
    for row in lines:
        if int(row[turn_at]) >= now:
            rows.setdefault(row[planet_at], {})[row[turn_at]] = row
    own = {planet for planet, turns in rows.items() if str(now + 1) in turns}

    def figure(planet, turn, column):
        if planet in planned_sheet:
            return planned_sheet[planet][turn][plan_header.index(column)]
        return rows[planet][turn][header.index(column)]

    for shown_turn, cells in planned.items():
        for column, shown in cells.items():
            if column == "turno":
                continue
            expected = sum(int(figure(planet, shown_turn, column) or 0) for planet in own)
            if int(shown) != expected:
                failures.append(f"proponer_todos, turn {shown_turn}, {column}: {shown}, the "
                                f"«Plan» sheet's {expected}")
                return


def check_empire_planner(driver, path, failures):
    """The empire's plan with no orders: each turn's sums are those of the
    own planets' forecast rows in the spreadsheet."""
    details = open_planner(driver, "todos", "[name=calcular]")
    reset_planner(driver, details)
    details.find_element(By.NAME, "calcular").send_keys(Keys.ENTER)
    wait_until(driver, "the empire's plan complete (data-calculado)",
               lambda d: details.get_attribute("data-calculado") == "1")
    compare_empire("the empire's plan", driver, details, path, {}, failures)
    check_orders_folded(driver, details, failures)


def compare_empire(what, driver, details, path, plans, failures):
    """The empire's table against the spreadsheet's own planets summed turn
    by turn, each planet of `plans` (its id: its planner's cells by turn)
    counted by its plan."""
    header, rows = spreadsheet(path)
    turn, planet = header.index("turno"), header.index("planeta")
    shown = planned_cells(driver, details)
    if not shown:
        failures.append(f"{what}: no turn shows")
        return
    # Own planets have forecast rows: rows after the current turn.
    now = min(map(int, shown))
    own = {row[planet] for row in rows if int(row[turn]) > now}
    for shown_turn, cells in shown.items():
        # A planet a route lists twice has one row a turn that counts.
        once = {row[planet]: row for row in rows if row[turn] == shown_turn and row[planet] in own}
        for column, figure in cells.items():
            if column == "turno":
                continue
            expected = sum(int((plans[id][shown_turn][column] if id in plans
                                else row[header.index(column)]) or 0)
                           for id, row in once.items())
            if int(figure) != expected:
                failures.append(f"{what}, turn {shown_turn}, {column}: {figure}, the "
                                f"spreadsheet's own planets {expected}")
                return


def check_orders_folded(driver, details, failures):
    """A supply sold on every planet: «Órdenes de este turno» lists more than
    20 planets in planet id order, folded, and the empire's sums after them."""
    set_control(driver, details, "vender_supplies", "1")
    apply_to_all(driver, details)
    ids = [int(entry["data-planeta"]) for entry in this_turn_orders(driver)]
    folded = driver.execute_script(
        "return document.querySelectorAll('#ordenes > details [data-planeta]').length")
    sums = driver.execute_script(
        "const last = document.getElementById('ordenes').lastElementChild;"
        "return last.matches('p.suma') ? last.textContent : null")
    if len(ids) <= 20 or folded != len(ids) or ids != sorted(ids):
        failures.append(f"orders of {len(ids)} planets: {folded} folded, in order {ids}")
    if not sums or not sums.startswith(f"Imperio, {len(ids)} planetas: vender {len(ids)} supplies"):
        failures.append(f"orders: the empire's sums are {sums!r}")
    check_copied_orders(driver, details, failures)


def check_copied_orders(driver, details, failures):
    """The copied orders are the lines as the screen shows them, blank for
    blank (the screen collapses a doubled blank, a paste does not), under
    the turn's heading; the button's label comes back when the orders
    change."""
    driver.execute_cdp_cmd("Browser.grantPermissions",
                           {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    button = driver.find_element(By.CSS_SELECTOR, "button[name=copiar_ordenes]")
    label = button.text
    driver.execute_script("document.querySelector('#ordenes > details').open = true")
    button.send_keys(Keys.ENTER)
    wait_until(driver, "the copy button to say «Copiadas»", lambda d: button.text == "Copiadas")
    copied = driver.execute_async_script(
        "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))")
    shown = [line.text for line in driver.find_elements(By.CSS_SELECTOR, "#ordenes [data-planeta]")]
    shown.append(driver.find_element(By.CSS_SELECTOR, "#ordenes p.suma").text)
    if copied.split("\n")[1:-1] != shown or not copied.startswith("Órdenes del turno "):
        failures.append(f"the copied orders differ from the lines shown: {copied[:200]!r}")
    set_control(driver, details, "vender_supplies", "2")
    apply_to_all(driver, details)
    wait_until(driver, "the copy button's label back once the orders change",
               lambda d: button.text == label)
    reset_planner(driver, details)
    apply_to_all(driver, details)


def apply_to_all(driver, details):
    """The empire's orders given to every planet through «aplicar a todos»,
    confirmed where the page asks; waits until the empire's sums follow."""
    details.find_element(By.NAME, "aplicar_a_todos").send_keys(Keys.ENTER)
    confirm = details.find_element(By.NAME, "confirmar")
    if confirm.is_displayed():
        confirm.send_keys(Keys.ENTER)
    wait_until(driver, "the empire's orders given to every planet (data-calculado)",
               lambda d: details.get_attribute("data-calculado") == "1")


def shown_planner(driver, planet):
    """The planner `planet` names, opened unless it is open."""
    details = driver.find_element(By.CSS_SELECTOR, f'details[data-planificador="{planet}"]')
    if details.get_attribute("open") is None:
        open_planner(driver, planet, "table.plan tr[data-turno]")
    return details.find_element(By.CSS_SELECTOR, ".plan")


def tax_of(planner):
    return planner.find_element(By.NAME, "colonos_impuesto").get_property("value")


def check_empire_keeps_plans(driver, path, failures):
    """«Calcular» sums each planet's plan as the player left it and changes
    none; a plan changed then takes data-calculado away; «aplicar a todos»
    asks first where a planet has a plan of its own."""
    planner = shown_planner(driver, PLANNED_PLANET)
    set_control(driver, planner, "colonos_impuesto", "9")
    plan = planned_cells(driver, planner)
    empire = driver.find_element(By.CSS_SELECTOR, 'details[data-planificador="todos"]')
    bring_into_view(driver, empire)
    empire.find_element(By.NAME, "calcular").send_keys(Keys.ENTER)
    wait_until(driver, "the empire's sums of the plans (data-calculado)",
               lambda d: empire.get_attribute("data-calculado") == "1")
    mirenor = [{"data-planeta": PLANNED_PLANET, "data-colonos-impuesto": "9"}]
    if tax_of(planner) != "9" or this_turn_orders(driver) != mirenor:
        failures.append(f"«calcular» changed Mirenor's plan: orders {this_turn_orders(driver)}")
    compare_empire("the empire's sums of the plans", driver, empire, path,
                   {PLANNED_PLANET: plan}, failures)
    set_control(driver, planner, "colonos_impuesto", "8")
    if empire.get_attribute("data-calculado") is not None:
        failures.append("a plan changed after «calcular» leaves the empire's data-calculado")
    set_control(driver, empire, "colonos_impuesto", "5")
    empire.find_element(By.NAME, "aplicar_a_todos").send_keys(Keys.ENTER)
    question = empire.find_element(By.CSS_SELECTOR, ".plan-pregunta")
    if not question.text.startswith("Un planeta tiene un plan propio") or tax_of(planner) != "8":
        failures.append(f"«aplicar a todos» does not ask first: {question.text!r}, "
                        f"Mirenor's tax {tax_of(planner)}")
    empire.find_element(By.NAME, "confirmar").send_keys(Keys.ENTER)
    wait_until(driver, "the empire's orders given to every planet (data-calculado)",
               lambda d: empire.get_attribute("data-calculado") == "1")
    if tax_of(planner) != "5":
        failures.append(f"«confirmar»: Mirenor's tax is {tax_of(planner)}, not the empire's 5")
    reset_planner(driver, empire)
    apply_to_all(driver, empire)
    if this_turn_orders(driver):
        failures.append(f"no orders given to all leaves orders: {this_turn_orders(driver)}")


def check_plans_kept(driver, page, failures):
    """A plan comes back when the page is opened again, its planner saying
    so; «restablecer» clears what was kept."""
    set_control(driver, shown_planner(driver, PLANNED_PLANET), "colonos_impuesto", "9")
    driver.get(page)
    wait_for_planner(driver)
    if this_turn_orders(driver) != [{"data-planeta": PLANNED_PLANET, "data-colonos-impuesto": "9"}]:
        failures.append(f"the page opened again: orders {this_turn_orders(driver)}, not "
                        "Mirenor's plan")
    planner = shown_planner(driver, PLANNED_PLANET)
    said = driver.find_elements(By.CSS_SELECTOR,
                                f'details[data-planificador="{PLANNED_PLANET}"] > .plan-recuperado')
    if tax_of(planner) != "9" or not said or not said[0].is_displayed():
        failures.append("the page opened again: Mirenor's planner does not hold its plan, or "
                        "does not say it came back")
    reset_planner(driver, planner)
    driver.get(page)
    wait_for_planner(driver)
    if this_turn_orders(driver):
        failures.append(f"«restablecer» leaves the plan kept: {this_turn_orders(driver)}")


def empire_limit(driver, name):
    """The empire planner's control of a limit, the planner opened."""
    return open_planner(driver, "todos", f"[name={name}]").find_element(By.NAME, name)


def check_limits_kept(driver, page, failures):
    """A limit changed in the page comes back when it is opened again; set
    back to the run's value, it is no longer kept."""
    name = "felicidad_nativos_min"
    run = empire_limit(driver, name).get_property("value")
    details = driver.find_element(By.CSS_SELECTOR, 'details[data-planificador="todos"]')
    for value, kept in (("65", "65"), (run, run)):
        set_control(driver, details, name, value)
        driver.get(page)
        wait_for_planner(driver)
        shown = empire_limit(driver, name).get_property("value")
        if shown != kept:
            failures.append(f"{name} set to {value}, the page opened again shows {shown}")
        details = driver.find_element(By.CSS_SELECTOR, 'details[data-planificador="todos"]')


def check_print_planners(driver, failures):
    """Printed, an open planner with a plan shows its sentence and table,
    none of its controls; an open planner without one does not print, nor
    do the links to the planners."""
    planner = shown_planner(driver, PLANNED_PLANET)
    set_control(driver, planner, "colonos_impuesto", "9")
    other = driver.execute_script(
        "return document.querySelector('details[data-planificador]:not([data-planificador=todos])"
        f":not([data-planificador=\"{PLANNED_PLANET}\"])').dataset.planificador")
    shown_planner(driver, other)
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        printed = driver.execute_script("""
            const shows = (e) => !!e && e.getClientRects().length > 0;
            const planner = (id) => document.querySelector(`details[data-planificador="${id}"]`);
            const [mirenor, other] = [planner(arguments[0]), planner(arguments[1])];
            return [shows(mirenor.querySelector('.plan-diferencia')),
                    shows(mirenor.querySelector('table.plan')),
                    shows(mirenor.querySelector('.plan-controles')), shows(other),
                    Array.from(document.querySelectorAll('a[href^="#plan-"]')).some(shows)]""",
                                        PLANNED_PLANET, other)
    finally:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
    if printed != [True, True, False, False, False]:
        failures.append("printed: Mirenor's plan's sentence, table, controls, a planner "
                        f"without a plan and the links to the planners show {printed}, "
                        "expected [True, True, False, False, False]")
    reset_planner(driver, planner)


# From a planet's heading the keyboard reaches its planner in a few steps,
# whatever tables its page holds before it.
MOST_TABS_TO_PLANNER = 3


def press(driver, key):
    """A key pressed where the focus is, as a player presses it."""
    ActionChains(driver).send_keys(key).perform()


def check_keyboard(driver, failures):
    """Tab from Mirenor's heading reaches the link to its planner in a few
    presses; Enter on it opens the planner, the focus inside."""
    planner = f'details[data-planificador="{PLANNED_PLANET}"]'
    driver.execute_script(f"document.querySelector('{planner}').open = false")
    heading = driver.find_element(By.CSS_SELECTOR, f"article#p{PLANNED_PLANET} > h3")
    bring_into_view(driver, heading)
    # A click on the heading puts the keyboard's place there, as for a
    # player who reads the section.
    ActionChains(driver).move_to_element(heading).click().perform()
    reached = f"""return document.activeElement.matches('a[href="#plan-{PLANNED_PLANET}"]') ||
                        !!document.activeElement.closest('{planner}')"""
    presses = 0
    while presses < 100 and not driver.execute_script(reached):
        press(driver, Keys.TAB)
        presses += 1
    print(f"keyboard: {presses} Tab presses from the heading of {PLANNED_PLANET} to its planner")
    if presses > MOST_TABS_TO_PLANNER:
        failures.append(f"keyboard: {presses} Tab presses from a planet's heading to its planner, "
                        f"above {MOST_TABS_TO_PLANNER}")
        return
    press(driver, Keys.ENTER)
    wait_until(driver, "the planner open, the focus in it, once its link is followed",
               lambda d: d.execute_script(f"""
                   const details = document.querySelector('{planner}');
                   return details.open && details.contains(document.activeElement)"""))


def check_link_builds_planner(driver, failures):
    """A planner never opened is built as its link is followed, not later at
    its toggle event: the Tab pressed at once is on its first control."""
    followed = driver.execute_script("""
        const details = Array.from(document.querySelectorAll('details[data-planificador]'))
          .find((d) => d.dataset.planificador !== 'todos' && !d.querySelector('.plan'));
        if (!details) return null;
        document.querySelector(`a[href="#${details.id}"]`).click();
        return [details.dataset.planificador, !!details.querySelector('.plan input'),
                document.activeElement === details.querySelector('summary')];""")
    if followed is None:
        failures.append("keyboard: every planner was opened before its link could be followed")
        return
    planet, built, focused = followed
    if not built or not focused:
        failures.append(f"keyboard: planner {planet} not built, or not focused, as its link is "
                        f"followed (built {built}, focused {focused})")
        return
    press(driver, Keys.TAB)
    if not driver.execute_script(f"""return document.activeElement.matches(
            'details[data-planificador="{planet}"] .plan input')"""):
        failures.append(f"keyboard: the Tab after following planner {planet}'s link is not on "
                        "its first control")


def check_warning_links(driver, failures):
    """The script ends each warning of a planet with a planner with a link
    to it, and no other; Mirenor's opens its planner."""
    planner = f'details[data-planificador="{PLANNED_PLANET}"]'
    wrong = driver.execute_script("""
        return Array.from(document.querySelectorAll('#avisos li[data-planeta]'), (warning) => {
          const id = warning.getAttribute('data-planeta');
          const link = warning.lastElementChild;
          const has = !!link && link.matches('a') && link.textContent === 'Planificar';
          const ought = !!id && !!document.getElementById('plan-' + id);
          return has === ought && (!has || link.getAttribute('href') === '#plan-' + id)
            ? null : warning.id;
        }).filter(Boolean);""")
    if wrong:
        failures.append(f"warnings' «Planificar» links wrong or missing: {wrong[:5]}")
    driver.execute_script(f"document.querySelector('{planner}').open = false")
    link = driver.find_element(By.CSS_SELECTOR,
                               f'#avisos li[data-planeta="{PLANNED_PLANET}"] > a:last-child')
    bring_into_view(driver, link)
    link.click()
    wait_until(driver, "Mirenor's planner open once a warning's link is followed",
               lambda d: d.execute_script(f"return document.querySelector('{planner}').open"))


def check_filter_enter(driver, failures):
    """Enter in the filter box goes to the first planet it finds: the focus
    in its section, on the screen."""
    name = driver.find_element(
        By.CSS_SELECTOR, f'tr[data-planeta="{PLANNED_PLANET}"] td[data-col=nombre]').text
    box = driver.find_element(By.ID, "filtro")
    bring_into_view(driver, box)
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(name.upper(), Keys.ENTER)
    section = f"article#p{PLANNED_PLANET}"
    try:
        wait_until(driver, f"the focus in {section} after Enter in the filter box",
                   lambda d: d.execute_script(f"""
                       const section = document.querySelector('{section}');
                       const box = section.getBoundingClientRect();
                       return section.contains(document.activeElement) &&
                         box.top < innerHeight && box.bottom > 0"""))
    except PageDidNotSignal as error:
        failures.append(f"filter: Enter does not go to the first match: {error}")
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(Keys.BACKSPACE)


def report(page, failures):
    for failure in failures:
        print(f"FAIL: {failure}")
    if not failures:
        print(f"browser checks passed: {page}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
