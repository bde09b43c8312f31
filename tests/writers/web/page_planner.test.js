// The page's planner: the controls' orders by the module's word names, the
// orders of this turn and their text; and, with the module the page
// embeds, each own planet's embedded record and the run's settings give
// the spreadsheet's forecast rows when no order is given.
//   KELDRAN_SAMPLE_PAGE=<folder with KELDRAN1.HTM and KELDRAN1.CSV> node --test
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");

const { noSample, samplePage } = require("./sample_page.js");

const script = (name) => require(path.join(__dirname, "../../../src/writers/web/script", name));
const orders = script("orders.js");
const { buildOutLabel } = script("controls.js");
const { plannedFigure, horizonDifference } = script("planner_view.js");
const { empireSums } = script("empire_view.js");
const plans = script("plans.js");
const binding = script("planner_module.js");

const orderWords = () => samplePage().data.palabras.ordenes;

test("the controls give the module's orders by name", { skip: noSample }, () => {
  const cases = [
    [{}, {}],
    [{ colonos_impuesto: "", factorias: "0" }, { factorias: 0 }],
    [{ colonos_impuesto: "9" }, { colonos_impuesto_dado: 1, colonos_impuesto: 9 }],
    [{ colonos_impuesto: " 0 " }, { colonos_impuesto_dado: 1, colonos_impuesto: 0 }],
    [{ nativos_impuesto: "100", nativos_mejor: true },
      { nativos_impuesto_dado: 1, nativos_impuesto: 100, nativos_mejor: 1 }],
    [{ colonos_estable: true }, { colonos_estable: 1 }],
    [{ factorias: "3", minas: "4", defensas: "32767" }, { factorias: 3, minas: 4, defensas: 32767 }],
    [{ construir_todo: true, minas: "4" }, { minas: 4, construir_todo: 1 }],
    [{ vender_supplies: "2147483647", vender_para_construir: true },
      { vender_supplies: 2147483647, vender_para_construir: 1 }],
    [{ solo_este_turno: true, minas: "1" }, { minas: 1, solo_este_turno: 1 }],
  ];
  for (const [values, expected] of cases) {
    const given = orders.ordersOf(values, orderWords());
    assert.deepEqual(given.refused, [], JSON.stringify(values));
    assert.deepEqual(given.orders, expected, JSON.stringify(values));
  }
});

test("a value out of its range or not whole is refused and gives no word", { skip: noSample },
  () => {
    const cases = [
      ["colonos_impuesto", "101"],
      ["colonos_impuesto", "-1"],
      ["nativos_impuesto", "9.5"],
      ["factorias", "32768"],
      ["minas", "1e3"],
      ["defensas", "diez"],
      ["vender_supplies", "2147483648"],
    ];
    for (const [name, text] of cases) {
      const given = orders.ordersOf({ [name]: text, solo_este_turno: true }, orderWords());
      assert.deepEqual(given.refused, [name], `${name}=${text}`);
      assert.deepEqual(given.orders, { solo_este_turno: 1 }, `${name}=${text}`);
    }
  });

test("a plan of «solo este turno» alone leaves the planet as it is", () => {
  assert.ok(orders.isEmptyPlan({}));
  assert.ok(orders.isEmptyPlan({ factorias: 0, solo_este_turno: 1 }));
  assert.ok(!orders.isEmptyPlan({ colonos_impuesto_dado: 1, colonos_impuesto: 0 }));
  assert.ok(!orders.isEmptyPlan({ construir_todo: 1 }));
});

// This turn's outcome as the module gives it, by name.
function outcome(factorias, minas, defensas, vendidas, vendidasParaConstruir, colonos, nativos) {
  return { factorias, minas, defensas, vendidas, vendidas_para_construir: vendidasParaConstruir,
    colonos_impuesto: colonos, nativos_impuesto: nativos };
}

