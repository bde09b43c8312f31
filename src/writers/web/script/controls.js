// The planner's controls, a planet's and the empire's: built from the
// module's order words, read back as the values the orders are made of.
"use strict";

const { spanishFigure } = require("./figures.js");
const { makeElement } = require("./dom.js");
const { ordersOf, refusedText } = require("./orders.js");

// The build-out's label gives each target with its setting, as this run
// read it: `settings` by name.
function buildOutLabel(settings) {
  const target = (key, what) => `${spanishFigure(settings[key])} ${what} (${key})`;
  return (
    "Construir todo (cada estructura hasta su m\u00e1ximo, sin pasar de " +
    `${target("MAXFAC", "factor\u00edas")}, ${target("MAXMIN", "minas")} ni ` +
    `${target("MAXDEF", "defensas")})`
  );
}

// Each structure's build-out alone, beside its count, with its target.
const STRUCTURE_OUTS = [["factorias", "factorias_todas", "Factor\u00edas", "MAXFAC"],
  ["minas", "minas_todas", "Minas", "MAXMIN"], ["defensas", "defensas_todas", "Defensas", "MAXDEF"]];

// `turns` the first and last turn «crecer hasta» takes.
function plannerControls(hasNatives, settings, turns) {
  const number = (name, label) => ({ name, label, type: "number" });
  const box = (name, label) => ({ name, label, type: "checkbox" });
  const builds = [];
  for (const [count, out, label, target] of STRUCTURE_OUTS)
    builds.push(number(count, `${label} (unidades)`), box(out, `${label} hasta su m\u00e1ximo, ` +
      `sin pasar de ${spanishFigure(settings[target])} (${target})`));
  const groups = [
    ["Colonos", [number("colonos_impuesto", "Impuesto (%)"),
      box("colonos_estable", "Impuesto estable (su felicidad no baja), calculado de nuevo cada " +
        "turno"),
      box("colonos_suelo", "Impuesto con suelo: el m\u00e1s alto con el que su felicidad no " +
        "baja del suelo (FELCOL), calculado de nuevo cada turno"),
      number("colonos_crecer_hasta", `Crecer primero: impuesto 0 hasta el turno (de ${
        turns.first} a ${turns.last}; vac\u00edo: no)`)]],
    ["Construir cada turno", builds.concat([box("construir_todo", buildOutLabel(settings)),
      box("respetar_limites", "Construir sin pasar de los l\u00edmites (suelos de felicidad y " +
        "reserva de MCs)")])],
    ["Vender", [number("vender_supplies", "Supplies a vender por turno"),
      box("vender_para_construir", "Vender supplies para construir")]],
    ["Turnos", [box("solo_este_turno", "Construir y vender solo este turno")]],
  ];
  if (hasNatives)
    groups.splice(1, 0, ["Nativos", [number("nativos_impuesto", "Impuesto (%)"),
      box("nativos_mejor", "Mejor impuesto, calculado de nuevo cada turno"),
      box("nativos_suelo", "Impuesto con suelo: el que m\u00e1s da sin que su felicidad baje " +
        "del suelo (FELNAT), calculado de nuevo cada turno")]]);
  return groups;
}

// A labelled control: its label names its unit; a number's text as given,
// its range its order word's, its placeholder what the planet has now.
function makeControl(control, word, values, placeholders) {
  const label = makeElement("label", control.type);
  const input = makeElement("input");
  input.type = control.type;
  input.name = control.name;
  if (control.type === "number") {
    Object.assign(input, { min: word.de, max: word.a, step: 1, inputMode: "numeric" });
    input.value = values[control.name] || "";
    if (placeholders[control.name]) input.placeholder = placeholders[control.name];
    label.append(control.label, input);
  } else {
    input.checked = Boolean(values[control.name]);
    label.append(input, control.label);
  }
  return label;
}

function buildControls(container, planner, hasNatives, values, onChange, placeholders = {}) {
  const words = new Map(planner.orderWords.map((word) => [word.nombre, word]));
  const form = makeElement("form", "plan-controles");
  form.addEventListener("submit", (event) => event.preventDefault());
  const turns = { first: planner.turn + 1, last: planner.turn + planner.turns };
  for (const [title, controls] of plannerControls(hasNatives, planner.settings, turns)) {
    const fieldset = makeElement("fieldset");
    fieldset.appendChild(makeElement("legend", null, title));
    for (const control of controls)
      fieldset.appendChild(makeControl(control, words.get(control.name), values, placeholders));
    form.appendChild(fieldset);
  }
  const reset = makeElement("button", null, "Restablecer: como est\u00e1");
  Object.assign(reset, { type: "button", name: "restablecer" });
  form.appendChild(reset);
  appendRefusalLine(form);
  const changed = () => {
    showBuildOut(form);
    onChange(form);
  };
  form.addEventListener("input", changed);
  form.addEventListener("change", changed);
  reset.addEventListener("click", () => {
    for (const input of form.elements) {
      if (input.type === "checkbox") input.checked = false;
      else if (input.type === "number") input.value = "";
    }
    changed();
  });
  showBuildOut(form);
  container.appendChild(form);
  return form;
}

// A build-out replaces the counts it covers: while it is ticked they are
// greyed, so that a count typed there is not taken for an order; the whole
// build-out greys each structure's too.
function showBuildOut(form) {
  const control = (name) => form.elements.namedItem(name);
  const all = control("construir_todo").checked;
  for (const [count, out] of STRUCTURE_OUTS) {
    control(out).disabled = all;
    control(count).disabled = all || control(out).checked;
  }
}

// The controls' values; a number the browser cannot read (badInput) is
// refused too. A greyed count is no order.
function formValues(form) {
  const values = {};
  for (const input of form.elements) {
    if (input.type === "checkbox") values[input.name] = input.checked;
    else if (input.type === "number" && !input.disabled)
      values[input.name] = input.validity.badInput ? "x" : input.value;
  }
  return values;
}

// The line that says why a value is refused, empty until one is.
function appendRefusalLine(form) {
  const line = form.appendChild(makeElement("p", "plan-rechazo"));
  line.hidden = true;
  line.setAttribute("aria-live", "polite");
}

// The refused controls (their names) marked, and `sentence` says why.
function markRefused(form, refused, sentence) {
  for (const input of form.elements) {
    if (input.type !== "number") continue;
    if (refused.includes(input.name)) input.setAttribute("aria-invalid", "true");
    else input.removeAttribute("aria-invalid");
  }
  // The outline alone would tell only those who see its colour.
  const line = form.querySelector(".plan-rechazo");
  line.textContent = sentence;
  line.hidden = !line.textContent;
}

// The controls' values, those the orders refuse marked: { values, refused }.
function checkOrders(form, orderWords) {
  const values = formValues(form);
  const { refused } = ordersOf(values, orderWords);
  markRefused(form, refused, refusedText(refused, orderWords));
  return { values, refused };
}

function setFormValues(form, values) {
  for (const input of form.elements) {
    if (input.type === "checkbox") input.checked = Boolean(values[input.name]);
    else if (input.type === "number") input.value = values[input.name] || "";
  }
  showBuildOut(form);
}

module.exports = { buildOutLabel, buildControls, appendRefusalLine, formValues, markRefused,
  checkOrders, setFormValues };
