// The planner's orders: the controls' values as the module's order words
// (by name, with the ranges the page's data gives), what this turn's orders
// change in the game's client, and «Órdenes de este turno».
"use strict";

const { spanishFigure, counted, joinedWithY } = require("./figures.js");
const { makeElement } = require("./dom.js");

// A rate's word has a word of its own that says it is given.
const GIVEN = "_dado";

// What a number control is, for the sentence that refuses its value.
const NUMBER_WHAT = {
  colonos_impuesto: "impuesto de los colonos",
  nativos_impuesto: "impuesto de los nativos",
  factorias: "factor\u00edas",
  minas: "minas",
  defensas: "defensas",
  vender_supplies: "supplies a vender",
};

const STRUCTURES = [
  ["factorias", "factor\u00eda", "factor\u00edas"],
  ["minas", "mina", "minas"],
  ["defensas", "defensa", "defensas"],
];

// A checkbox's word takes 0 or 1.
function isFlag(word) {
  return word.de === 0 && word.a === 1;
}

// A control's text as a whole number within low..high; null when empty,
// undefined when refused (a sign, a fraction, words, or out of range).
function wholeInRange(text, low, high) {
  const trimmed = String(text === undefined || text === null ? "" : text).trim();
  if (trimmed === "") return null;
  if (!/^\d+$/.test(trimmed)) return undefined;
  const number = Number(trimmed);
  return number >= low && number <= high ? number : undefined;
}

// { orders, refused }: `values` maps each control's name to its text or, for
// a checkbox, whether it is checked; `orderWords` the module's order words
// ({ nombre, de, a }), each a control of the same name but a rate's «_dado».
// `orders` names the words set. A checkbox wins over a rate given with it;
// the build-out replaces the three counts (the module reads it so).
function ordersOf(values, orderWords) {
  const names = new Set(orderWords.map((word) => word.nombre));
  const orders = {};
  const refused = [];
  for (const word of orderWords) {
    const name = word.nombre;
    if (name.endsWith(GIVEN)) continue;
    if (isFlag(word)) {
      if (values[name]) orders[name] = 1;
      continue;
    }
    const number = wholeInRange(values[name], word.de, word.a);
    if (number === undefined) refused.push(name);
    if (number === null || number === undefined) continue;
    orders[name] = number;
    if (names.has(name + GIVEN)) orders[name + GIVEN] = 1;
  }
  return { orders, refused };
}

// Why the plan does not change, in words: `refused` the controls' names.
// Empty when nothing is refused.
function refusedText(refused, orderWords) {
  const parts = orderWords.filter((word) => refused.includes(word.nombre)).map((word) =>
    `la cifra de ${NUMBER_WHAT[word.nombre] || word.nombre} ha de ser un n\u00famero entero ` +
    `de ${spanishFigure(word.de)} a ${spanishFigure(word.a)}`);
  return parts.length ? `El plan no cambia: ${parts.join("; ")}.` : "";
}

// Whether the plan leaves the planet as it is («solo este turno» alone
// changes nothing).
function isEmptyPlan(orders) {
  return Object.entries(orders).every(([name, value]) => value === 0 || name === "solo_este_turno");
}

// What this turn's orders change in the game's client, as the attributes of
// the planet's element in «Órdenes de este turno»: `outcome` the module's
// words of this turn by name, `now` the planet's taxes as they are (null
// where it has no colonists or natives).
function orderAttributes(outcome, now) {
  const attributes = {};
  if (now.colonistTax !== null && outcome.colonos_impuesto !== now.colonistTax)
    attributes["data-colonos-impuesto"] = outcome.colonos_impuesto;
  if (now.nativeTax !== null && outcome.nativos_impuesto !== now.nativeTax)
    attributes["data-nativos-impuesto"] = outcome.nativos_impuesto;
  const built = [
    ["data-factorias", outcome.factorias],
    ["data-minas", outcome.minas],
    ["data-defensas", outcome.defensas],
    ["data-vender", outcome.vendidas + outcome.vendidas_para_construir],
  ];
  for (const [name, count] of built) if (count > 0) attributes[name] = count;
  return attributes;
}

