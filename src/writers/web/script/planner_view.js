// A planet's planner: its controls, the plan's chart and table beside the
// planet left as it is, and the difference at the horizon in words.
"use strict";

const { spanishFigure, signedFigure } = require("./figures.js");
const { makeElement, svgElement, tableOf } = require("./dom.js");
const { shortOrders, showOrders } = require("./orders.js");
const { buildControls, checkOrders } = require("./controls.js");
const { COLUMN_LABELS, MINERAL_COLUMNS, PLAN_COLUMNS, ensureBase, planetTaxesNow, planPlanet } =
  require("./plans.js");

// The planner chart's panels: the plan's line beside the forecast's.
const PLAN_PANELS = ["colonos", "mc", "colonos_felicidad"];

// A planned cell as the page writes figures: { text, value }, value being
// the spreadsheet's field where the cell shows words (null otherwise).
function plannedFigure(cell, words) {
  if (cell.kind === "integer") return { text: spanishFigure(Number(cell.integer)), value: null };
  return { text: words || "\u2013", value: "" };
}

// The plan against the planet left as it is, at the horizon, in words:
// `base` and `plan` are rows of whole figures by column (null where the
// planet has none); each mineral on the surface only where it differs.
function horizonDifference(base, plan) {
  const parts = [
    `${signedFigure(plan.mc - base.mc)} MCs`,
    `${signedFigure(plan.supplies - base.supplies)} supplies`,
    `${signedFigure(plan.colonos - base.colonos)} clanes de colonos`,
  ];
  if (base.nativos !== null && plan.nativos !== null)
    parts.push(`${signedFigure(plan.nativos - base.nativos)} clanes de nativos`);
  parts.push(
    `felicidad de los colonos ${signedFigure(plan.colonos_felicidad - base.colonos_felicidad)}`,
  );
  if (base.nativos_felicidad !== null && plan.nativos_felicidad !== null)
    parts.push(
      `de los nativos ${signedFigure(plan.nativos_felicidad - base.nativos_felicidad)}`,
    );
  for (const column of MINERAL_COLUMNS) {
    const mineral = column.replace("_superficie", "");
    const more = plan[column] - base[column];
    if (more) parts.push(`${mineral} ${signedFigure(more)} kt`);
  }
  return `En el turno ${plan.turno}, frente a dejarlo como est\u00e1: ${parts.join(", ")}.`;
}

function plannedTable(planner, rows) {
  const names = planner.columns;
  const shown = rows.map((cells) => ({ turn: Number(cells[names.indexOf("turno")].integer), cells }));
  return tableOf(PLAN_COLUMNS, COLUMN_LABELS, shown, (row, name) => {
    const words = name === "nativos" ? "sin nativos" : null;
    return plannedFigure(row.cells[names.indexOf(name)], words);
  }, "plan");
}

// Three panels, each on the scale of both lines: the forecast dashed, the
// plan solid.
function planChart(base, plan) {
  const width = 640, left = 170, plot = 460, panel = 56, height = 40;
  const svg = svgElement("svg", { class: "graf plan-graf", viewBox: `0 0 ${width} ${
    PLAN_PANELS.length * panel + 4}`, role: "img" });
  svg.appendChild(svgElement("title", {})).textContent = "El plan frente a la previsi\u00f3n";
  const first = base[0].turno, last = base[base.length - 1].turno;
  const x = (turn) => (last > first ? ((turn - first) * plot) / (last - first) : plot / 2);
  PLAN_PANELS.forEach((column, index) => {
    const values = base.concat(plan).map((row) => row[column]).filter((v) => v !== null);
    const low = Math.min(...values), high = Math.max(...values);
    const y = (value) => index * panel + 8 + height -
      (high > low ? ((value - low) * height) / (high - low) : height / 2);
    svg.appendChild(svgElement("text", { x: 0, y: index * panel + 30, class: "et" }))
      .textContent = `${COLUMN_LABELS[column]}: ${spanishFigure(low)}` +
        (high > low ? ` a ${spanishFigure(high)}` : "");
    for (const [rows, className] of [[base, "linea-prev"], [plan, "linea-plan"]]) {
      const points = rows.filter((row) => row[column] !== null)
        .map((row) => `${Math.round(left + x(row.turno))},${Math.round(y(row[column]))}`);
      svg.appendChild(svgElement("polyline", { class: className, points: points.join(" ") }));
    }
  });
  return svg;
}

