#!/usr/bin/env bash
# Regenerates doc/web-page.png: the sample game's web page as headless
# Chromium shows it, driven as the browser check drives it, with Miradia's
# planner open under its proposal (the README shows the picture).
#
#   tools/web_screenshot.sh [WIDTH HEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
width=${1:-1280}
height=${2:-1760}

cmake --preset debug >/dev/null
cmake --build --preset debug --target keldran make_sample_game >/dev/null
folder=build/web-screenshot
rm -rf "$folder"
build/debug/make_sample_game "$folder" >/dev/null
# The demo's second turn, so that the turn memory shows.
(cd "$folder" && ../debug/keldran /P1 /R3 /DJPARTIDA /WEB >/dev/null)
build/debug/make_sample_game --next "$folder" >/dev/null
(cd "$folder" && ../debug/keldran /P1 /R3 /DJPARTIDA /WEB >/dev/null)

# Taken once the planner's module is ready and Miradia's proposal is its
# plan, with the planet's section at the top.
/usr/bin/python3 - "$PWD/$folder/KELDRAN1.HTM" doc/web-page.png "$width" "$height" <<'EOF'
import pathlib
import sys
import tempfile

sys.path.insert(0, "tests/browser")
import check_page
from selenium.webdriver.common.by import By

PLANET = "12"  # Miradia: natives and colonists, a proposal that builds

page, picture, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
if check_page.browser_path() is None:
    sys.exit("no chromium on PATH (set KELDRAN_CHROMIUM)")
with tempfile.TemporaryDirectory() as profile:
    driver = check_page.start(profile)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        driver.execute_cdp_cmd("Emulation.setScrollbarsHidden", {"hidden": True})
        driver.get(pathlib.Path(page).as_uri())
        check_page.wait_for_planner(driver)
        planner = check_page.open_planner(driver, PLANET, "[name=proponer]")
        planner.find_element(By.NAME, "proponer").click()
        check_page.wait_until(driver, "Miradia's proposal said", lambda d: planner.find_element(
            By.CSS_SELECTOR, ".plan-propuesta").is_displayed())
        driver.execute_script("arguments[0].scrollIntoView({block: 'start'})",
                              driver.find_element(By.ID, f"p{PLANET}"))
        pathlib.Path(picture).write_bytes(driver.get_screenshot_as_png())
    finally:
        driver.quit()
EOF
echo "doc/web-page.png: $(stat -c %s doc/web-page.png) bytes"
