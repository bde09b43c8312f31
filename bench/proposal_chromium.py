#!/usr/bin/python3
"""Prints how long the page's module takes in headless Chromium to search
one planet's proposal (keldran_planner_propose), on average and at worst,
for the planets that bench/proposal_search wrote with its MODULE_CASES.

    bench/proposal_chromium.py MODULE.wasm MODULE_CASES
"""
import base64
import json
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "browser"))
import check_page  # noqa: E402  (the browser's flags and its driver)

# Planets a call: each call stays within the driver's wait for a script.
BATCH = 100

# The settings' words by name are the page's business; here they come in
# the module's order, as proposal_search wrote them.
SEARCH = """
const done = arguments[arguments.length - 1];
const [wasm, data, records] = arguments;
const bytes = Uint8Array.from(atob(wasm), (c) => c.charCodeAt(0));
WebAssembly.instantiate(bytes, {}).then(({instance}) => {
  const e = instance.exports;
  if (e._initialize) e._initialize();
  const words = data.palabras.ordenes.length + data.palabras.propuesta.length;
  const record = e.keldran_planner_alloc(85);
  const settings = e.keldran_planner_alloc(data.ajustes.length * 4);
  const answer = e.keldran_planner_alloc(words * 4);
  new Int32Array(e.memory.buffer, settings, data.ajustes.length).set(data.ajustes);
  const times = records.map((hex) => {
    new Uint8Array(e.memory.buffer, record, 85).set(hex.match(/../g).map((p) => parseInt(p, 16)));
    const start = performance.now();
    e.keldran_planner_propose(record, settings, data.raza, data.turno, data.turnos, answer);
    return performance.now() - start;
  });
  done(times);
});"""


def main():
    wasm = base64.b64encode(pathlib.Path(sys.argv[1]).read_bytes()).decode()
    data = json.loads(pathlib.Path(sys.argv[2]).read_text())
    records = data.pop("registros")
    times = []
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / "blank.html"
        page.write_text("<!doctype html><title>proposal</title>")
        driver = check_page.start(pathlib.Path(folder) / "profile")
        try:
            driver.get(page.as_uri())
            for at in range(0, len(records), BATCH):
                times += driver.execute_async_script(SEARCH, wasm, data, records[at:at + BATCH])
        finally:
            driver.quit()
    print(f"{len(times)} planets, {data['turnos']} turns: {sum(times) / len(times):.1f} ms a "
          f"planet in Chromium, {max(times):.1f} ms at worst")


if __name__ == "__main__":
    main()
