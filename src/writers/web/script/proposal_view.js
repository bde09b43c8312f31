// «Proponer» in each planet's planner and «Proponer a todos» in the
// empire's, beside the limits' controls: a planet's proposal becomes its
// plan, then a plan like any other. The run's proposal, as it embeds it,
// under the run's limits; under limits the player changed, the module
// searches it again.
"use strict";

const { makeElement, makeButton } = require("./dom.js");
const { byName } = require("./planner_module.js");
const { proposalValues } = require("./orders.js");
const { setFormValues } = require("./controls.js");
const { hasPlan, keepPlans, keptLimits } = require("./storage.js");
const { buildPlanner, recomputePlanet } = require("./planner_view.js");
const { planEach, askFirst, plansOfTheirOwn } = require("./empire_view.js");
const { heldOf, embeddedHeld, proposalSentence } = require("./proposal.js");
const { runLimits, limitsFromKept, sameLimits, makeLimitControls } = require("./limits.js");

// The orders whose rows depend on the limits.
const LIMITED_ORDERS = ["colonos_suelo", "nativos_suelo", "respetar_limites"];

// The run's limits, or those the player changed on an earlier visit; before
// the plans come back, since some plans' rows depend on them.
function startProposals(page) {
  page.runLimits = runLimits(page.planner.settings);
  setLimits(page, limitsFromKept(keptLimits(page), page.runLimits));
}

function setLimits(page, limits) {
  page.limits = limits;
  page.limitsChanged = !sameLimits(limits, page.runLimits);
  page.planner.setSettings(limits);
}

// The planet's proposal under the limits in force: { values, held } (its
// sentence is made once its plan is, from the limits that `held` its builds
// back), or { why } it has none.
function proposalOf(page, planet) {
  const { planner } = page;
  if (!page.limitsChanged) {
    if (!planet.proposal) return { why: "El programa no propone nada para este planeta." };
    const embedded = byName(planet.proposal.ordenes, planner.orderWords);
    return { values: proposalValues(embedded, planner.orderWords),
      held: embeddedHeld(planet.proposal.frena) };
  }
  const found = planner.propose(planet.record);
  if (found.refusal !== undefined || !found.proposal.planeable)
    return { why: "El planificador no puede planear este planeta." };
  return { values: proposalValues(found.orders, planner.orderWords),
    held: heldOf(found.proposal) };
}

// The sentence of a proposal, once it is the plan.
function sentenceOf(page, planet, held) {
  const horizon = planet.plan.length - 1;
  return proposalSentence({ orders: planet.orders, plan: planet.plan[horizon],
    base: planet.base[horizon], held, limits: page.limits, megacreditsNow: planet.base[0].mc });
}

function showProposal(page, planet, found) {
  const line = planet.view.proposal;
  line.textContent = found.why || sentenceOf(page, planet, found.held);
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
  const button = makeButton("proponer", "Proponer");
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

function proposeAll(page, view, buttons) {
  buttons.stop.hidden = false;
  buttons.proposeAll.disabled = true;
  const found = new Map();
  buttons.running = planEach(page, view, (planet) => {
    const proposal = proposalOf(page, planet);
    found.set(planet, proposal);
    return proposal.why ? null : proposal.values;
  }, "Proponiendo", () => {
    buttons.stop.hidden = true;
    buttons.proposeAll.disabled = false;
    for (const [planet, proposal] of found) if (planet.view) showProposal(page, planet, proposal);
  });
}

// Plans again, under the new limits, the planets whose orders depend on
// them.
function replanLimited(page, view) {
  planEach(page, view, (planet) =>
    LIMITED_ORDERS.some((name) => planet.orders[name]) ? planet.values : null,
  "Aplicando los l\u00edmites");
}

// The empire's planner's limits, and «proponer a todos» (asking first
// where planets have plans of their own) with «detener».
function buildEmpireProposals(page) {
  const view = page.empire;
  if (!view || view.details.querySelector(".plan-limites")) return;
  const limits = makeLimitControls(page.limits, page.runLimits, (taken) => {
    setLimits(page, taken);
    keepPlans(page);
    replanLimited(page, view);
  });
  const line = makeElement("p", "plan-proponer");
  const buttons = { proposeAll: makeButton("proponer_todos", "Proponer a todos"),
    stop: makeButton("detener", "Detener"), running: null };
  buttons.stop.hidden = true;
  line.append(buttons.proposeAll, buttons.stop);
  view.question.before(limits, line);
  buttons.proposeAll.addEventListener("click", () => {
    const own = Array.from(page.planets.values()).filter(hasPlan).length;
    if (!own) proposeAll(page, view, buttons);
    else askFirst(view, `${plansOfTheirOwn(own)}, que su propuesta cambiar\u00e1.`,
      "Confirmar: proponer a todos", () => proposeAll(page, view, buttons));
  });
  buttons.stop.addEventListener("click", () => buttons.running && buttons.running.stop());
}

module.exports = { startProposals, buildPlanetPlanner, buildEmpireProposals };
