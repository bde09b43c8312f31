// The player's limits in the empire's planner: the run's FELCOL, FELNAT,
// RESERVA and VALORMIN, which a change in the page replaces for every
// planner's rules (the settings words the module gets) and for the
// proposals made from then on.
"use strict";

const { spanishFigure } = require("./figures.js");
const { makeElement } = require("./dom.js");
const { wholeInRange } = require("./orders.js");
const { appendRefusalLine, formValues, markRefused } = require("./controls.js");

// Each limit: its control, its settings key and its range.
const LIMITS = [
  { name: "felicidad_colonos_min", key: "FELCOL", low: 0, high: 100,
    label: "Felicidad m\u00ednima de los colonos (FELCOL)" },
  { name: "felicidad_nativos_min", key: "FELNAT", low: 0, high: 100,
    label: "Felicidad m\u00ednima de los nativos (FELNAT)" },
  { name: "reserva", key: "RESERVA", low: 0, high: 2147483647,
    label: "Reserva de MCs en cada planeta (RESERVA)" },
  { name: "valor_mineral", key: "VALORMIN", low: 0, high: 1000,
    label: "MCs que vale un kt de mineral en superficie (VALORMIN)" },
];

// The run's limits by key, from its settings by name.
function runLimits(settings) {
  return Object.fromEntries(LIMITS.map(({ key }) => [key, settings[key]]));
}

// { limits, refused }: the controls' texts by name as limits by key; an
// empty control keeps the run's value, a refused one too.
function limitsOf(values, run) {
  const limits = { ...run };
  const refused = [];
  for (const limit of LIMITS) {
    const value = wholeInRange(values[limit.name], limit.low, limit.high);
    if (value === undefined) refused.push(limit.name);
    else if (value !== null) limits[limit.key] = value;
  }
  return { limits, refused };
}

// The limits kept by an earlier visit, each a whole number in its range,
// else the run's.
function limitsFromKept(kept, run) {
  const limits = { ...run };
  for (const { key, low, high } of LIMITS) {
    const value = kept && typeof kept === "object" ? kept[key] : undefined;
    if (Number.isInteger(value) && value >= low && value <= high) limits[key] = value;
  }
  return limits;
}

function refusedLimitsText(refused) {
  const parts = LIMITS.filter((limit) => refused.includes(limit.name)).map((limit) =>
    `${limit.key} ha de ser un n\u00famero entero de ${spanishFigure(limit.low)} a ${
      spanishFigure(limit.high)}`);
  return parts.length ? `Los l\u00edmites no cambian: ${parts.join("; ")}.` : "";
}

function sameLimits(a, b) {
  return LIMITS.every((limit) => a[limit.key] === b[limit.key]);
}

// The limits' controls, each with the value in force (`inForce`, by key;
// an emptied control is the run's, `run`); `onChange(limits)` once every
// value is taken.
function makeLimitControls(inForce, run, onChange) {
  const form = makeElement("form", "plan-controles plan-limites");
  form.addEventListener("submit", (event) => event.preventDefault());
  const fieldset = form.appendChild(makeElement("fieldset"));
  fieldset.appendChild(makeElement("legend", null, "L\u00edmites de las propuestas"));
  for (const limit of LIMITS) {
    const label = fieldset.appendChild(makeElement("label", "number"));
    const input = makeElement("input");
    Object.assign(input, { type: "number", name: limit.name, min: limit.low, max: limit.high,
      step: 1, inputMode: "numeric", value: String(inForce[limit.key]),
      placeholder: `${spanishFigure(run[limit.key])} (ajustes)` });
    label.append(limit.label, input);
  }
  appendRefusalLine(form);
  form.addEventListener("input", () => {
    const { limits: taken, refused } = limitsOf(formValues(form), run);
    markRefused(form, refused, refusedLimitsText(refused));
    if (!refused.length) onChange(taken);
  });
  return form;
}

module.exports = { runLimits, limitsOf, limitsFromKept, refusedLimitsText, sameLimits,
  makeLimitControls };
