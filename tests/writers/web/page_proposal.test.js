// The page's proposals and new orders: the new controls' orders by the
// module's word names, a proposal's words as the controls' values, its
// sentence, the limits' controls, and the warnings' «aplicar» buttons.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");

const script = (name) => require(path.join(__dirname, "../../../src/writers/web/script", name));
const orders = script("orders.js");
const { heldOf, embeddedHeld, proposalSentence } = script("proposal.js");
const binding = script("planner_module.js");
const { noSample, samplePage, workbookSheet } = require("./sample_page.js");
const { runLimits, limitsOf, limitsFromKept, refusedLimitsText } = script("limits.js");
const { rateToApply, valuesWithRate } = script("apply_rate.js");

// The order words as the module names them, with «crecer hasta» narrowed to
// turns 47 to 56 as the page does.
const flag = (nombre) => ({ nombre, de: 0, a: 1 });
const ORDER_WORDS = [
  flag("colonos_impuesto_dado"), { nombre: "colonos_impuesto", de: 0, a: 100 },
  flag("colonos_estable"), flag("nativos_impuesto_dado"), { nombre: "nativos_impuesto", de: 0, a: 100 },
  flag("nativos_mejor"), { nombre: "factorias", de: 0, a: 32767 },
  { nombre: "minas", de: 0, a: 32767 }, { nombre: "defensas", de: 0, a: 32767 },
  flag("construir_todo"), { nombre: "vender_supplies", de: 0, a: 2147483647 },
  flag("vender_para_construir"), flag("solo_este_turno"), flag("colonos_suelo"),
  { nombre: "colonos_crecer_hasta", de: 47, a: 56 }, flag("nativos_suelo"),
  flag("factorias_todas"), flag("minas_todas"), flag("defensas_todas"), flag("respetar_limites"),
];

test("the new controls give their order words by name", () => {
  const cases = [
    [{ colonos_suelo: true, nativos_suelo: true }, { colonos_suelo: 1, nativos_suelo: 1 }],
    [{ colonos_crecer_hasta: "47", colonos_suelo: true },
      { colonos_crecer_hasta: 47, colonos_suelo: 1 }],
    [{ colonos_crecer_hasta: "56" }, { colonos_crecer_hasta: 56 }],
    [{ colonos_crecer_hasta: "" }, {}],
    [{ minas_todas: true, factorias: "3", respetar_limites: true },
      { factorias: 3, minas_todas: 1, respetar_limites: 1 }],
    [{ factorias_todas: true, defensas_todas: true }, { factorias_todas: 1, defensas_todas: 1 }],
  ];
  for (const [values, expected] of cases) {
    const given = orders.ordersOf(values, ORDER_WORDS);
    assert.deepEqual(given, { orders: expected, refused: [] }, JSON.stringify(values));
  }
});

test("a growth turn outside the forecast after this turn is refused, saying the turns", () => {
  for (const text of ["46", "57", "0", "50.5"]) {
    const given = orders.ordersOf({ colonos_crecer_hasta: text, colonos_suelo: true }, ORDER_WORDS);
    assert.deepEqual(given, { orders: { colonos_suelo: 1 }, refused: ["colonos_crecer_hasta"] },
      text);
  }
  assert.equal(orders.refusedText(["colonos_crecer_hasta"], ORDER_WORDS), "El planeta queda " +
    "sin plan: la cifra de turno hasta el que crecen primero ha de ser un n\u00famero entero " +
    "de 47 a 56.");
});

test("a proposal's words set the controls, and give back the same orders", () => {
  const cases = [
    [{}, {}],
    [{ colonos_suelo: 1, nativos_suelo: 1, minas_todas: 1, respetar_limites: 1 },
      { colonos_suelo: true, nativos_suelo: true, minas_todas: true, respetar_limites: true }],
    [{ colonos_impuesto_dado: 1, colonos_impuesto: 0, nativos_impuesto_dado: 1,
      nativos_impuesto: 35 }, { colonos_impuesto: "0", nativos_impuesto: "35" }],
    [{ colonos_crecer_hasta: 50, colonos_suelo: 1, factorias_todas: 1, vender_para_construir: 1 },
      { colonos_crecer_hasta: "50", colonos_suelo: true, factorias_todas: true,
        vender_para_construir: true }],
  ];
  for (const [byName, expected] of cases) {
    const values = orders.proposalValues(byName, ORDER_WORDS);
    const ticked = Object.fromEntries(Object.entries(values).filter(([, value]) => value !== false));
    assert.deepEqual(ticked, expected, JSON.stringify(byName));
    assert.deepEqual(orders.ordersOf(values, ORDER_WORDS).orders, byName, JSON.stringify(byName));
  }
});

