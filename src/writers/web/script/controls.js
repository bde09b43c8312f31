// The planner's controls, a planet's and the empire's: built from the
// module's order words, read back as the values the orders are made of.
"use strict";

const { spanishFigure } = require("./figures.js");
const { makeElement } = require("./dom.js");
const { STRUCTURES, refusedText } = require("./orders.js");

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

function plannerControls(hasNatives, settings) {
  const number = (name, label) => ({ name, label, type: "number" });
  const box = (name, label) => ({ name, label, type: "checkbox" });
  const groups = [
    ["Colonos", [number("colonos_impuesto", "Impuesto (%)"),
      box("colonos_estable", "Impuesto estable (su felicidad no baja), calculado de nuevo cada " +
        "turno")]],
    ["Construir cada turno", [number("factorias", "Factor\u00edas (unidades)"),
      number("minas", "Minas (unidades)"), number("defensas", "Defensas (unidades)"),
      box("construir_todo", buildOutLabel(settings))]],
    ["Vender", [number("vender_supplies", "Supplies a vender por turno"),
      box("vender_para_construir", "Vender supplies para construir")]],
    ["Turnos", [box("solo_este_turno", "Construir y vender solo este turno")]],
  ];
  if (hasNatives)
    groups.splice(1, 0, ["Nativos", [number("nativos_impuesto", "Impuesto (%)"),
      box("nativos_mejor", "Mejor impuesto, calculado de nuevo cada turno")]]);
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
  for (const [title, controls] of plannerControls(hasNatives, planner.settings)) {
    const fieldset = makeElement("fieldset");
    fieldset.appendChild(makeElement("legend", null, title));
    for (const control of controls)
      fieldset.appendChild(makeControl(control, words.get(control.name), values, placeholders));
    form.appendChild(fieldset);
  }
  const reset = makeElement("button", null, "Restablecer: como est\u00e1");
  Object.assign(reset, { type: "button", name: "restablecer" });
  form.appendChild(reset);
  const refusal = form.appendChild(makeElement("p", "plan-rechazo"));
  refusal.hidden = true;
  refusal.setAttribute("aria-live", "polite");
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

// The build-out replaces the three counts: while it is ticked they are
// greyed, so that a count typed there is not taken for an order.
function showBuildOut(form) {
  const buildOut = form.elements.namedItem("construir_todo").checked;
  for (const [name] of STRUCTURES) form.elements.namedItem(name).disabled = buildOut;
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

function markRefused(form, refused, orderWords) {
  for (const input of form.elements) {
    if (input.type !== "number") continue;
    if (refused.includes(input.name)) input.setAttribute("aria-invalid", "true");
    else input.removeAttribute("aria-invalid");
  }
  // The outline alone would tell only those who see its colour.
  const line = form.querySelector(".plan-rechazo");
  line.textContent = refusedText(refused, orderWords);
  line.hidden = !line.textContent;
}

function setFormValues(form, values) {
  for (const input of form.elements) {
    if (input.type === "checkbox") input.checked = Boolean(values[input.name]);
    else if (input.type === "number") input.value = values[input.name] || "";
  }
  showBuildOut(form);
}

module.exports = { buildOutLabel, buildControls, formValues, markRefused, setFormValues };
