// «Proponer» in each planet's planner and «Proponer a todos» in the
// empire's, beside the limits' controls: a planet's proposal becomes its
// plan, then a plan like any other. The run's proposal, as it embeds it,
// under the run's limits; under limits the player changed, the module
// searches it again.
"use strict";

const { makeElement } = require("./dom.js");
const { setFormValues } = require("./controls.js");
const { isEmptyPlan } = require("./orders.js");
const { buildPlanner, recomputePlanet } = require("./planner_view.js");
const { planAll } = require("./empire_view.js");
const { proposalValues, heldOf, proposalSentence } = require("./proposal.js");
const { runLimits, sameLimits, buildLimitControls } = require("./limits.js");

// The orders whose rows depend on the limits.
const LIMITED_ORDERS = ["colonos_suelo", "nativos_suelo", "respetar_limites"];

function startProposals(page) {
  page.runLimits = runLimits(page.planner.settings);
  setLimits(page, page.limits || page.runLimits);
}

function setLimits(page, limits) {
  page.limits = limits;
  page.limitsChanged = !sameLimits(limits, page.runLimits);
  page.planner.setSettings(limits);
}

// The planet's proposal under the limits in force: { values, sentence }
// (the sentence null until its plan is made), or { why } it has none.
function proposalOf(page, planet) {
  const { planner } = page;
  if (!page.limitsChanged) {
    if (!planet.proposal) return { why: "El programa no propone nada para este planeta." };
    return { values: proposalValues(planet.proposal.ordenes, planner.orderWords),
      sentence: planet.proposal.frase };
  }
  if (!planner.propose)
    return { why: "Este m\u00f3dulo no busca propuestas con otros l\u00edmites." };
  const found = planner.propose(planet.record);
  if (found.refusal !== undefined || !found.proposal.planeable)
    return { why: "El planificador no puede planear este planeta." };
  return { values: proposalValues(found.orders, planner.orderWords), sentence: null,
    held: heldOf(found.proposal) };
}

// The sentence of a proposal the page searched, once it is the plan.
function searchedSentence(page, planet, held) {
  const horizon = planet.plan.length - 1;
  return proposalSentence({ orders: planet.orders, plan: planet.plan[horizon],
    base: planet.base[horizon], held, limits: page.limits, megacreditsNow: planet.base[0].mc });
}

function showProposal(page, planet, found) {
  const line = planet.view.proposal;
  line.textContent = found.why || found.sentence || searchedSentence(page, planet, found.held);
  line.hidden = false;
}

function propose(page, planet) {
  const found = proposalOf(page, planet);
  if (!found.why) {
    setFormValues(planet.view.form, found.values);
    recomputePlanet(page, planet, planet.view.form);
  }
  showProposal(page, planet, found);
}

// A planet's planner with its «proponer» and the proposal's sentence,
// which the player's next change takes away.
function buildPlanetPlanner(page, details) {
  buildPlanner(page, details);
  const planet = page.planets.get(details.getAttribute("data-planificador"));
  if (!planet || !planet.view || planet.view.proposal) return;
  const { form } = planet.view;
  const button = makeElement("button", null, "Proponer");
  Object.assign(button, { type: "button", name: "proponer" });
  form.elements.namedItem("restablecer").before(button);
  const line = makeElement("p", "plan-propuesta");
  line.hidden = true;
  line.setAttribute("aria-live", "polite");
  form.after(line);
  planet.view.proposal = line;
  button.addEventListener("click", () => propose(page, planet));
  const changed = () => { line.hidden = true; };
  form.addEventListener("input", changed);
  form.addEventListener("change", changed);
}

// How many planets have a plan of their own, which «proponer a todos»
// would replace.
function ownPlans(page) {
  return Array.from(page.planets.values()).filter((planet) => !isEmptyPlan(planet.orders)).length;
}

function proposeAll(page, details, view) {
  view.ask.hidden = true;
  view.stop.hidden = false;
  view.proposeAll.disabled = true;
  const found = new Map();
  view.running = planAll(page, details, (planet) => {
    const proposal = proposalOf(page, planet);
    found.set(planet, proposal);
    return proposal.why ? null : proposal.values;
  }, { progress: view.progress, table: view.table, doing: "Proponiendo", onEnd() {
    view.stop.hidden = true;
    view.proposeAll.disabled = false;
    for (const [planet, proposal] of found) if (planet.view) showProposal(page, planet, proposal);
  } });
}

// Plans again, under the new limits, the planets whose orders depend on
// them.
function replanLimited(page, details, view) {
  planAll(page, details, (planet) =>
    LIMITED_ORDERS.some((name) => planet.orders[name]) ? planet.values : null,
  { progress: view.progress, table: view.table, doing: "Aplicando los l\u00edmites" });
}

// The empire's planner's limits, «proponer a todos», its question first
// where planets have plans of their own, and «detener».
function buildEmpireProposals(page, details) {
  const box = details.querySelector(".plan");
  if (!box || box.querySelector(".plan-limites")) return;
  const view = { progress: box.querySelector(".plan-progreso"),
    table: box.querySelector(".plan-tabla") };
  const limits = buildLimitControls(document.createDocumentFragment(), page.limits,
    page.runLimits, (taken) => {
      setLimits(page, taken);
      replanLimited(page, details, view);
    });
  const buttons = makeElement("p", "plan-proponer");
  view.proposeAll = buttons.appendChild(makeElement("button", null, "Proponer a todos"));
  view.stop = buttons.appendChild(makeElement("button", null, "Detener"));
  Object.assign(view.proposeAll, { type: "button", name: "proponer_todos" });
  Object.assign(view.stop, { type: "button", name: "detener", hidden: true });
  view.ask = makeElement("p", "plan-confirmar");
  view.ask.hidden = true;
  const question = view.ask.appendChild(makeElement("span"));
  const confirm = view.ask.appendChild(makeElement("button", null, "Confirmar"));
  Object.assign(confirm, { type: "button", name: "confirmar" });
  view.progress.before(limits, buttons, view.ask);
  view.proposeAll.addEventListener("click", () => {
    const own = ownPlans(page);
    if (!own) {
      proposeAll(page, details, view);
      return;
    }
    question.textContent = `${own === 1 ? "Un planeta tiene" : `${own} planetas tienen`} un ` +
      "plan propio, que su propuesta cambiar\u00e1. ";
    view.ask.hidden = false;
  });
  confirm.addEventListener("click", () => proposeAll(page, details, view));
  view.stop.addEventListener("click", () => view.running && view.running.stop());
}

module.exports = { startProposals, buildPlanetPlanner, buildEmpireProposals };