// A refusal of the module (its name) in words.
function refusalText(planet, refusal) {
  if (refusal === "temperatura_fuera")
    return `La temperatura del planeta (${planet.temperature}\u00b0) est\u00e1 fuera de 0 a 100: el planificador no lo planea.`;
  if (refusal === "orden_fuera") return "Una orden est\u00e1 fuera de su rango: el plan no cambia.";
  return `El planificador no puede planear este planeta (${refusal}).`;
}

// What the plan's orders do not do at this turn, in words.
function shortText(planet) {
  const short = shortOrders(planet.orders, planet.outcome, planet.base[0]);
  const nothing = planet.changesNothingNow ? "Este turno no cambia nada en el cliente." : "";
  return [short, nothing].filter(Boolean).join(" ");
}

function showPlan(page, planet) {
  const { planner } = page;
  const view = planet.view;
  if (!view) return;
  const horizon = planet.plan.length - 1;
  view.difference.textContent = horizonDifference(planet.base[horizon], planet.plan[horizon]);
  view.short.textContent = shortText(planet);
  view.short.hidden = !view.short.textContent;
  view.chart.replaceChildren(planChart(planet.base, planet.plan));
  if (!planet.cells) planet.cells = planner.rows(planet.record, planet.orders).rows;
  view.table.replaceChildren(plannedTable(planner, planet.cells));
}

function recomputePlanet(page, planet, form) {
  const { values } = checkOrders(form, page.planner.orderWords);
  const refusal = planPlanet(page, planet, values);
  if (refusal !== null) {
    planet.view.difference.textContent = refusalText(planet, page.planner.refusalName(refusal));
    return;
  }
  showPlan(page, planet);
  showOrders(page);
}

// Each tax control shows the tax the planet has now.
function nowPlaceholders(planet) {
  const now = planetTaxesNow(planet);
  const placeholders = {};
  if (now.colonistTax !== null) placeholders.colonos_impuesto = `${now.colonistTax} (ahora)`;
  if (now.nativeTax !== null) placeholders.nativos_impuesto = `${now.nativeTax} (ahora)`;
  return placeholders;
}

function buildPlanner(page, details) {
  const planet = page.planets.get(details.getAttribute("data-planificador"));
  if (!planet || planet.view) return;
  const box = makeElement("div", "plan");
  details.appendChild(box);
  if (!ensureBase(page.planner, planet)) {
    const why = refusalText(planet, page.planner.refusalName(planet.refusal));
    box.appendChild(makeElement("p", "nota", why));
    return;
  }
  const form = buildControls(box, page.planner, planet.hasNatives, planet.values, (changed) =>
    recomputePlanet(page, planet, changed), nowPlaceholders(planet));
  planet.view = {
    form,
    short: box.appendChild(makeElement("p", "plan-corto")),
    difference: box.appendChild(makeElement("p", "plan-diferencia")),
    chart: box.appendChild(makeElement("div", "plan-grafico")),
    legend: box.appendChild(makeElement("p", "nota", "En el gr\u00e1fico: el plan en l\u00ednea " +
      "continua, el planeta como est\u00e1 en l\u00ednea discontinua.")),
    table: box.appendChild(makeElement("div", "plan-tabla")),
  };
  planet.view.difference.setAttribute("aria-live", "polite");
  planet.view.short.setAttribute("aria-live", "polite");
  showPlan(page, planet);
}

module.exports = { plannedFigure, horizonDifference, showPlan, recomputePlanet, buildPlanner };
