// Each own planet's plan: its rows with no orders, computed when first
// needed, and its rows and this turn's orders under the player's values.
// A planet's state: { id, name, temperature, record, values, orders, view,
// base, plan, cells, outcome, changesNothingNow, refusal, hasNatives,
// proposal }.
"use strict";

const { base64Bytes, rowFigures } = require("./planner_module.js");
const { ordersOf, isEmptyPlan, orderAttributes } = require("./orders.js");

// Each figure column's heading in the planners' tables and chart.
const COLUMN_LABELS = {
  turno: "Turno",
  colonos: "Colonos",
  colonos_felicidad: "Fel. colonos",
  colonos_impuesto: "% Imp. colonos",
  colonos_mc: "MCs colonos",
  nativos: "Nativos",
  nativos_felicidad: "Fel. nativos",
  nativos_impuesto: "% Imp. nativos",
  nativos_mc: "MCs nativos",
  mc: "MCs",
  supplies: "Supplies",
  minas: "Minas",
  factorias: "Factor\u00edas",
  defensas: "Defensas",
  neutronium_superficie: "Neutronium",
  duranium_superficie: "Duranium",
  tritanium_superficie: "Tritanium",
  molybdenum_superficie: "Molybdenum",
};
const MINERAL_COLUMNS = ["neutronium_superficie", "duranium_superficie", "tritanium_superficie",
  "molybdenum_superficie"];
const PLAN_COLUMNS = ["turno", "colonos", "colonos_felicidad", "colonos_impuesto", "colonos_mc",
  "nativos", "nativos_felicidad", "nativos_impuesto", "nativos_mc", "mc", "supplies", "minas",
  "factorias", "defensas", ...MINERAL_COLUMNS];
const EMPIRE_COLUMNS = ["colonos", "nativos", "mc", "supplies", "colonos_mc", "nativos_mc",
  "minas", "factorias", "defensas", ...MINERAL_COLUMNS];
// The figures a plan keeps: its table's (the empire's sums and the
// differences at the horizon among them) and each structure's most, which
// this turn's shortfalls name.
const FIGURE_NAMES = PLAN_COLUMNS.concat(["factorias_max", "minas_max", "defensas_max"]);

// Each own planet's state from the page's planets ({ id, nombre,
// temperatura, registro, propuesta }, the record in base64, on own planets
// only; the run's proposal where it made one).
function readPlanets(page, planets) {
  for (const planet of planets) {
    if (!planet.registro) continue;
    page.planets.set(planet.id, { id: planet.id, name: planet.nombre,
      temperature: planet.temperatura, record: base64Bytes(planet.registro), values: {},
      orders: {}, view: null, proposal: planet.propuesta || null });
  }
}

// The planet's rows with no orders; false when the module refuses it.
function ensureBase(planner, planet) {
  if (planet.base || planet.refusal !== undefined) return planet.refusal === undefined;
  const planned = planner.figures(planet.record, {}, FIGURE_NAMES);
  if (planned.refusal !== undefined) {
    planet.refusal = planned.refusal;
    return false;
  }
  planet.base = planned.figures;
  planet.plan = planet.base;
  planet.hasNatives = planet.base[0].nativos !== null;
  return true;
}

function planetTaxesNow(planet) {
  const row = planet.base[0];
  return {
    colonistTax: row.colonos ? row.colonos_impuesto : null,
    nativeTax: row.nativos !== null ? row.nativos_impuesto : null,
  };
}

// Plans one planet with its values: its rows and what this turn changes.
// While a value is refused the planet has no plan: no value the player did
// not give becomes an order. Null, or the module's refusal of the orders
// (the planet keeps its last plan).
function planPlanet(page, planet, values) {
  const { planner } = page;
  const given = ordersOf(values, planner.orderWords);
  const orders = given.refused.length ? {} : given.orders;
  // The cells only for a planner on show; the sums need the figures alone.
  const planned = planet.view
    ? planner.rows(planet.record, orders)
    : planner.figures(planet.record, orders, FIGURE_NAMES);
  if (planned.refusal !== undefined) return planned.refusal;
  planet.values = values;
  planet.orders = orders;
  planet.cells = planned.rows || null;
  planet.plan = planned.figures ||
    planned.rows.map((cells) => rowFigures(cells, planner.columns, FIGURE_NAMES));
  planet.outcome = isEmptyPlan(orders) ? null : planner.thisTurn(planet.record, orders);
  const changes = planet.outcome && orderAttributes(planet.outcome, planetTaxesNow(planet));
  // A plan that changes nothing in the client at this turn has no line.
  planet.changesNothingNow = Boolean(changes) && Object.keys(changes).length === 0;
  if (changes && !planet.changesNothingNow) page.thisTurnOrders.set(planet.id, changes);
  else page.thisTurnOrders.delete(planet.id);
  if (page.planChanged) page.planChanged(planet);
  return null;
}

module.exports = { COLUMN_LABELS, MINERAL_COLUMNS, PLAN_COLUMNS, EMPIRE_COLUMNS, readPlanets, ensureBase, planetTaxesNow,
  planPlanet };
