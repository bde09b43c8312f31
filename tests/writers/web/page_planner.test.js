// The page's planner: the controls' orders words, the orders of this turn
// and their text; and, with the module the page embeds, each own planet's
// embedded record and the run's settings give the spreadsheet's forecast
// rows when no order is given.
//   KELDRAN_SAMPLE_PAGE=<folder with KELDRAN1.HTM and KELDRAN1.CSV> node --test
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");

const page = require(path.join(__dirname, "../../../src/writers/web/page.js"));

const NO_ORDERS = new Array(16).fill(0);

function words(changes) {
  const result = NO_ORDERS.slice();
  for (const [word, value] of Object.entries(changes)) result[word] = value;
  return result;
}

test("the controls give the module's orders words", () => {
  const cases = [
    [{}, words({})],
    [{ colonos_impuesto: "" , factorias: "0" }, words({})],
    [{ colonos_impuesto: "9" }, words({ 0: 1, 1: 9 })],
    [{ colonos_impuesto: " 0 " }, words({ 0: 1, 1: 0 })],
    [{ nativos_impuesto: "100", nativos_mejor: true }, words({ 3: 1, 4: 100, 5: 1 })],
    [{ colonos_estable: true }, words({ 2: 1 })],
    [{ factorias: "3", minas: "4", defensas: "32767" }, words({ 6: 3, 7: 4, 8: 32767 })],
    [{ construir_todo: true, minas: "4" }, words({ 7: 4, 9: 1 })],
    [{ vender_supplies: "2147483647", vender_para_construir: true }, words({ 10: 2147483647, 11: 1 })],
    [{ solo_este_turno: true, minas: "1" }, words({ 7: 1, 12: 1 })],
  ];
  for (const [values, expected] of cases) {
    const orders = page.ordersOf(values);
    assert.deepEqual(orders.refused, [], JSON.stringify(values));
    assert.deepEqual(orders.words, expected, JSON.stringify(values));
  }
});

test("a value out of its range or not whole is refused and gives no word", () => {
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
    const orders = page.ordersOf({ [name]: text, solo_este_turno: true });
    assert.deepEqual(orders.refused, [name], `${name}=${text}`);
    assert.deepEqual(orders.words, words({ 12: 1 }), `${name}=${text}`);
  }
});

test("a plan of «solo este turno» alone leaves the planet as it is", () => {
  assert.ok(page.isEmptyPlan(words({})));
  assert.ok(page.isEmptyPlan(words({ 12: 1 })));
  assert.ok(!page.isEmptyPlan(words({ 0: 1, 1: 0 })));
  assert.ok(!page.isEmptyPlan(words({ 9: 1 })));
});

test("the orders of this turn name only what changes", () => {
  const taxes = { colonistTax: 12, nativeTax: 5 };
  const cases = [
    // factories, mines, defences, sold, sold to build, colonists' tax, natives' tax
    [[0, 0, 0, 0, 0, 12, 5], taxes, {}],
    [[0, 0, 0, 0, 0, 9, 5], taxes, { "data-colonos-impuesto": 9 }],
    [[0, 0, 0, 0, 0, 12, 20], taxes, { "data-nativos-impuesto": 20 }],
    [[0, 0, 0, 0, 0, 9, 20], { colonistTax: 12, nativeTax: null }, { "data-colonos-impuesto": 9 }],
    [[2, 3, 0, 10, 4, 12, 5], taxes,
      { "data-factorias": 2, "data-minas": 3, "data-vender": 14 }],
    [[0, 0, 7, 0, 0, 0, 5], taxes, { "data-defensas": 7, "data-colonos-impuesto": 0 }],
  ];
  for (const [outcome, now, expected] of cases)
    assert.deepEqual(page.orderAttributes(outcome.concat(0), now), expected, `${outcome}`);
});

