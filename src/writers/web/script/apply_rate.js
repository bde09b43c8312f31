// The warnings' «aplicar» buttons: a warning that names a rate to try
// carries it (`data-tasa`), and its kind names the tax control it is for.
// Its button («colonos_impuesto:9» in its data-aplicar), pressed, sets that
// rate in the planet's planner, clears that race's other tax orders (which
// would win over a rate) and opens the planner.
"use strict";

const { makeButton } = require("./dom.js");
const { formValues, setFormValues } = require("./controls.js");
const { recomputePlanet } = require("./planner_view.js");
const { buildPlanetPlanner } = require("./proposal_view.js");

const OTHER_TAX_ORDERS = {
  colonos_impuesto: ["colonos_estable", "colonos_suelo", "colonos_crecer_hasta"],
  nativos_impuesto: ["nativos_mejor", "nativos_suelo"],
};

// The tax control of each kind of warning that names a rate.
const CONTROL_OF_KIND = {
  "colonos-sin-crecer": "colonos_impuesto",
  "impuesto-colonos": "colonos_impuesto",
  "colonos-parados": "colonos_impuesto",
  "impuesto-nativos": "nativos_impuesto",
};

// { control, rate } of a warning's kind and rate; null for any other.
function rateToApply(kind, text) {
  const rate = /^\d{1,3}$/.test(text || "") ? Number(text) : NaN;
  if (!Object.hasOwn(CONTROL_OF_KIND, kind) || !(rate <= 100)) return null;
  return { control: CONTROL_OF_KIND[kind], rate };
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

// Made once the planners can be used: without them a button does nothing.
// It stands after the warning's sentence, before its link to the planner.
function startRateButtons(page) {
  for (const warning of document.querySelectorAll("#avisos li[data-tasa]")) {
    const target = rateToApply(warning.getAttribute("data-aviso"),
      warning.getAttribute("data-tasa"));
    const id = warning.getAttribute("data-planeta");
    const details = document.querySelector(`details[data-planificador="${id}"]`);
    if (!target || !details) continue;
    const button = makeButton("aplicar", `Aplicar el ${target.rate} %`);
    button.setAttribute("data-aplicar", `${target.control}:${target.rate}`);
    button.addEventListener("click", () => applyRate(page, details, target));
    const link = warning.querySelector('a[href^="#plan-"]');
    if (link) link.before(button, " ");
    else warning.append(" ", button);
  }
}

module.exports = { rateToApply, valuesWithRate, startRateButtons };