test("the orders of this turn name only what changes", () => {
  const taxes = { colonistTax: 12, nativeTax: 5 };
  const cases = [
    [outcome(0, 0, 0, 0, 0, 12, 5), taxes, {}],
    [outcome(0, 0, 0, 0, 0, 9, 5), taxes, { "data-colonos-impuesto": 9 }],
    [outcome(0, 0, 0, 0, 0, 12, 20), taxes, { "data-nativos-impuesto": 20 }],
    [outcome(0, 0, 0, 0, 0, 9, 20), { colonistTax: 12, nativeTax: null },
      { "data-colonos-impuesto": 9 }],
    [outcome(2, 3, 0, 10, 4, 12, 5), taxes,
      { "data-factorias": 2, "data-minas": 3, "data-vender": 14 }],
    [outcome(0, 0, 7, 0, 0, 0, 5), taxes, { "data-defensas": 7, "data-colonos-impuesto": 0 }],
  ];
  for (const [done, now, expected] of cases)
    assert.deepEqual(orders.orderAttributes(done, now), expected, JSON.stringify(done));
});

const kalaudia = { id: "214", name: "Kalaudia" };
const structures = (factorias, minas, defensas) => ({ factorias, minas, defensas });

test("an order line says the sale, the totals the builds reach, the taxes, then the cost", () => {
  const cases = [
    [{ "data-colonos-impuesto": 9 }, "impuesto de los colonos al 9 %"],
    [{ "data-factorias": 79, "data-defensas": 1 },
      "construir factor\u00edas 50 \u2192 129 y defensas 0 \u2192 1; gasta 247 MCs y 80 supplies"],
    [{ "data-vender": 74, "data-nativos-impuesto": 32, "data-minas": 1, "data-colonos-impuesto": 0 },
      "vender 74 supplies; construir minas 12.000 \u2192 12.001; impuesto de los colonos al 0 %; " +
      "impuesto de los nativos al 32 %; gasta 4 MCs y 75 supplies"],
    [{ "data-vender": 1 }, "vender 1 supply; gasta 1 supply"],
    [{ "data-factorias": 1, "data-minas": 2, "data-defensas": 3 }, "construir factor\u00edas " +
      "50 \u2192 51, minas 12.000 \u2192 12.002 y defensas 0 \u2192 3; gasta 41 MCs y 6 supplies"],
  ];
  for (const [attributes, expected] of cases) {
    const entry = { planet: kalaudia, attributes, before: structures(50, 12000, 0) };
    assert.equal(orders.orderText(entry), `214 Kalaudia: ${expected}`);
  }
});

test("the copied orders are the lines as shown, blank for blank, and the empire's sums", () => {
  const entries = [
    { planet: { id: "7", name: "Hesadia" }, attributes: { "data-minas": 12000, "data-vender": 5 },
      before: structures(0, 10, 0) },
    { planet: { id: "250", name: "Mirenor" },
      attributes: { "data-colonos-impuesto": 9, "data-factorias": 2, "data-minas": 1 },
      before: structures(177, 20, 4) },
  ];
  const text = orders.ordersPlainText(46, entries);
  assert.equal(text, "\u00d3rdenes del turno 46\n" +
    "7 Hesadia: vender 5 supplies; construir minas 10 \u2192 12.010; gasta 48.000 MCs y 12.005 supplies\n" +
    "250 Mirenor: construir factor\u00edas 177 \u2192 179 y minas 20 \u2192 21; impuesto de los " +
    "colonos al 9 %; gasta 10 MCs y 3 supplies\n" +
    "Imperio, 2 planetas: vender 5 supplies; construir 2 factor\u00edas y 12.001 minas; gasta " +
    "48.010 MCs y 12.008 supplies\n");
  assert.deepEqual(text.split("\n").slice(1, 3), entries.map(orders.orderText));
  assert.equal(orders.empireOrdersText(entries.slice(1, 2).map((entry) =>
    ({ ...entry, attributes: { "data-colonos-impuesto": 9 } }))),
  "Imperio, 1 planeta: solo impuestos");
  assert.equal(orders.ordersPlainText(46, []), "\u00d3rdenes del turno 46\n");
});

test("the orders' planets come in planet id order, each with its structures as they are", () => {
  const planet = (id, factorias) => ({ id, name: `P${id}`,
    base: [{ factorias, minas: 1, defensas: 2 }] });
  const page = {
    planets: new Map([["250", planet("250", 5)], ["7", planet("7", 6)], ["31", planet("31", 7)]]),
    thisTurnOrders: new Map([["250", { "data-minas": 1 }], ["31", {}], ["7", { "data-vender": 2 }]]),
  };
  const entries = orders.orderEntries(page);
  assert.deepEqual(entries.map((entry) => entry.planet.id), ["7", "31", "250"]);
  assert.deepEqual(entries[0].before, structures(6, 1, 2));
});