const LIMITS = { FELCOL: 70, FELNAT: 60, RESERVA: 150, VALORMIN: 1 };
const horizon = (changes) => ({ turno: 56, mc: 1000, supplies: 300, colonos_felicidad: 70,
  nativos_felicidad: null, neutronium_superficie: 100, duranium_superficie: 0,
  tritanium_superficie: 0, molybdenum_superficie: 0, ...changes });

test("a proposal's sentence: its orders, its gain at the horizon, what held it", () => {
  const base = horizon({ colonos_felicidad: 40 });
  const cases = [
    [{ orders: { colonos_suelo: 1, nativos_suelo: 1, minas_todas: 1, respetar_limites: 1 },
      plan: horizon({ mc: 2240, supplies: 610, neutronium_superficie: 2200, nativos_felicidad: 60 }),
      held: [{ limite: "FELNAT", estructura: "minas", construidas: 12 }], megacreditsNow: 400 },
    "Propuesta: impuesto de los colonos con suelo 70, de los nativos con suelo 60; minas hasta " +
      "el m\u00e1ximo sin pasar de los l\u00edmites. En el turno 56: +1240 MCs, +310 supplies, " +
      "+2100 kt de minerales, felicidad de los colonos 70, felicidad de los nativos 60. La " +
      "felicidad de los nativos (suelo 60) no deja construir m\u00e1s de 12 minas."],
    [{ orders: { colonos_crecer_hasta: 50, colonos_suelo: 1, construir_todo: 1,
      vender_para_construir: 1 }, plan: horizon({ mc: 40 }),
      held: [{ limite: "RESERVA", estructura: "factorias", construidas: 1 }], megacreditsNow: 40 },
    "Propuesta: impuesto de los colonos 0 hasta el turno 50, luego con suelo 70; " +
      "factor\u00edas, minas y defensas hasta el m\u00e1ximo, vendiendo supplies para construir. " +
      "En el turno 56: -960 MCs, 0 supplies, felicidad de los colonos 70. La reserva de 150 MCs " +
      "no deja construir m\u00e1s de 1 factor\u00eda. Tiene 40 MCs, menos que la reserva de 150."],
    [{ orders: { nativos_impuesto_dado: 1, nativos_impuesto: 12, factorias: 20000 },
      plan: horizon({ mc: 13500 }), held: [], megacreditsNow: 150 },
    "Propuesta: impuesto de los nativos del 12 %; 20.000 factor\u00edas por turno. En el turno " +
      "56: +12.500 MCs, 0 supplies, felicidad de los colonos 70."],
    [{ orders: { colonos_crecer_hasta: 50, minas_todas: 1, factorias: 3 }, plan: horizon({}),
      held: [], megacreditsNow: 150 },
    "Propuesta: impuesto de los colonos 0 hasta el turno 50, luego el de ahora; minas hasta el " +
      "m\u00e1ximo, 3 factor\u00edas por turno. En el turno 56: 0 MCs, 0 supplies, felicidad de " +
      "los colonos 70."],
    [{ orders: {}, plan: base, held: [], megacreditsNow: 150 }, "Propuesta: dejarlo como " +
      "est\u00e1; ning\u00fan plan probado da m\u00e1s sin pasar de los l\u00edmites."],
  ];
  for (const [proposal, expected] of cases)
    assert.equal(proposalSentence({ ...proposal, base, limits: LIMITS }), expected);
});

test("the limits that held a proposal back come from its words or the page's, in their keys' order",
  () => {
    const none = { planeable: 1, frena_felcol: 0, frena_felcol_estructura: 0,
      frena_felcol_construidas: 0, frena_felnat: 0, frena_felnat_estructura: 0,
      frena_felnat_construidas: 0, frena_reserva: 0, frena_reserva_estructura: 0,
      frena_reserva_construidas: 0 };
    assert.deepEqual(heldOf(none), []);
    assert.deepEqual(heldOf({ ...none, frena_reserva: 1, frena_reserva_estructura: 0,
      frena_reserva_construidas: 3, frena_felcol: 1, frena_felcol_estructura: 1,
      frena_felcol_construidas: 40 }), [
      { limite: "FELCOL", estructura: "minas", construidas: 40 },
      { limite: "RESERVA", estructura: "factorias", construidas: 3 }]);
    assert.deepEqual(embeddedHeld([[0, 1, 40], [2, 0, 3]]), heldOf({ ...none, frena_reserva: 1,
      frena_reserva_construidas: 3, frena_felcol: 1, frena_felcol_estructura: 1,
      frena_felcol_construidas: 40 }));
    assert.deepEqual(embeddedHeld(undefined), []);
  });

const SENTENCE_FIGURES = ["turno", "mc", "supplies", "neutronium_superficie",
  "duranium_superficie", "tritanium_superficie", "molybdenum_superficie", "colonos_felicidad",
  "nativos_felicidad"];

