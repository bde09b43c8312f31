// The empire's planner: the same orders for every own planet, and the
// empire's sums under them turn by turn, computed without freezing the page.
"use strict";

const { spanishFigure, signedFigure } = require("./figures.js");
const { makeElement, tableOf } = require("./dom.js");
const { ordersOf, showOrders } = require("./orders.js");
const { buildControls, formValues, markRefused, setFormValues } = require("./controls.js");
const { EMPIRE_COLUMNS, ensureBase, planPlanet } = require("./plans.js");
const { showPlan } = require("./planner_view.js");

const SLICE_MS = 12;

// The empire's sums turn by turn: `plans` one array of rows per planet,
// each row an object of whole figures by column (null: none, counted 0).
function empireSums(plans, columns) {
  const sums = [];
  for (const rows of plans) {
    rows.forEach((row, index) => {
      if (!sums[index]) {
        sums[index] = { turno: row.turno };
        for (const column of columns) sums[index][column] = 0;
      }
      for (const column of columns) sums[index][column] += row[column] || 0;
    });
  }
  return sums;
}

// Runs `next` once the browser has had control back: a message, which no
// timer's minimum delay holds back (nested timeouts wait 4 ms each).
// Each message runs the oldest waiting step, so that runs side by side
// (the empire's plan, the limits' replanning) each go on.
const yielding = typeof MessageChannel === "function" ? new MessageChannel() : null;
const waiting = [];
function handBack(next) {
  if (!yielding) {
    setTimeout(next, 0);
    return;
  }
  // Listened to from the first step on: a port listened to keeps Node's tests running.
  if (!yielding.port1.onmessage) yielding.port1.onmessage = () => waiting.shift()();
  waiting.push(next);
  yielding.port2.postMessage(null);
}

// The sums under the plan turn by turn, and at the horizon against the
// empire left as it is.
function showEmpirePlan(planned, table, progress) {
  const columns = EMPIRE_COLUMNS.map(([name]) => name);
  const base = empireSums(planned.map((planet) => planet.base), columns);
  const rows = empireSums(planned.map((planet) => planet.plan), columns)
    .map((row, index) => ({ turn: row.turno, row, base: base[index] }));
  table.replaceChildren(tableOf([["turno", "Turno"]].concat(EMPIRE_COLUMNS), rows,
    (line, name) => ({ text: spanishFigure(line.row[name]), value: null }), "plan"));
  const last = rows[rows.length - 1];
  progress.textContent = !last ? "Ning\u00fan planeta que planear." :
    `Calculado sobre ${spanishFigure(planned.length)} planetas. En el turno ${last.turn}: ` +
    `${signedFigure(last.row.mc - last.base.mc)} MCs y ` +
    `${signedFigure(last.row.colonos - last.base.colonos)} clanes de colonos frente a dejarlo ` +
    "todo como est\u00e1.";
}

// Every own planet given the empire's orders (the natives' only where it
// has natives).
function planEmpire(page, details, form, progress, table) {
  const values = formValues(form);
  const { refused } = ordersOf(values, page.planner.orderWords);
  markRefused(form, refused, page.planner.orderWords);
  if (refused.length) return;
  planAll(page, details, (planet) => planet.hasNatives ? { ...values }
    : { ...values, nativos_impuesto: "", nativos_mejor: false, nativos_suelo: false },
  { progress, table });
}

// Plans every own planet with `valuesFor(planet)` (null leaves its plan),
// planet by planet, the browser's turn between slices, then sums the
// empire; `onEnd` then, stopped or not. `stop()` of what it returns ends it
// before the next planet.
function planAll(page, details, valuesFor, { progress, table, doing = "Calculando", onEnd }) {
  details.removeAttribute("data-calculado");
  const planets = Array.from(page.planets.values());
  let next = 0, stopped = false;
  const planOne = (planet) => {
    if (!ensureBase(page.planner, planet)) return;
    const values = valuesFor(planet);
    if (values && planPlanet(page, planet, values) === null && planet.view) {
      // A proposal's sentence no longer says the plan (proposal_view.js).
      if (planet.view.proposal) planet.view.proposal.hidden = true;
      setFormValues(planet.view.form, values);
      showPlan(page, planet);
    }
  };
  const step = () => {
    if (stopped) {
      progress.textContent = `Detenido: ${next} de ${planets.length} planetas`;
      showOrders(page);
      if (onEnd) onEnd();
      return;
    }
    const until = performance.now() + SLICE_MS;
    do planOne(planets[next++]);
    while (next < planets.length && performance.now() < until);
    if (next < planets.length) {
      progress.textContent = `${doing}: ${next} de ${planets.length} planetas`;
      handBack(step);
      return;
    }
    showEmpirePlan(planets.filter((planet) => planet.plan), table, progress);
    details.setAttribute("data-calculado", "1");
    showOrders(page);
    if (onEnd) onEnd();
  };
  if (planets.length) step();
  else if (onEnd) onEnd();
  return { stop() { stopped = true; } };
}

function buildEmpirePlanner(page, details) {
  if (details.querySelector(".plan")) return;
  const box = makeElement("div", "plan");
  details.appendChild(box);
  box.appendChild(makeElement("p", "nota", "Da a cada planeta propio las mismas \u00f3rdenes " +
    "(los impuestos de los nativos, donde los hay) y suma el imperio bajo ellas."));
  const words = page.planner.orderWords;
  const form = buildControls(box, page.planner, true, {}, (changed) =>
    markRefused(changed, ordersOf(formValues(changed), words).refused, words));
  const run = makeElement("button", null, "Calcular");
  Object.assign(run, { type: "button", name: "calcular" });
  form.elements.namedItem("restablecer").after(run);
  const progress = box.appendChild(makeElement("p", "plan-progreso"));
  progress.setAttribute("aria-live", "polite");
  const table = box.appendChild(makeElement("div", "plan-tabla"));
  run.addEventListener("click", () => planEmpire(page, details, form, progress, table));
}

module.exports = { empireSums, planAll, buildEmpirePlanner };
