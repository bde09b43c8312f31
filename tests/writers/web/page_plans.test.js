// The page script's plans beyond one planet, from the modules the page
// bundles: the empire's sums and the plans its orders would change, the
// plans kept in the browser's storage, and where Enter in the filter goes.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");

const script = (name) => require(path.join(__dirname, "../../../src/writers/web/script", name));
const { empireRows, plansThatWouldChange } = script("empire_view.js");
const storage = script("storage.js");
const { firstMatch } = script("filter.js");

test("the empire's rows: the plans beside the planets as they are, and those the planner " +
  "cannot plan counted as their forecast in both", () => {
  const planned = [
    { base: [{ turno: 46, mc: 10 }, { turno: 47, mc: 12 }],
      plan: [{ turno: 46, mc: 8 }, { turno: 47, mc: 20 }] },
    { base: [{ turno: 46, mc: 1 }, { turno: 47, mc: 1 }],
      plan: [{ turno: 46, mc: 1 }, { turno: 47, mc: 1 }] },
  ];
  const unplanned = [{ turno: 46, mc: 100 }, { turno: 47, mc: 200 }];
  assert.deepEqual(empireRows(planned, unplanned, ["mc"]), [
    { turn: 46, row: { turno: 46, mc: 109 }, base: { turno: 46, mc: 111 } },
    { turn: 47, row: { turno: 47, mc: 221 }, base: { turno: 47, mc: 213 } },
  ]);
  assert.deepEqual(empireRows(planned, [], ["mc"])[1].row, { turno: 47, mc: 21 });
});

// Order words as the page's data gives them (a few): a rate's «_dado» says
// it is given.
const ORDER_WORDS = [
  { nombre: "colonos_impuesto_dado", de: 0, a: 1 },
  { nombre: "colonos_impuesto", de: 0, a: 100 },
  { nombre: "nativos_impuesto_dado", de: 0, a: 1 },
  { nombre: "nativos_impuesto", de: 0, a: 100 },
  { nombre: "nativos_mejor", de: 0, a: 1 },
  { nombre: "solo_este_turno", de: 0, a: 1 },
];

test("only plans of their own that the empire's orders change are counted", () => {
  const planet = (orders, hasNatives = true) => ({ orders, hasNatives });
  const planets = [
    planet({}),  // no plan
    planet({ solo_este_turno: 1 }),  // «solo este turno» alone changes nothing
    planet({ colonos_impuesto_dado: 1, colonos_impuesto: 9 }, false),  // changed
    planet({ colonos_impuesto_dado: 1, colonos_impuesto: 5 }),  // the same orders
    // Without natives the empire's natives' orders are not given to it: the same.
    planet({ colonos_impuesto_dado: 1, colonos_impuesto: 5 }, false),
    planet({ colonos_impuesto_dado: 1, colonos_impuesto: 5, nativos_mejor: 1 }),  // changed
  ];
  const values = { colonos_impuesto: " 5 ", nativos_mejor: false, nativos_impuesto: "" };
  assert.equal(plansThatWouldChange(planets, values, ORDER_WORDS), 2);
  assert.equal(plansThatWouldChange(planets, { nativos_mejor: true }, ORDER_WORDS), 4);
});

// A storage that holds its items in a map, or refuses every call.
function memoryStorage() {
  const items = new Map();
  return {
    items,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem: (key, value) => items.set(key, String(value)),
    removeItem: (key) => items.delete(key),
  };
}
const refusing = {
  getItem() { throw new Error("SecurityError"); },
  setItem() { throw new Error("QuotaExceededError"); },
  removeItem() { throw new Error("SecurityError"); },
};

test("the key names the page's path, game, player and turn", () => {
  const key = (path, data) => storage.storageKey(path, data);
  const data = { partida: 49, raza: 3, turno: 46 };
  assert.notEqual(key("/a/KELDRAN1.HTM", data), key("/b/KELDRAN1.HTM", data));
  for (const other of [{ partida: 50 }, { raza: 4 }, { turno: 47 }])
    assert.notEqual(key("/a/KELDRAN1.HTM", data), key("/a/KELDRAN1.HTM", { ...data, ...other }));
});

test("the plans that give an order are kept, by planet, and read back as kept", () => {
  const box = memoryStorage();
  const planets = [
    { id: "250", values: { colonos_impuesto: "9", construir_todo: false },
      orders: { colonos_impuesto_dado: 1, colonos_impuesto: 9 } },
    // A refused value leaves the planet no plan: nothing to keep.
    { id: "12", values: { colonos_impuesto: "101" }, orders: {} },
    { id: "7", values: { solo_este_turno: true }, orders: { solo_este_turno: 1 } },
  ];
  storage.writeKept(box, "k", storage.keptPlans(planets));
  assert.deepEqual(storage.readKept(box, "k"),
    { 250: { colonos_impuesto: "9", construir_todo: false } });
  // No plan left: the key goes.
  storage.writeKept(box, "k", storage.keptPlans([{ id: "250", values: {}, orders: {} }]));
  assert.equal(box.items.size, 0);
});

test("of a kept plan only what a control can hold comes back", () => {
  assert.deepEqual(storage.controlValues({ minas: "3", construir_todo: true, defensas: 7,
    vender_supplies: { a: 1 }, factorias: null }), { minas: "3", construir_todo: true });
  for (const kept of [null, "9", 9, undefined]) assert.deepEqual(storage.controlValues(kept), {});
});

test("a storage that refuses, or holds what is not a plan, keeps nothing, silently", () => {
  assert.deepEqual(storage.readKept(refusing, "k"), {});
  assert.doesNotThrow(() => storage.writeKept(refusing, "k", { 250: { minas: "1" } }));
  assert.doesNotThrow(() => storage.writeKept(null, "k", { 250: { minas: "1" } }));
  assert.deepEqual(storage.readKept(null, "k"), {});
  const box = memoryStorage();
  for (const text of ["{", "[1]", "null", "7", "\"text\""]) {
    box.setItem("k", text);
    assert.deepEqual(storage.readKept(box, "k"), {}, text);
  }
});

test("Enter in the filter goes to the first planet it finds, in the page's order", () => {
  const index = [
    { id: "214", nombre: "Fénix", rutas: ["Norte"] },
    { id: "21", nombre: "Mirenor", rutas: [] },
    { id: "250", nombre: "Mirenor", rutas: ["Sur"] },
  ];
  const cases = [
    ["mirenor", "21"],
    ["FENIX", "214"],
    ["21", "21"],  // its number exactly, not 214's first digits
    ["sur", "250"],
    ["  ", null],
    ["nadie", null],
  ];
  for (const [query, id] of cases) assert.equal(firstMatch(query, index), id, query);
});