// One planet's orders as a line of plain text.
function orderText(planet, attributes) {
  const said = (words) =>
    Object.entries(words)
      .filter(([name]) => attributes[name] !== undefined)
      .map(([name, text]) => text(attributes[name]));
  const parts = said({
    "data-colonos-impuesto": (n) => `impuesto de los colonos al ${n} %`,
    "data-nativos-impuesto": (n) => `impuesto de los nativos al ${n} %`,
  });
  // One verb for the three structures, as a player would say it.
  const built = said(Object.fromEntries(STRUCTURES.map(([name, one, many]) =>
    [`data-${name}`, (n) => counted(n, one, many)])));
  if (built.length) parts.push(`construir ${joinedWithY(built)}`);
  parts.push(...said({ "data-vender": (n) => `vender ${counted(n, "supply", "supplies")}` }));
  const orders = parts.length ? parts.join("; ") : "nada cambia este turno";
  return `${planet.id} ${planet.name}: ${orders}`;
}

// Every planet's line, in the page's order, under a heading with the turn.
function ordersPlainText(turn, entries) {
  const lines = entries.map((entry) => orderText(entry.planet, entry.attributes));
  return [`\u00d3rdenes del turno ${turn}`].concat(lines).join("\n") + "\n";
}

// The counts given that this turn cannot build in full, and why: `orders`
// by name, `outcome` the module's (null for no orders), `row` the planet as
// it is now, with its limits. Empty when every count is built.
function shortBuilds(orders, outcome, row) {
  if (!outcome || orders.construir_todo) return "";
  const parts = [];
  for (const [name, one, many] of STRUCTURES) {
    const asked = orders[name] || 0, built = outcome[name];
    if (!(asked > built)) continue;
    const most = row[`${name}_max`];
    const why = row[name] + built >= most
      ? `tiene ${spanishFigure(row[name])} y el m\u00e1ximo es ${spanishFigure(most)}`
      : "faltan MCs o supplies";
    parts.push(`${spanishFigure(built)} de ${counted(asked, one, many)}: ${why}`);
  }
  return parts.length ? `Este turno solo se construyen ${parts.join("; ")}.` : "";
}

// The planets with orders, in the page's order.
function orderEntries(page) {
  const entries = [];
  for (const [id, planet] of page.planets)
    if (page.thisTurnOrders.has(id)) entries.push({ planet, attributes: page.thisTurnOrders.get(id) });
  return entries;
}

function showOrders(page) {
  const box = document.getElementById("ordenes");
  const entries = orderEntries(page);
  box.replaceChildren();
  if (!entries.length) {
    box.appendChild(makeElement("p", "vacio", "Sin \u00f3rdenes: a\u00fan no hay ning\u00fan plan."));
    return;
  }
  for (const entry of entries) {
    const line = makeElement("p", null, orderText(entry.planet, entry.attributes));
    line.setAttribute("data-planeta", entry.planet.id);
    for (const [name, value] of Object.entries(entry.attributes)) line.setAttribute(name, value);
    box.appendChild(line);
  }
}

function copyOrders(page, button) {
  const text = ordersPlainText(page.planner.turn, orderEntries(page));
  const done = () => { button.textContent = "Copiadas"; };
  if (navigator.clipboard) navigator.clipboard.writeText(text).then(done, () => selectOrders());
  else selectOrders();
}

// Where the clipboard is refused, the orders are selected for the player to copy.
function selectOrders() {
  const range = document.createRange();
  range.selectNodeContents(document.getElementById("ordenes"));
  getSelection().removeAllRanges();
  getSelection().addRange(range);
}

module.exports = { STRUCTURES, wholeInRange, ordersOf, refusedText, isEmptyPlan, orderAttributes,
  orderText, ordersPlainText, shortBuilds, showOrders, copyOrders };