test("the build-out's label gives each target with its setting", () => {
  assert.equal(buildOutLabel({ MAXFAC: 12000, MAXMIN: 250, MAXDEF: 40 }), "Construir todo " +
    "(cada estructura hasta su m\u00e1ximo, sin pasar de 12.000 factor\u00edas (MAXFAC), 250 " +
    "minas (MAXMIN) ni 40 defensas (MAXDEF))");
});

test("the difference at the horizon is said in words, each mineral that differs", () => {
  const base = { turno: 56, mc: 1000, supplies: 300, colonos: 50, nativos: null,
    colonos_felicidad: 40, nativos_felicidad: null, neutronium_superficie: 100,
    duranium_superficie: 5, tritanium_superficie: 0, molybdenum_superficie: 287 };
  const plan = { ...base, mc: 13500, supplies: 10, colonos: 48, colonos_felicidad: 100 };
  assert.equal(horizonDifference(base, plan), "En el turno 56, frente a dejarlo como " +
    "est\u00e1: +12.500 MCs, -290 supplies, -2 clanes de colonos, felicidad de los colonos +60.");
  const mined = { ...base, mc: 366, neutronium_superficie: 220, molybdenum_superficie: 715 };
  assert.equal(horizonDifference(base, mined), "En el turno 56, frente a dejarlo como " +
    "est\u00e1: -634 MCs, 0 supplies, 0 clanes de colonos, felicidad de los colonos 0, " +
    "neutronium +120 kt, molybdenum +428 kt.");
  const natives = { ...base, nativos: 10, nativos_felicidad: 70 };
  assert.match(horizonDifference(natives, { ...natives, nativos: 12 }),
    /\+2 clanes de nativos, felicidad de los colonos 0, de los nativos 0\.$/);
});

test("planned cells show as the page writes figures, words with their field", () => {
  assert.deepEqual(plannedFigure({ kind: "integer", integer: 46661n }), { text: "46.661", value: null });
  assert.deepEqual(plannedFigure({ kind: "empty" }, "sin nativos"), { text: "sin nativos", value: "" });
});

test("the empire's sums add every planet's turn, a missing figure as none", () => {
  const sums = empireSums([
    [{ turno: 46, mc: 10, nativos: null }, { turno: 47, mc: 12, nativos: null }],
    [{ turno: 46, mc: 5, nativos: 3 }, { turno: 47, mc: 6, nativos: 4 }],
  ], ["mc", "nativos"]);
  assert.deepEqual(sums, [{ turno: 46, mc: 15, nativos: 3 }, { turno: 47, mc: 18, nativos: 4 }]);
});

// The sample page's module, what it plans with and its own planets' records.
async function samplePlanner() {
  const { data, planets, module } = samplePage();
  const records = planets.filter((planet) => planet.registro)
    .map((planet) => binding.base64Bytes(planet.registro));
  return { data, records, planner: await binding.compilePlanner(binding.base64Bytes(module), data) };
}

test("the page's planets come from its data: id, name, temperature, routes, record",
  { skip: noSample }, () => {
    const { planets } = samplePage();
    const own = planets.filter((planet) => planet.registro);
    assert.ok(own.length > 10 && planets.length > own.length, `${planets.length} planets`);
    for (const planet of planets) {
      assert.match(planet.id, /^\d+$/);
      assert.ok(planet.nombre !== "" && Array.isArray(planet.rutas), planet.id);
    }
    assert.ok(own.every((planet) => Number.isInteger(planet.temperatura) && planet.rutas.length));
  });