// As «proponer» makes it: the embedded words as the controls' values, their
// orders planned, the sentence from the horizon's rows.
function pageSentence(planner, planet) {
  const embedded = binding.byName(planet.propuesta.ordenes, planner.orderWords);
  const given = orders.ordersOf(orders.proposalValues(embedded, planner.orderWords),
    planner.orderWords);
  const record = binding.base64Bytes(planet.registro);
  const plan = planner.figures(record, given.orders, SENTENCE_FIGURES).figures;
  const base = planner.figures(record, {}, SENTENCE_FIGURES).figures;
  return proposalSentence({ orders: given.orders, plan: plan[plan.length - 1], base: base[base.length - 1],
    held: embeddedHeld(planet.propuesta.frena), limits: runLimits(planner.settings),
    megacreditsNow: base[0].mc });
}

test("the page says each run's proposal of the sample game as the workbook's «Órdenes» does",
  { skip: noSample }, async () => {
    const { data, planets, module } = samplePage();
    const planner = await binding.compilePlanner(binding.base64Bytes(module), data);
    const said = new Map(workbookSheet("\u00d3rdenes").map((row) =>
      [row.planeta, row.propuesta]));
    const proposed = planets.filter((planet) => planet.propuesta);
    assert.ok(proposed.length > 10 && proposed.some((planet) => planet.propuesta.frena));
    for (const planet of proposed)
      assert.equal(pageSentence(planner, planet), said.get(planet.id), `planet ${planet.id}`);
  });

test("the limits come from the run's settings, and a refused one changes none", () => {
  const run = runLimits({ FELCOL: 80, FELNAT: 70, RESERVA: 0, VALORMIN: 2, MAXFAC: 9 });
  assert.deepEqual(run, { FELCOL: 80, FELNAT: 70, RESERVA: 0, VALORMIN: 2 });
  assert.deepEqual(limitsOf({ felicidad_colonos_min: "65", reserva: "2147483647",
    felicidad_nativos_min: "" }, run),
  { limits: { FELCOL: 65, FELNAT: 70, RESERVA: 2147483647, VALORMIN: 2 }, refused: [] });
  const cases = [["felicidad_colonos_min", "101"], ["felicidad_nativos_min", "-1"],
    ["reserva", "2147483648"], ["valor_mineral", "1001"], ["valor_mineral", "1.5"]];
  for (const [name, text] of cases)
    assert.deepEqual(limitsOf({ [name]: text, felicidad_colonos_min: name === "felicidad_colonos_min"
      ? text : "60" }, run).refused, [name], `${name}=${text}`);
  // Kept by an earlier visit: each limit in its range, else the run's.
  assert.deepEqual(limitsFromKept({ FELCOL: 60, FELNAT: 101, RESERVA: "5", VALORMIN: 0 }, run),
    { FELCOL: 60, FELNAT: 70, RESERVA: 0, VALORMIN: 0 });
  for (const kept of [undefined, null, 7, []]) assert.deepEqual(limitsFromKept(kept, run), run);
  assert.equal(refusedLimitsText(["valor_mineral"]), "Los l\u00edmites no cambian: VALORMIN ha " +
    "de ser un n\u00famero entero de 0 a 1000.");
});

test("«aplicar» takes its warning's rate to the kind's tax control, and clears that race's " +
  "other tax orders", () => {
  const cases = [
    ["colonos-sin-crecer", "9", { control: "colonos_impuesto", rate: 9 }],
    ["impuesto-colonos", "0", { control: "colonos_impuesto", rate: 0 }],
    ["colonos-parados", "5", { control: "colonos_impuesto", rate: 5 }],
    ["impuesto-nativos", "100", { control: "nativos_impuesto", rate: 100 }],
    ["impuesto-nativos", "101", null],
    ["impuesto-nativos", "-1", null],
    ["impuesto-nativos", "", null],
    ["estructuras", "5", null],
    ["constructor", "1", null],
  ];
  for (const [kind, rate, expected] of cases)
    assert.deepEqual(rateToApply(kind, rate), expected, `${kind} ${rate}`);
  const values = { colonos_impuesto: "", colonos_estable: true, colonos_suelo: true,
    colonos_crecer_hasta: "50", nativos_mejor: true, nativos_suelo: true, minas: "3" };
  assert.deepEqual(valuesWithRate(values, rateToApply("impuesto-colonos", "9")),
    { colonos_impuesto: "9", nativos_mejor: true, nativos_suelo: true, minas: "3" });
  assert.deepEqual(valuesWithRate(values, rateToApply("impuesto-nativos", "33")),
    { colonos_impuesto: "", colonos_estable: true, colonos_suelo: true,
      colonos_crecer_hasta: "50", nativos_impuesto: "33", minas: "3" });
});
