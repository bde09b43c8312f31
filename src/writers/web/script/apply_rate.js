// The warnings' «aplicar» buttons: each names a planner's tax control and
// the rate its warning names («colonos_impuesto:9»). Pressed, it sets that
// rate in the planet's planner, clears that race's other tax orders (which
// would win over a rate) and opens the planner.
"use strict";

const { formValues, setFormValues } = require("./controls.js");
const { recomputePlanet } = require("./planner_view.js");
const { buildPlanetPlanner } = require("./proposal_view.js");

const OTHER_TAX_ORDERS = {
  colonos_impuesto: ["colonos_estable", "colonos_suelo", "colonos_crecer_hasta"],
  nativos_impuesto: ["nativos_mejor", "nativos_suelo"],
};

// { control, rate } of a button's data-aplicar; null for anything else.
function rateToApply(text) {
  const match = /^([a-z_]+):(\d{1,3})$/.exec(text || "");
  if (!match || !Object.hasOwn(OTHER_TAX_ORDERS, match[1]) || Number(match[2]) > 100) return null;
  return { control: match[1], rate: Number(match[2]) };
}

// The controls' values with the rate set and its race's other tax orders cleared.
function valuesWithRate(values, { control, rate }) {
  const given = { ...values, [control]: String(rate) };
  for (const name of OTHER_TAX_ORDERS[control]) delete given[name];
  return given;
}

function applyRate(page, details, target) {
  details.open = true;
  buildPlanetPlanner(page, details);
  const planet = page.planets.get(details.getAttribute("data-planificador"));
  if (planet && planet.view) {
    const { form } = planet.view;
    setFormValues(form, valuesWithRate(formValues(form), target));
    recomputePlanet(page, planet, form);
  }
  details.scrollIntoView({ block: "start" });
}

// Shown once the planners can be used: without them a button does nothing.
function startRateButtons(page) {
  for (const button of document.querySelectorAll("#avisos button[data-aplicar]")) {
    const target = rateToApply(button.getAttribute("data-aplicar"));
    const id = button.closest("[data-planeta]").getAttribute("data-planeta");
    const details = document.querySelector(`details[data-planificador="${id}"]`);
    if (!target || !details) continue;
    button.hidden = false;
    button.addEventListener("click", () => applyRate(page, details, target));
  }
}

module.exports = { rateToApply, valuesWithRate, startRateButtons };
