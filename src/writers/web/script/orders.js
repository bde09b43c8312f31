// The planner's orders: the controls' values as the module's order words
// (by name, with the ranges the page's data gives) and back, what this
// turn's orders change in the game's client, and «Órdenes de este turno»:
// a line per planet whose plan changes something now, the empire's sums,
// the copy.
"use strict";

const { spanishFigure, counted, joinedWithY } = require("./figures.js");
const { makeElement } = require("./dom.js");

// A rate's word has a word of its own that says it is given.
const GIVEN = "_dado";

// What a number control is, for the sentence that refuses its value.
const NUMBER_WHAT = {
  colonos_impuesto: "impuesto de los colonos",
  colonos_crecer_hasta: "turno hasta el que crecen primero",
  nativos_impuesto: "impuesto de los nativos",
  factorias: "factor\u00edas",
  minas: "minas",
  defensas: "defensas",
  vender_supplies: "supplies a vender",
};

// Each structure's name, its words, and the MCs a unit costs (and 1 supply).
const STRUCTURES = [
  ["factorias", "factor\u00eda", "factor\u00edas", 3],
  ["minas", "mina", "minas", 4],
  ["defensas", "defensa", "defensas", 10],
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

// The controls' values that give orders by name (`byName`, as ordersOf
// gives them or a proposal's words, a word not named being 0): a flag
// ticked where 1, a number where given (a rate only with its «_dado»; a
// count, a sale or a turn where not 0).
function proposalValues(byName, orderWords) {
  const word = (name) => byName[name] || 0;
  const names = new Set(orderWords.map((one) => one.nombre));
  const values = {};
  for (const one of orderWords) {
    const name = one.nombre;
    if (name.endsWith(GIVEN)) continue;
    if (isFlag(one)) values[name] = word(name) === 1;
    else if (names.has(name + GIVEN) ? word(name + GIVEN) === 1 : word(name) !== 0)
      values[name] = String(word(name));
  }
  return values;
}

// Why the plan does not change, in words: `refused` the controls' names.
// Empty when nothing is refused.
function refusedText(refused, orderWords) {
  const parts = orderWords.filter((word) => refused.includes(word.nombre)).map((word) =>
    `la cifra de ${NUMBER_WHAT[word.nombre] || word.nombre} ha de ser un n\u00famero entero ` +
    `de ${spanishFigure(word.de)} a ${spanishFigure(word.a)}`);
  return parts.length ? `El planeta queda sin plan: ${parts.join("; ")}.` : "";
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

// What a planet's orders do at this turn, from its attributes: the supplies
// sold, each structure's count before and after, the taxes, and what the
// builds take in MCs and supplies. `before` the structures as they are.
function thisTurnFigures(attributes, before) {
  const sold = attributes["data-vender"] || 0;
  const built = STRUCTURES.map(([name, , many, cost]) => {
    const count = attributes[`data-${name}`] || 0;
    return { many, count, before: before[name], cost: count * cost };
  });
  const units = built.reduce((sum, structure) => sum + structure.count, 0);
  return { sold, built, megacredits: built.reduce((sum, structure) => sum + structure.cost, 0),
    supplies: units + sold };
}

// The sale, then the builds (`built` their words), in the client's terms.
function saleAndBuilds(figures, built) {
  const parts = [];
  if (figures.sold) parts.push(`vender ${counted(figures.sold, "supply", "supplies")}`);
  if (built.length) parts.push(`construir ${joinedWithY(built)}`);
  return parts;
}

// What the builds take in MCs, and in supplies with those sold.
function cost(figures) {
  const taken = [];
  if (figures.megacredits) taken.push(`${spanishFigure(figures.megacredits)} MCs`);
  if (figures.supplies) taken.push(counted(figures.supplies, "supply", "supplies"));
  return taken.length ? [`gasta ${joinedWithY(taken)}`] : [];
}

// One planet's orders as a line of plain text: the sale first (it pays for
// the builds), the builds with the totals they reach, the taxes, the cost.
function orderText(entry) {
  const { planet, attributes } = entry;
  const figures = thisTurnFigures(attributes, entry.before);
  const built = figures.built.filter((structure) => structure.count > 0).map((structure) =>
    `${structure.many} ${spanishFigure(structure.before)} \u2192 ` +
    spanishFigure(structure.before + structure.count));
  const taxes = [];
  if (attributes["data-colonos-impuesto"] !== undefined)
    taxes.push(`impuesto de los colonos al ${attributes["data-colonos-impuesto"]} %`);
  if (attributes["data-nativos-impuesto"] !== undefined)
    taxes.push(`impuesto de los nativos al ${attributes["data-nativos-impuesto"]} %`);
  const parts = saleAndBuilds(figures, built).concat(taxes, cost(figures));
  return `${planet.id} ${planet.name}: ${parts.join("; ")}`;
}

// The empire's sums of every planet's orders: supplies sold, units built,
// and what they take.
function empireOrdersText(entries) {
  const sums = { sold: 0, megacredits: 0, supplies: 0, built: STRUCTURES.map(() => 0) };
  for (const entry of entries) {
    const figures = thisTurnFigures(entry.attributes, entry.before);
    sums.sold += figures.sold;
    sums.megacredits += figures.megacredits;
    sums.supplies += figures.supplies;
    figures.built.forEach((structure, i) => { sums.built[i] += structure.count; });
  }
  const built = STRUCTURES.map(([, one, many], i) => sums.built[i] && counted(sums.built[i], one, many))
    .filter(Boolean);
  const parts = saleAndBuilds(sums, built).concat(cost(sums));
  const planets = counted(entries.length, "planeta", "planetas");
  return `Imperio, ${planets}: ${parts.length ? parts.join("; ") : "solo impuestos"}`;
}

// Every planet's line, in planet id order, under a heading with the turn,
// then the empire's sums.
function ordersPlainText(turn, entries) {
  const lines = entries.map(orderText);
  if (entries.length) lines.push(empireOrdersText(entries));
  return [`\u00d3rdenes del turno ${turn}`].concat(lines).join("\n") + "\n";
}

// The sale this turn cannot make in full, and the counts it cannot build in
// full, and why: `orders` by name, `outcome` the module's (null for no
// orders), `row` the planet as it is now, with its limits. Empty when every
// order is carried out.
function shortOrders(orders, outcome, row) {
  if (!outcome) return "";
  const sentences = [];
  const asked = orders.vender_supplies || 0;
  if (asked > outcome.vendidas)
    sentences.push(`Este turno solo se venden ${spanishFigure(outcome.vendidas)} de ` +
      `${counted(asked, "supply", "supplies")}: no hay m\u00e1s.`);
  if (!orders.construir_todo) sentences.push(shortBuilds(orders, outcome, row));
  return sentences.filter(Boolean).join(" ");
}

function shortBuilds(orders, outcome, row) {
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

// Beyond this many planets the orders' lines are folded.
const UNFOLDED_PLANETS = 20;

// The planets with orders, in planet id order, each with its structures
// as they are.
function orderEntries(page) {
  const entries = [];
  for (const [id, attributes] of page.thisTurnOrders) {
    const planet = page.planets.get(id);
    const now = planet.base[0];
    entries.push({ planet, attributes,
      before: { factorias: now.factorias, minas: now.minas, defensas: now.defensas } });
  }
  return entries.sort((a, b) => Number(a.planet.id) - Number(b.planet.id));
}

function showOrders(page) {
  const box = document.getElementById("ordenes");
  // The copy button's label goes back to its own when the orders change.
  const copy = document.querySelector(".ordenes button[name=copiar_ordenes]");
  if (copy) copy.textContent = copy.dataset.etiqueta;
  const entries = orderEntries(page);
  box.replaceChildren();
  if (!entries.length) {
    box.appendChild(makeElement("p", "vacio", "Sin \u00f3rdenes: a\u00fan no hay ning\u00fan plan."));
    return;
  }
  let lines = box;
  if (entries.length > UNFOLDED_PLANETS) {
    lines = box.appendChild(makeElement("details"));
    lines.appendChild(makeElement("summary", null,
      `Las \u00f3rdenes de ${spanishFigure(entries.length)} planetas`));
  }
  for (const entry of entries) {
    const line = makeElement("p", null, orderText(entry));
    line.setAttribute("data-planeta", entry.planet.id);
    for (const [name, value] of Object.entries(entry.attributes)) line.setAttribute(name, value);
    lines.appendChild(line);
  }
  box.appendChild(makeElement("p", "suma", empireOrdersText(entries)));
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

module.exports = { STRUCTURES, wholeInRange, ordersOf, proposalValues, refusedText, isEmptyPlan,
  orderAttributes, orderText, empireOrdersText, ordersPlainText, orderEntries, shortOrders,
  showOrders, copyOrders };
