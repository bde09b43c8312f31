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

test("the orders copy as plain text, a line per planet", () => {
  const text = orders.ordersPlainText(46, [
    { planet: { id: "250", name: "Mirenor" },
      attributes: { "data-colonos-impuesto": 9, "data-minas": 12000 } },
    { planet: { id: "7", name: "Hesadia" }, attributes: {} },
  ]);
  assert.equal(text, "\u00d3rdenes del turno 46\n" +
    "250 Mirenor: impuesto de los colonos al 9 %; construir 12.000 minas\n" +
    "7 Hesadia: nada cambia este turno\n");
});

test("a planet's builds share one verb, taxes before and the sale after", () => {
  const planet = { id: "214", name: "Kalaudia" };
  const cases = [
    [{ "data-factorias": 9, "data-defensas": 89 }, "construir 9 factor\u00edas y 89 defensas"],
    [{ "data-factorias": 9, "data-minas": 49, "data-defensas": 89, "data-vender": 5 },
      "construir 9 factor\u00edas, 49 minas y 89 defensas; vender 5 supplies"],
    [{ "data-vender": 74, "data-nativos-impuesto": 32, "data-minas": 1 },
      "impuesto de los nativos al 32 %; construir 1 mina; vender 74 supplies"],
    [{ "data-factorias": 1, "data-defensas": 1, "data-vender": 1 },
      "construir 1 factor\u00eda y 1 defensa; vender 1 supply"],
  ];
  for (const [attributes, expected] of cases)
    assert.equal(orders.orderText(planet, attributes), `214 Kalaudia: ${expected}`);
});

test("a refused value says what the control takes", { skip: noSample }, () => {
  assert.equal(orders.refusedText([], orderWords()), "");
  assert.equal(orders.refusedText(["colonos_impuesto"], orderWords()), "El plan no cambia: la " +
    "cifra de impuesto de los colonos ha de ser un n\u00famero entero de 0 a 100.");
  assert.equal(orders.refusedText(["vender_supplies", "minas"], orderWords()), "El plan no " +
    "cambia: la cifra de minas ha de ser un n\u00famero entero de 0 a 32.767; la cifra de " +
    "supplies a vender ha de ser un n\u00famero entero de 0 a 2.147.483.647.");
});

test("a count this turn cannot build in full says why", () => {
  const row = { factorias: 180, factorias_max: 177, minas: 220, minas_max: 300, defensas: 60,
    defensas_max: 63 };
  const asked = (factorias, minas, defensas, buildOut = 0) =>
    ({ factorias, minas, defensas, construir_todo: buildOut });
  const built = (factorias, minas, defensas) => outcome(factorias, minas, defensas, 0, 0, 12, 0);
  const cases = [
    [asked(5, 0, 0), built(0, 0, 0), "Este turno solo se construyen 0 de 5 factor\u00edas: " +
      "tiene 180 y el m\u00e1ximo es 177."],
    [asked(0, 40, 1), built(0, 12, 1), "Este turno solo se construyen 12 de 40 minas: faltan " +
      "MCs o supplies."],
    [asked(0, 0, 5), built(0, 0, 3), "Este turno solo se construyen 3 de 5 defensas: tiene 60 " +
      "y el m\u00e1ximo es 63."],
    [asked(1, 2, 0), built(0, 1, 0), "Este turno solo se construyen 0 de 1 factor\u00eda: " +
      "tiene 180 y el m\u00e1ximo es 177; 1 de 2 minas: faltan MCs o supplies."],
    [asked(0, 40, 0), built(0, 40, 0), ""],
    [asked(5, 0, 0, 1), built(0, 0, 0), ""],
  ];
  for (const [given, done, expected] of cases)
    assert.equal(orders.shortBuilds(given, done, row), expected);
  assert.equal(orders.shortBuilds(asked(5, 0, 0), null, row), "");
});

test("the build-out's label gives each target with its setting", () => {
  assert.equal(buildOutLabel({ MAXFAC: 12000, MAXMIN: 250, MAXDEF: 40 }), "Construir todo " +
    "(cada estructura hasta su m\u00e1ximo, sin pasar de 12.000 factor\u00edas (MAXFAC), 250 " +
    "minas (MAXMIN) ni 40 defensas (MAXDEF))");
});

test("the difference at the horizon is said in words", () => {
  const base = { turno: 56, mc: 1000, colonos: 50, nativos: null, colonos_felicidad: 40,
    nativos_felicidad: null };
  const plan = { ...base, mc: 13500, colonos: 48, colonos_felicidad: 100 };
  assert.equal(horizonDifference(base, plan), "En el turno 56, frente a dejarlo como " +
    "est\u00e1: +12.500 MCs, -2 clanes de colonos, felicidad de los colonos +60.");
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
