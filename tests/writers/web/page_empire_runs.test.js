// The empire's planner with runs side by side (the limits' replanning,
// «calcular», «aplicar a todos», «proponer a todos»): its sums stand, and
// say so, only once the last run in flight has ended and was not stopped.
"use strict";

// The script hands the browser its turn back by a message where it can; a
// port listened to would keep this process running, so here by timers,
// which run the waiting steps in the same order.
delete globalThis.MessageChannel;

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");

// Just enough of an element for the sums' table and «Órdenes de este turno».
class FakeElement {
  constructor() {
    this.attributes = new Map();
    this.children = [];
    this.textContent = "";
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  removeAttribute(name) { this.attributes.delete(name); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  appendChild(child) { this.children.push(child); return child; }
  replaceChildren(...children) { this.children = children; }
  createTHead() { return this.appendChild(new FakeElement()); }
  createTBody() { return this.appendChild(new FakeElement()); }
  insertRow() { return this.appendChild(new FakeElement()); }
}
const ordersBox = new FakeElement();
globalThis.document = { createElement: () => new FakeElement(), querySelector: () => null,
  getElementById: (id) => (id === "ordenes" ? ordersBox : null) };

// Each planet's work takes a whole slice of the clock: one planet a slice,
// so that runs started together take turns planet by planet.
let clock = 0;
Object.defineProperty(globalThis, "performance", { configurable: true,
  value: { now: () => clock } });

const script = (name) => require(path.join(__dirname, "../../../src/writers/web/script", name));
const { planEach } = script("empire_view.js");

function emptyPage(count) {
  const rows = [{ turno: 46, mc: 0, colonos: 0 }];
  const planets = new Map();
  for (let id = 1; id <= count; ++id)
    planets.set(String(id), { id: String(id), base: rows, plan: rows, view: null });
  return { planets, thisTurnOrders: new Map() };
}

const emptyView = () => ({ details: new FakeElement(), progress: new FakeElement(),
  table: new FakeElement(), running: 0 });

// Runs `first` and `second` side by side over three planets; `stop` names
// the run to stop and when. What the view shows as each run ends.
function twoRuns(stop) {
  const page = emptyPage(3);
  const view = emptyView();
  const complete = () => view.details.getAttribute("data-calculado");
  return new Promise((resolve) => {
    const seen = {};
    const runs = {};
    let ended = 0;
    const start = (name) => {
      seen[name] = { planets: 0 };
      runs[name] = planEach(page, view, () => {
        clock += 1000;
        seen[name].planets += 1;
        // Its first planet is done before the run's handle is returned.
        if (stop.run === name && stop.when === "early" && seen[name].planets === 2)
          runs[name].stop();
        return null;
      }, name, () => {
        seen[name].complete = complete();
        if (stop.run === "second" && stop.when === "after the first" && name === "first")
          runs.second.stop();
        if (++ended === 2) resolve({ seen, complete: complete(), table: view.table.children });
      });
    };
    start("first");
    start("second");
  });
}

test("the sums stand only once the last run in flight has ended, not stopped", async () => {
  const cases = [
    [{}, { first: null, second: "1" }],
    [{ run: "first", when: "early" }, { first: null, second: "1" }],
    [{ run: "second", when: "after the first" }, { first: null, second: null }],
  ];
  for (const [stop, expected] of cases) {
    const { seen, complete, table } = await twoRuns(stop);
    const label = JSON.stringify(stop);
    assert.deepEqual({ first: seen.first.complete, second: seen.second.complete }, expected,
      label);
    assert.equal(complete, expected.second, label);
    assert.equal(table.length, expected.second ? 1 : 0, `${label}: the sums drawn`);
  }
});

test("a run alone still draws the sums once every planet is done", async () => {
  const page = emptyPage(2);
  const view = emptyView();
  let planets = 0;
  await new Promise((resolve) => planEach(page, view, () => {
    clock += 1000;
    ++planets;
    return null;
  }, "Calculando", resolve));
  assert.equal(planets, 2);
  assert.equal(view.details.getAttribute("data-calculado"), "1");
  assert.match(view.progress.textContent, /^Suma de 2 planetas, 0 con plan\./);
});