test("the orders copy as plain text, a line per planet", () => {
  const text = page.ordersPlainText(46, [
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
    assert.equal(page.orderText(planet, attributes), `214 Kalaudia: ${expected}`);
});

test("a refused value says what the control takes", () => {
  assert.equal(page.refusedText([]), "");
  assert.equal(page.refusedText(["colonos_impuesto"]), "El plan no cambia: la cifra de " +
    "impuesto de los colonos ha de ser un n\u00famero entero de 0 a 100.");
  assert.equal(page.refusedText(["vender_supplies", "minas"]), "El plan no cambia: la cifra " +
    "de minas ha de ser un n\u00famero entero de 0 a 32.767; la cifra de supplies a vender " +
    "ha de ser un n\u00famero entero de 0 a 2.147.483.647.");
});

test("a count this turn cannot build in full says why", () => {
  const row = { factorias: 180, factorias_max: 177, minas: 220, minas_max: 300, defensas: 60,
    defensas_max: 63 };
  const asked = (factories, mines, defences, buildOut = 0) =>
    words({ 6: factories, 7: mines, 8: defences, 9: buildOut });
  const cases = [
    [asked(5, 0, 0), [0, 0, 0], "Este turno solo se construyen 0 de 5 factor\u00edas: tiene " +
      "180 y el m\u00e1ximo es 177."],
    [asked(0, 40, 1), [0, 12, 1], "Este turno solo se construyen 12 de 40 minas: faltan MCs " +
      "o supplies."],
    [asked(0, 0, 5), [0, 0, 3], "Este turno solo se construyen 3 de 5 defensas: tiene 60 y el " +
      "m\u00e1ximo es 63."],
    [asked(1, 2, 0), [0, 1, 0], "Este turno solo se construyen 0 de 1 factor\u00eda: tiene " +
      "180 y el m\u00e1ximo es 177; 1 de 2 minas: faltan MCs o supplies."],
    [asked(0, 40, 0), [0, 40, 0], ""],
    [asked(5, 0, 0, 1), [0, 0, 0], ""],
  ];
  for (const [orders, built, expected] of cases)
    assert.equal(page.shortBuilds(orders, built.concat([0, 0, 12, 0, 0]), row), expected);
  assert.equal(page.shortBuilds(asked(5, 0, 0), null, row), "");
});

test("the build-out's label gives each target with its setting", () => {
  const settings = [2, 100, 100, 250, 12000, 40, 1, 1, 10, 100, 5, 10, 0];
  assert.equal(page.buildOutLabel(settings), "Construir todo (cada estructura hasta su " +
    "m\u00e1ximo, sin pasar de 12.000 factor\u00edas (MAXFAC), 250 minas (MAXMIN) ni " +
    "40 defensas (MAXDEF))");
});

test("the difference at the horizon is said in words", () => {
  const base = { turno: 56, mc: 1000, colonos: 50, nativos: null, colonos_felicidad: 40,
    nativos_felicidad: null };
  const plan = { ...base, mc: 13500, colonos: 48, colonos_felicidad: 100 };
  assert.equal(page.horizonDifference(base, plan), "En el turno 56, frente a dejarlo como " +
    "est\u00e1: +12.500 MCs, -2 clanes de colonos, felicidad de los colonos +60.");
  const natives = { ...base, nativos: 10, nativos_felicidad: 70 };
  assert.match(page.horizonDifference(natives, { ...natives, nativos: 12 }),
    /\+2 clanes de nativos, felicidad de los colonos 0, de los nativos 0\.$/);
});

test("planned cells show as the page writes figures, words with their field", () => {
  assert.deepEqual(page.plannedFigure({ kind: "integer", integer: 46661n }), { text: "46.661", value: null });
  assert.deepEqual(page.plannedFigure({ kind: "real", real: 1.675 }), { text: "1,68", value: null });
  assert.deepEqual(page.plannedFigure({ kind: "empty" }, "sin nativos"), { text: "sin nativos", value: "" });
});

test("the empire's sums add every planet's turn, a missing figure as none", () => {
  const sums = page.empireSums([
    [{ turno: 46, mc: 10, nativos: null }, { turno: 47, mc: 12, nativos: null }],
    [{ turno: 46, mc: 5, nativos: 3 }, { turno: 47, mc: 6, nativos: 4 }],
  ], ["mc", "nativos"]);
  assert.deepEqual(sums, [{ turno: 46, mc: 15, nativos: 3 }, { turno: 47, mc: 18, nativos: 4 }]);
});

const sampleFolder = process.env.KELDRAN_SAMPLE_PAGE;
const noSample = !sampleFolder && "KELDRAN_SAMPLE_PAGE is not set";

// The sample page's module, what it plans with and its planets' records.
async function samplePlanner() {
  const html = fs.readFileSync(path.join(sampleFolder, "KELDRAN1.HTM"), "utf8");
  const between = (start) => html.slice(html.indexOf(start) + start.length).split("</script>")[0];
  const data = JSON.parse(between('<script type="application/json" id="planificador">'));
  const module = page.base64Bytes(between('id="modulo-planificador">'));
  const { instance } = await WebAssembly.instantiate(module, {});
  const records = [...html.matchAll(/"registro":"([^"]+)"/g)].map((m) => page.base64Bytes(m[1]));
  return { data, records, planner: page.makePlanner(instance.exports, data) };
}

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
      const { words } = page.ordersOf(values);
      for (const record of records) {
        assert.equal(planner.rows(record, words).refusal, undefined, JSON.stringify(values));
        const outcome = planner.thisTurn(record, words);
        assert.equal(outcome.length, 8);
        if (values.colonos_impuesto && !values.colonos_estable) {
          const figures = planner.figures(record, words, ["colonos", "colonos_impuesto"]).figures;
          if (figures[0].colonos) assert.equal(outcome[5], 9);
        }
      }
    }
  });

test("with no orders the page's module gives the spreadsheet's forecast rows",
  { skip: noSample }, async () => {
    const { parseSpreadsheet, rowsByPlanetTurn, cellText } =
      await import(path.join(__dirname, "../../planner/spreadsheet_text.mjs"));
    const { data, records, planner } = await samplePlanner();
    const sheet = parseSpreadsheet(fs.readFileSync(path.join(sampleFolder, "KELDRAN1.CSV"), "utf8"));
    assert.deepEqual(sheet.header, data.columnas);
    const sheetRows = rowsByPlanetTurn(sheet.header, sheet.rows);
    const [planetAt, turnAt] = ["planeta", "turno"].map((name) => data.columnas.indexOf(name));
    assert.ok(records.length > 10, `${records.length} planets`);
    let compared = 0;
    for (const record of records) {
      const planned = planner.rows(record, NO_ORDERS);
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
