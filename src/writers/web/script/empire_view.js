// The empire's planner: the empire's sums turn by turn under each planet's
// plan as the player left it, and the same orders given to every own planet
// when asked (and confirmed, where that would change plans of their own).
// Both compute without freezing the page.
"use strict";

const { spanishFigure, signedFigure } = require("./figures.js");
const { makeElement, makeButton, readJson, tableOf } = require("./dom.js");
const { ordersOf, showOrders } = require("./orders.js");
const { buildControls, checkOrders, setFormValues } = require("./controls.js");
const { COLUMN_LABELS, EMPIRE_COLUMNS, ensureBase, planPlanet } = require("./plans.js");
const { showPlan } = require("./planner_view.js");
const { hasPlan } = require("./storage.js");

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

// The empire's values as one planet takes them: the natives' orders only
// where it has natives.
function planetValues(values, hasNatives) {
  if (hasNatives) return values;
  return Object.assign({}, values, { nativos_impuesto: "", nativos_mejor: false,
    nativos_suelo: false });
}

// How many planets have a plan of their own that the empire's values would
// change: `planets` { orders, hasNatives }, the orders each has now.
function plansThatWouldChange(planets, values, orderWords) {
  const same = (a, b) => JSON.stringify(Object.entries(a).sort()) ===
    JSON.stringify(Object.entries(b).sort());
  return planets.filter((planet) => hasPlan(planet) &&
    !same(planet.orders, ordersOf(planetValues(values, planet.hasNatives), orderWords).orders))
    .length;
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

// `work` for every own planet, the browser's turn between slices and the
// progress shown (`doing`: what it says); then `done(stopped)`. `stop()` of
// what it returns ends it before the next planet.
function overEveryPlanet(page, progress, work, done, doing = "Calculando") {
  const planets = Array.from(page.planets.values());
  let next = 0, stopped = false;
  const step = () => {
    if (stopped) {
      progress.textContent = `Detenido: ${next} de ${planets.length} planetas`;
      done(true);
      return;
    }
    const until = performance.now() + SLICE_MS;
    while (next < planets.length && performance.now() < until) work(planets[next++]);
    if (next < planets.length) {
      progress.textContent = `${doing}: ${next} de ${planets.length} planetas`;
      handBack(step);
      return;
    }
    done(false);
  };
  step();
  return { stop() { stopped = true; } };
}

// The empire's rows turn by turn, { turn, row, base }: `row` the sums under
// the plans, `base` those of the planets left as they are. `planned` the
// planets the planner plans ({ base, plan }), `unplanned` the sums of those
// it cannot, each counted as its forecast.
function empireRows(planned, unplanned, columns) {
  const sums = (rows) => empireSums(planned.map(rows).concat([unplanned]), columns);
  const base = sums((planet) => planet.base);
  return sums((planet) => planet.plan)
    .map((row, index) => ({ turn: row.turno, row, base: base[index] }));
}

// The sums under the plans turn by turn, and at the horizon against the
// empire left as it is.
function showEmpirePlan(page, view) {
  const planned = Array.from(page.planets.values()).filter((planet) => planet.plan);
  const unplanned = readJson(document.getElementById("sin-planificar"), { turnos: [] }).turnos;
  const rows = empireRows(planned, unplanned, EMPIRE_COLUMNS);
  view.table.replaceChildren(tableOf(["turno"].concat(EMPIRE_COLUMNS), COLUMN_LABELS, rows,
    (line, name) => ({ text: spanishFigure(line.row[name]), value: null }), "plan"));
  const last = rows[rows.length - 1];
  const withPlans = planned.filter(hasPlan).length;
  view.progress.textContent = !last ? "Ning\u00fan planeta que planear." :
    `Suma de ${spanishFigure(planned.length)} planetas, ${spanishFigure(withPlans)} con plan. ` +
    `En el turno ${last.turn}: ${signedFigure(last.row.mc - last.base.mc)} MCs y ` +
    `${signedFigure(last.row.colonos - last.base.colonos)} clanes de colonos frente a dejarlo ` +
    "todo como est\u00e1.";
}

// Runs go side by side (the limits' replanning, «calcular», «aplicar a
// todos», «proponer a todos»): the sums stand for the plans only once the
// last one in flight has ended, and not when that one was stopped.
function startRun(view) {
  view.details.removeAttribute("data-calculado");
  view.running += 1;
}

function endRun(page, view, stopped) {
  view.running -= 1;
  if (view.running || stopped) return;
  showEmpirePlan(page, view);
  view.details.setAttribute("data-calculado", "1");
}

// `calcular`: every planet's plan as the player left it, summed; no plan
// changes.
function sumPlans(page, view) {
  startRun(view);
  overEveryPlanet(page, view.progress, (planet) => ensureBase(page.planner, planet),
    (stopped) => endRun(page, view, stopped));
}

// Every own planet given `valuesFor(planet)` (null leaves its plan), then
// the sums; `onEnd` once done or stopped, with what it returns to stop it.
function planEach(page, view, valuesFor, doing, onEnd) {
  startRun(view);
  return overEveryPlanet(page, view.progress, (planet) => {
    if (!ensureBase(page.planner, planet)) return;
    const values = valuesFor(planet);
    if (!values || planPlanet(page, planet, values) !== null || !planet.view) return;
    // A proposal's sentence no longer says the plan (proposal_view.js).
    if (planet.view.proposal) planet.view.proposal.hidden = true;
    setFormValues(planet.view.form, values);
    showPlan(page, planet);
  }, (stopped) => {
    showOrders(page);
    endRun(page, view, stopped);
    if (onEnd) onEnd();
  }, doing);
}

// Every own planet given the empire's values, then the sums.
function applyToAll(page, view, values) {
  planEach(page, view, (planet) => planetValues(values, planet.hasNatives));
}

// `aplicar_a_todos`: where planets have plans of their own that it would
// change, it says how many first, and `confirmar` applies.
function askToApply(page, view) {
  const words = page.planner.orderWords;
  const { values, refused } = checkOrders(view.form, words);
  if (refused.length) return;
  const changed = plansThatWouldChange(Array.from(page.planets.values()), values, words);
  if (!changed) {
    applyToAll(page, view, values);
    return;
  }
  askFirst(view, `${plansOfTheirOwn(changed)} que estas \u00f3rdenes cambiar\u00edan. ` +
    "\u00bfAplicarlas a todos?", "Confirmar: aplicar a todos", () => applyToAll(page, view, values));
}

// Where a change would replace plans of the player's own, its question
// shows, and `confirmar` (its label `what`) runs `pending`.
function askFirst(view, question, what, pending) {
  view.question.textContent = question;
  view.confirm.textContent = what;
  view.question.hidden = view.confirm.hidden = false;
  view.pending = pending;
}

// «Un planeta tiene un plan propio», «12 planetas tienen un plan propio».
function plansOfTheirOwn(count) {
  return count === 1 ? "Un planeta tiene un plan propio"
    : `${spanishFigure(count)} planetas tienen un plan propio`;
}

function hideQuestion(view) {
  view.question.hidden = view.confirm.hidden = true;
  view.pending = null;
}

function buildEmpirePlanner(page, details) {
  if (details.querySelector(".plan")) return;
  const box = makeElement("div", "plan");
  details.appendChild(box);
  box.appendChild(makeElement("p", "nota", "\u00abCalcular\u00bb suma el imperio con el plan " +
    "de cada planeta tal como lo dej\u00f3 (sin plan, como est\u00e1). \u00abAplicar a todos\u00bb " +
    "da a cada planeta propio estas \u00f3rdenes (los impuestos de los nativos, donde los hay)."));
  const words = page.planner.orderWords;
  const view = { details, pending: null, running: 0 };
  view.form = buildControls(box, page.planner, true, {}, (changed) => {
    hideQuestion(view);
    checkOrders(changed, words);
  });
  const run = makeButton("calcular", "Calcular");
  const apply = makeButton("aplicar_a_todos", "Aplicar a todos");
  view.form.elements.namedItem("restablecer").after(run, apply);
  view.question = box.appendChild(makeElement("p", "plan-pregunta"));
  view.question.setAttribute("aria-live", "polite");
  view.confirm = box.appendChild(makeButton("confirmar", "Confirmar: aplicar a todos"));
  hideQuestion(view);
  view.progress = box.appendChild(makeElement("p", "plan-progreso"));
  view.progress.setAttribute("aria-live", "polite");
  view.table = box.appendChild(makeElement("div", "plan-tabla"));
  run.addEventListener("click", () => sumPlans(page, view));
  apply.addEventListener("click", () => askToApply(page, view));
  view.confirm.addEventListener("click", () => {
    const pending = view.pending;
    hideQuestion(view);
    if (pending) pending();
  });
  page.empire = view;
}

// A planet's plan changed: the empire's sums no longer stand for the plans.
function empireOutdated(page) {
  if (page.empire) page.empire.details.removeAttribute("data-calculado");
}

module.exports = { empireSums, empireRows, plansThatWouldChange, planEach, askFirst,
  plansOfTheirOwn, buildEmpirePlanner, empireOutdated };