test("the controls' orders are the module's: taken, and this turn's as given", { skip: noSample },
  async () => {
    const { planner, records } = await samplePlanner();
    const cases = [
      { colonos_impuesto: "9" },
      { nativos_impuesto: "100", nativos_mejor: true },
      { colonos_estable: true, factorias: "3", minas: "4", defensas: "32767" },
      { construir_todo: true, vender_para_construir: true, solo_este_turno: true },
      { vender_supplies: "2147483647" },
    ];
    for (const values of cases) {
      const given = orders.ordersOf(values, planner.orderWords).orders;
      for (const record of records) {
        assert.equal(planner.rows(record, given).refusal, undefined, JSON.stringify(values));
        const done = planner.thisTurn(record, given);
        assert.deepEqual(Object.keys(done), samplePage().data.palabras.este_turno.map((w) => w.nombre));
        if (values.colonos_impuesto) {
          const figures = planner.figures(record, given, ["colonos"]).figures;
          if (figures[0].colonos) assert.equal(done.colonos_impuesto, 9);
        }
      }
    }
    assert.throws(() => planner.rows(records[0], { construir: 1 }), /not an order word/);
  });

// The page's state for the sample's own planets, as its wiring makes it.
async function samplePlans() {
  const { planner } = await samplePlanner();
  const page = { planner, planets: new Map(), thisTurnOrders: new Map() };
  plans.readPlanets(page, samplePage().planets);
  for (const planet of page.planets.values()) assert.ok(plans.ensureBase(planner, planet));
  return page;
}

test("while a value is refused its planet has no plan and no order", { skip: noSample },
  async () => {
    const page = await samplePlans();
    const planet = [...page.planets.values()].find((p) => p.base[0].colonos > 0);
    const given = { colonos_impuesto: "9", factorias: "5", vender_supplies: "3" };
    assert.equal(plans.planPlanet(page, planet, given), null);
    assert.notDeepEqual(planet.plan, planet.base);
    assert.ok(page.thisTurnOrders.has(planet.id));
    for (const refused of [{ colonos_impuesto: "101" }, { minas: "2.5" }]) {
      assert.equal(plans.planPlanet(page, planet, { ...given, ...refused }), null);
      assert.deepEqual(planet.plan, planet.base, JSON.stringify(refused));
      assert.deepEqual(planet.orders, {});
      assert.ok(!page.thisTurnOrders.has(planet.id), JSON.stringify(refused));
    }
  });

test("a plan that changes nothing at this turn has no order line, and says so",
  { skip: noSample }, async () => {
    const page = await samplePlans();
    const planet = [...page.planets.values()].find((p) => p.base[0].colonos > 0);
    const tax = String(planet.base[0].colonos_impuesto);
    assert.equal(plans.planPlanet(page, planet, { colonos_impuesto: tax }), null);
    assert.ok(planet.changesNothingNow && !page.thisTurnOrders.has(planet.id));
    assert.equal(plans.planPlanet(page, planet, { colonos_impuesto: tax === "0" ? "1" : "0" }),
      null);
    assert.ok(!planet.changesNothingNow && page.thisTurnOrders.has(planet.id));
  });

test("with no orders the page's module gives the spreadsheet's forecast rows",
  { skip: noSample }, async () => {
    const { parseSpreadsheet, rowsByPlanetTurn, cellText } =
      await import(path.join(__dirname, "../../planner/spreadsheet_text.mjs"));
    const { data, records, planner } = await samplePlanner();
    const sheet = parseSpreadsheet(samplePage().spreadsheet());
    assert.deepEqual(sheet.header, data.columnas);
    const sheetRows = rowsByPlanetTurn(sheet.header, sheet.rows);
    const [planetAt, turnAt] = ["planeta", "turno"].map((name) => data.columnas.indexOf(name));
    let compared = 0;
    for (const record of records) {
      const planned = planner.rows(record, {});
      assert.equal(planned.refusal, undefined);
      assert.equal(planned.rows.length, data.turnos + 1);
      for (const cells of planned.rows) {
        const id = `${cells[planetAt].integer}/${cells[turnAt].integer}`;
        const row = sheetRows.get(id);
        assert.ok(row, `no spreadsheet row ${id}`);
        cells.forEach((cell, column) => {
          const text = cellText(cell);
          if (text !== null) assert.equal(text, row[column], `${id} ${data.columnas[column]}`);
        });
        ++compared;
      }
    }
    assert.equal(compared, records.length * (data.turnos + 1));
  });
