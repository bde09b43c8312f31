// The turn sheet's script: sortable tables, the filter box, each planet's
// full figures and forecast table built when its section opens, and every
// section opened for printing. Without it the page still shows everything
// written in its markup.
//
// The pure helpers come first and touch no document, so that Node's tests
// load them (see the end of the file); the page's wiring follows them.
"use strict";

// ---- Spanish figures ----------------------------------------------------

// A whole number the Spanish way: thousands grouped by "." from five digits
// on («9840», «46.661», «-12.500»).
function spanishFigure(number) {
  let digits = String(Math.abs(number));
  if (digits.length >= 5) digits = digits.replace(/\B(?=(\d{3})+$)/g, ".");
  return (number < 0 ? "-" : "") + digits;
}

// A figure of the data as the page shows it: numbers as Spanish figures,
// texts as they come.
function shownFigure(value) {
  return typeof value === "number" ? spanishFigure(value) : value;
}

// A forecast table's cell. Of its figures only the natives' can be missing:
// their column says «sin nativos», the others beside it a dash.
function forecastFigure(value, column, nativesColumn) {
  if (value !== null) return spanishFigure(value);
  return column === nativesColumn ? "sin nativos" : "\u2013";
}

// ---- Sorting --------------------------------------------------------------

// A cell's sort key: its text (a text column) or its number, null for an
// empty cell (blank, «-», or words where a figure would stand). `value` is
// the cell's data-value, which holds the spreadsheet's field, or null.
function sortKey(text, value, isText) {
  let key = value !== null ? value : text.trim();
  if (isText) return key === "" || key === "-" ? null : key;
  if (value === null) key = key.replace(/\./g, "").replace(",", ".");
  if (key === "") return null;
  const number = Number(key);
  return Number.isNaN(number) ? null : number;
}

// Numbers by value, texts in Spanish order.
function compareKeys(a, b) {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return String(a).localeCompare(String(b), "es");
}

// The rows' indices in their new order: `keys` in the report's order,
// `direction` "ascending", "descending" or null (the report's order).
// Empty keys go last either way; ties keep the report's order.
function sortedOrder(keys, direction) {
  const order = keys.map((key, index) => index);
  if (direction === null) return order;
  const sign = direction === "descending" ? -1 : 1;
  return order.sort((x, y) => {
    const a = keys[x];
    const b = keys[y];
    if ((a === null) !== (b === null)) return a === null ? 1 : -1;
    const byKey = a === null ? 0 : sign * compareKeys(a, b);
    return byKey || x - y;
  });
}

// A heading's next state: ascending, descending, then the report's order.
function nextDirection(direction) {
  if (direction === null) return "ascending";
  return direction === "ascending" ? "descending" : null;
}

// ---- The filter -----------------------------------------------------------

// Lower case without accents: «mirenor» finds «Mirenor», «fenix» «Fénix».
function foldText(text) {
  return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
}

// Whether a planet shows for the query: its number exactly (so «21» is not
// 214), its name, or the name of a route it stands in. Every planet shows
// for an empty query, and what names no planet (id "", a warning about a
// setting) for any.
function planetMatches(query, planet) {
  const wanted = foldText(query.trim());
  if (wanted === "" || planet.id === "") return true;
  if (planet.id === wanted) return true;
  const names = [planet.name].concat(planet.routes || []);
  return names.some((name) => foldText(name).includes(wanted));
}

// Each planet's routes by its id, from the routes and the planets listed
// under each: [{name, planets: [id, …]}, …].
function routesByPlanet(routes) {
  const byPlanet = new Map();
  for (const route of routes) {
    for (const id of route.planets) {
      if (!byPlanet.has(id)) byPlanet.set(id, []);
      if (!byPlanet.get(id).includes(route.name)) byPlanet.get(id).push(route.name);
    }
  }
  return byPlanet;
}

// ---- The planner ----------------------------------------------------------

// The planner's controls as the player fills them, and the module's orders
// words they make (16 words, all zero for the planet left as it is).
const ORDER_WORDS = 16;
const NUMBER_CONTROLS = [
  // name, its word, the most it takes, the word that says it is given, what it is
  { name: "colonos_impuesto", word: 1, most: 100, given: 0, what: "impuesto de los colonos" },
  { name: "nativos_impuesto", word: 4, most: 100, given: 3, what: "impuesto de los nativos" },
  { name: "factorias", word: 6, most: 32767, what: "factor\u00edas" },
  { name: "minas", word: 7, most: 32767, what: "minas" },
  { name: "defensas", word: 8, most: 32767, what: "defensas" },
  { name: "vender_supplies", word: 10, most: 2147483647, what: "supplies a vender" },
];
const CHECKBOX_CONTROLS = [
  { name: "colonos_estable", word: 2 },
  { name: "nativos_mejor", word: 5 },
  { name: "construir_todo", word: 9 },
  { name: "vender_para_construir", word: 11 },
  { name: "solo_este_turno", word: 12 },
];

// A control's text as a whole number within 0..most; null when empty,
// undefined when refused (a sign, a fraction, words, or out of range).
function wholeInRange(text, most) {
  const trimmed = String(text === undefined || text === null ? "" : text).trim();
  if (trimmed === "") return null;
  if (!/^\d+$/.test(trimmed)) return undefined;
  const number = Number(trimmed);
  return number <= most ? number : undefined;
}

// { words, refused }: `values` maps each control's name to its text or, for
// a checkbox, whether it is checked. A checkbox wins over a rate given with
// it; the build-out replaces the three counts (the module reads it so).
function ordersOf(values) {
  const words = new Array(ORDER_WORDS).fill(0);
  const refused = [];
  for (const control of NUMBER_CONTROLS) {
    const number = wholeInRange(values[control.name], control.most);
    if (number === undefined) refused.push(control.name);
    if (number === null || number === undefined) continue;
    words[control.word] = number;
    if (control.given !== undefined) words[control.given] = 1;
  }
  for (const control of CHECKBOX_CONTROLS) words[control.word] = values[control.name] ? 1 : 0;
  return { words, refused };
}

// Why the plan does not change, in words: `refused` the controls' names.
// Empty when nothing is refused.
function refusedText(refused) {
  const parts = NUMBER_CONTROLS.filter((control) => refused.includes(control.name)).map(
    (control) => `la cifra de ${control.what} ha de ser un n\u00famero entero de 0 a ` +
      spanishFigure(control.most));
  return parts.length ? `El plan no cambia: ${parts.join("; ")}.` : "";
}

// Whether the plan leaves the planet as it is («solo este turno» alone
// changes nothing).
function isEmptyPlan(words) {
  return words.every((word, index) => word === 0 || index === 12);
}

// What this turn's orders change in the game's client, as the attributes of
// the planet's element in «Órdenes de este turno»: `outcome` the module's
// eight words (factories, mines and defences built, supplies sold by the
// sale and to build, the colonists' and natives' tax after the orders),
// `now` the planet's taxes as they are (null where it has no colonists or
// natives).
function orderAttributes(outcome, now) {
  const attributes = {};
  if (now.colonistTax !== null && outcome[5] !== now.colonistTax)
    attributes["data-colonos-impuesto"] = outcome[5];
  if (now.nativeTax !== null && outcome[6] !== now.nativeTax)
    attributes["data-nativos-impuesto"] = outcome[6];
  const built = [
    ["data-factorias", outcome[0]],
    ["data-minas", outcome[1]],
    ["data-defensas", outcome[2]],
    ["data-vender", outcome[3] + outcome[4]],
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

const STRUCTURES = [
  ["factorias", "factor\u00eda", "factor\u00edas"],
  ["minas", "mina", "minas"],
  ["defensas", "defensa", "defensas"],
];

function counted(count, one, many) {
  return `${spanishFigure(count)} ${count === 1 ? one : many}`;
}

// «a», «a y b», «a, b y c».
function joinedWithY(parts) {
  if (parts.length < 2) return parts.join("");
  return `${parts.slice(0, -1).join(", ")} y ${parts[parts.length - 1]}`;
}

// Every planet's line, in the page's order, under a heading with the turn.
function ordersPlainText(turn, entries) {
  const lines = entries.map((entry) => orderText(entry.planet, entry.attributes));
  return [`\u00d3rdenes del turno ${turn}`].concat(lines).join("\n") + "\n";
}

// A planned cell as the page writes figures: { text, value }, value being
// the spreadsheet's field where the cell shows words (null otherwise).
function plannedFigure(cell, words) {
  if (cell.kind === "integer") return { text: spanishFigure(Number(cell.integer)), value: null };
  if (cell.kind === "real") return { text: cell.real.toFixed(2).replace(".", ","), value: null };
  return { text: words || "\u2013", value: "" };
}

// A whole difference with its sign, the Spanish way.
function signedFigure(number) {
  return (number > 0 ? "+" : "") + spanishFigure(number);
}

// The plan against the planet left as it is, at the horizon, in words.
// `base` and `plan` are { turno, mc, colonos, nativos, colonos_felicidad,
// nativos_felicidad } (null where the planet has none of those).
function horizonDifference(base, plan) {
  const parts = [
    `${signedFigure(plan.mc - base.mc)} MCs`,
    `${signedFigure(plan.colonos - base.colonos)} clanes de colonos`,
  ];
  if (base.nativos !== null && plan.nativos !== null)
    parts.push(`${signedFigure(plan.nativos - base.nativos)} clanes de nativos`);
  parts.push(
    `felicidad de los colonos ${signedFigure(plan.colonos_felicidad - base.colonos_felicidad)}`,
  );
  if (base.nativos_felicidad !== null && plan.nativos_felicidad !== null)
    parts.push(
      `de los nativos ${signedFigure(plan.nativos_felicidad - base.nativos_felicidad)}`,
    );
  return `En el turno ${plan.turno}, frente a dejarlo como est\u00e1: ${parts.join(", ")}.`;
}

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

// The module, as the page and Node's tests use it: its blocks allocated
// once, a planet's rows read back as cells { kind, text, integer, real }.
const CELL_KINDS = ["empty", "integer", "real", "text"];
const RECORD_BYTES = 85;
const OUTCOME_WORDS = 8;

function makePlanner(exports, data) {
  if (exports._initialize) exports._initialize();
  const columns = exports.keldran_planner_columns();
  const cellSize = exports.keldran_planner_cell_size();
  const capacity = (data.turnos + 1) * columns;
  const blocks = {
    record: exports.keldran_planner_alloc(RECORD_BYTES),
    settings: exports.keldran_planner_alloc(data.ajustes.length * 4),
    orders: exports.keldran_planner_alloc(ORDER_WORDS * 4),
    outcome: exports.keldran_planner_alloc(OUTCOME_WORDS * 4),
    cells: exports.keldran_planner_alloc(Math.max(capacity, 1) * cellSize),
  };
  const fill = (record, words) => {
    const memory = exports.memory.buffer;
    new Uint8Array(memory, blocks.record, RECORD_BYTES).set(record);
    new Int32Array(memory, blocks.settings, data.ajustes.length).set(data.ajustes);
    new Int32Array(memory, blocks.orders, ORDER_WORDS).set(words);
  };
  const cellView = (count) =>
    new DataView(exports.memory.buffer, blocks.cells, count * columns * cellSize);
  const readCell = (view, row, column) => {
    const at = (row * columns + column) * cellSize;
    return {
      kind: CELL_KINDS[view.getUint8(at)],
      text: view.getUint8(at + 1),
      integer: view.getBigInt64(at + 8, true),
      real: view.getFloat64(at + 16, true),
    };
  };
  const compute = (record, words) => {
    fill(record, words);
    return exports.keldran_planner_rows(blocks.record, blocks.settings, data.raza, data.turno,
      data.turnos, blocks.orders, blocks.cells, capacity);
  };
  return {
    columns: data.columnas,
    // { rows } (each row its cells) or { refusal } (the module's negative result).
    rows(record, words) {
      const count = compute(record, words);
      if (count < 0) return { refusal: count };
      const view = cellView(count);
      const rows = [];
      for (let row = 0; row < count; ++row) {
        const cells = [];
        for (let column = 0; column < columns; ++column) cells.push(readCell(view, row, column));
        rows.push(cells);
      }
      return { rows };
    },
    // { figures } (each row the whole figures of the named columns, null
    // where a cell holds none) or { refusal }: what sums and differences
    // need, read without the other cells.
    figures(record, words, names) {
      const count = compute(record, words);
      if (count < 0) return { refusal: count };
      const view = cellView(count);
      const wanted = names.map((name) => [name, data.columnas.indexOf(name)]);
      const figures = [];
      for (let row = 0; row < count; ++row) {
        const line = {};
        for (const [name, column] of wanted) {
          const at = (row * columns + column) * cellSize;
          line[name] = view.getUint8(at) === 1 ? Number(view.getBigInt64(at + 8, true)) : null;
        }
        figures.push(line);
      }
      return { figures };
    },
    // The module's eight words of this turn's orders, or null without them.
    thisTurn(record, words) {
      if (!exports.keldran_planner_this_turn) return null;
      fill(record, words);
      const status = exports.keldran_planner_this_turn(blocks.record, blocks.settings, data.raza,
        data.turno, blocks.orders, blocks.outcome);
      if (status < 0) return null;
      return Array.from(new Int32Array(exports.memory.buffer, blocks.outcome, OUTCOME_WORDS));
    },
  };
}

// A row of cells as whole figures by column name (null for an empty cell).
function rowFigures(cells, columnNames, wanted) {
  const figures = {};
  for (const name of wanted) {
    const cell = cells[columnNames.indexOf(name)];
    figures[name] = cell && cell.kind === "integer" ? Number(cell.integer) : null;
  }
  return figures;
}

function base64Bytes(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// ---- The page -------------------------------------------------------------

function makeElement(tag, className, text) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  if (text !== undefined && text !== null) element.textContent = text;
  return element;
}

function appendCells(row, tag, texts) {
  for (const text of texts) row.appendChild(makeElement(tag, null, text));
}

function cellSortKey(cell) {
  if (!cell) return null;
  return sortKey(cell.textContent, cell.getAttribute("data-value"), cell.classList.contains("t"));
}

// Each heading's text goes into a button that sorts the table by its column.
function makeSortable(table) {
  const body = table.tBodies[0];
  const headings = Array.from(table.tHead.rows[0].cells);
  const reportOrder = Array.from(body.rows);
  table.classList.add("activa");
  headings.forEach((heading, column) => {
    const button = makeElement("button");
    button.type = "button";
    while (heading.firstChild) button.appendChild(heading.firstChild);
    heading.appendChild(button);
    button.addEventListener("click", () => {
      const direction = nextDirection(heading.getAttribute("aria-sort"));
      for (const other of headings) other.removeAttribute("aria-sort");
      if (direction) heading.setAttribute("aria-sort", direction);
      const keys = reportOrder.map((row) => cellSortKey(row.cells[column]));
      for (const index of sortedOrder(keys, direction)) body.appendChild(reportOrder[index]);
    });
  });
}

function readJson(element, otherwise) {
  return element ? JSON.parse(element.textContent) : otherwise;
}

// The labels of every planet's full figures and forecast table, written once.
let figureLabels = null;
const builtPlanets = new WeakSet();

// One small table per group of the full figures; a group whose figures the
// planet's block does not show is left out.
function buildFigureGroups(figures, container) {
  let next = 0;
  for (const group of figureLabels.grupos) {
    const table = makeElement("table", "fig");
    table.appendChild(makeElement("caption", null, group.titulo));
    for (const label of group.cifras) {
      const value = figures[next++];
      if (value === "") continue;
      const row = table.insertRow();
      appendCells(row, "th", [label]);
      appendCells(row, "td", [shownFigure(value)]);
    }
    if (table.rows.length) container.appendChild(table);
  }
  return next;
}

// The minerals' table: a row per mineral, a column per figure.
function buildMineralTable(figures, first, container) {
  const minerals = figureLabels.minerales;
  const table = makeElement("table", "fig");
  table.appendChild(makeElement("caption", null, minerals.titulo));
  appendCells(table.insertRow(), "th", [""].concat(minerals.cifras));
  let next = first;
  for (const name of minerals.nombres) {
    const row = table.insertRow();
    appendCells(row, "th", [name]);
    const shown = figures.slice(next, next + minerals.cifras.length).map(shownFigure);
    appendCells(row, "td", shown);
    next += minerals.cifras.length;
  }
  const box = makeElement("div", "desp");
  box.appendChild(table);
  container.appendChild(box);
}

// The forecast table, a row per shown turn, the earlier turns marked.
function buildForecastTable(data, container) {
  const table = makeElement("table", "ord prev");
  appendCells(table.createTHead().insertRow(), "th", figureLabels.prevision);
  const body = table.createTBody();
  data.turnos.forEach((turn, index) => {
    const row = body.insertRow();
    if (index < (data.pasados || 0)) row.className = "pas";
    const shown = turn.map((value, column) =>
      forecastFigure(value, column, figureLabels.columnaNativos));
    appendCells(row, "td", shown);
  });
  container.appendChild(table);
  makeSortable(table);
}

function buildPlanet(article) {
  if (!article || builtPlanets.has(article)) return;
  builtPlanets.add(article);
  const data = readJson(article.querySelector("script.datos"), null);
  const groups = makeElement("div", "grupos");
  const forecast = makeElement("div", "desp");
  article.querySelector("details.completas").appendChild(groups);
  article.querySelector("details.prevision").appendChild(forecast);
  const minerals = buildFigureGroups(data.cifras, groups);
  buildMineralTable(data.cifras, minerals, groups);
  buildForecastTable(data, forecast);
}

// Each planet's name by its id: from the overview tables' name cells, the
// own planets' sections (their heading is «214 Kalaudia», id "p214") and
// the warnings' links to their planets.
function readPlanetNames() {
  const names = new Map();
  for (const cell of document.querySelectorAll("tr[data-planeta] [data-col=nombre]")) {
    names.set(cell.closest("tr").getAttribute("data-planeta"), cell.textContent);
  }
  for (const article of document.querySelectorAll("article.planeta")) {
    const id = article.id.slice(1);
    names.set(id, article.querySelector(".nom").textContent.slice(id.length + 1));
  }
  for (const warning of document.querySelectorAll("#avisos [data-planeta]")) {
    const id = warning.getAttribute("data-planeta");
    const link = warning.querySelector("a[href^='#p']");
    if (link && !names.has(id)) names.set(id, link.textContent);
  }
  return names;
}

// The routes as their tables list them: each route's heading links from
// the table of the routes, and its planets' rows follow it.
function readRoutes() {
  const routes = [];
  for (const link of document.querySelectorAll("table.rutas a[href^='#ruta-']")) {
    const heading = document.getElementById(link.getAttribute("href").slice(1));
    const box = heading && heading.nextElementSibling;
    const rows = box ? box.querySelectorAll("tr[data-planeta]") : [];
    routes.push({
      name: link.textContent,
      planets: Array.from(rows, (row) => row.getAttribute("data-planeta")),
    });
  }
  return routesByPlanet(routes);
}

// What the filter hides, each with its planet's id: planet rows, planet
// sections and warnings (a warning of no planet has an empty id).
function filteredElements() {
  const rows = Array.from(document.querySelectorAll("tr[data-planeta]"), (row) => [
    row,
    row.getAttribute("data-planeta"),
  ]);
  const sections = Array.from(document.querySelectorAll("article.planeta"), (article) => [
    article,
    article.id.slice(1),
  ]);
  const warnings = Array.from(document.querySelectorAll("#avisos [data-planeta]"), (warning) => [
    warning,
    warning.getAttribute("data-planeta"),
  ]);
  return rows.concat(sections, warnings);
}

// A warning the filter finds inside a closed details opens it; once the
// query no longer needs it, the filter closes it again.
function startFilter() {
  const box = document.getElementById("filtro");
  if (!box) return;
  const names = readPlanetNames();
  const routes = readRoutes();
  const planets = new Map();
  const planetOf = (id) => {
    if (!planets.has(id)) planets.set(id, { id, name: names.get(id) || "", routes: routes.get(id) });
    return planets.get(id);
  };
  const elements = filteredElements();
  const openedByFilter = new Set();
  box.hidden = false;
  box.addEventListener("input", () => {
    const query = box.value;
    const needed = new Set();
    for (const [element, id] of elements) {
      const shown = planetMatches(query, planetOf(id));
      element.hidden = !shown;
      const details = shown && query.trim() !== "" && element.closest("#avisos details");
      if (details) needed.add(details);
    }
    for (const details of openedByFilter) {
      if (needed.has(details)) continue;
      details.open = false;
      openedByFilter.delete(details);
    }
    for (const details of needed) {
      if (details.open) continue;
      details.open = true;
      openedByFilter.add(details);
    }
  });
}

// Of a hundred route tables only the first has its headings' titles (the
// abbreviations' meaning): the others get them from it.
function shareHeadingTitles() {
  let titled = null;
  for (const table of document.querySelectorAll("table.resumen")) {
    const headings = table.tHead.rows[0].cells;
    if (!titled && headings[2].title) {
      titled = headings;
    } else if (titled && !headings[2].title && headings.length === titled.length) {
      Array.from(headings).forEach((heading, index) => {
        if (titled[index].title) heading.title = titled[index].title;
      });
    }
  }
}

// ---- The planner in the page ------------------------------------------------

const PLAN_COLUMNS = [
  ["turno", "Turno"],
  ["colonos", "Colonos"],
  ["colonos_felicidad", "Fel. colonos"],
  ["colonos_impuesto", "% Imp. colonos"],
  ["colonos_mc", "MCs colonos"],
  ["nativos", "Nativos"],
  ["nativos_felicidad", "Fel. nativos"],
  ["nativos_impuesto", "% Imp. nativos"],
  ["nativos_mc", "MCs nativos"],
  ["mc", "MCs"],
  ["supplies", "Supplies"],
  ["minas", "Minas"],
  ["factorias", "Factor\u00edas"],
  ["defensas", "Defensas"],
  ["neutronium_superficie", "Neutronium"],
  ["duranium_superficie", "Duranium"],
  ["tritanium_superficie", "Tritanium"],
  ["molybdenum_superficie", "Molybdenum"],
];
const EMPIRE_COLUMNS = [
  ["colonos", "Colonos"],
  ["nativos", "Nativos"],
  ["mc", "MCs"],
  ["supplies", "Supplies"],
  ["colonos_mc", "MCs colonos"],
  ["nativos_mc", "MCs nativos"],
  ["minas", "Minas"],
  ["factorias", "Factor\u00edas"],
  ["defensas", "Defensas"],
];
const DIFFERENCE_COLUMNS = ["turno", "mc", "colonos", "nativos", "colonos_felicidad",
  "nativos_felicidad", "colonos_impuesto", "nativos_impuesto"];
// The planner chart's panels: the plan's line beside the forecast's.
const PLAN_PANELS = [["colonos", "Colonos"], ["mc", "MCs"], ["colonos_felicidad", "Fel. colonos"]];

let planner = null;  // the module, once compiled
const planets = new Map();  // by id: { id, name, record, hasNatives, base, plan, values, view }
const thisTurnOrders = new Map();  // by id, the planets whose plan is not empty

// The build-out's label gives each target with its setting, as this run read it.
function buildOutLabel(settings) {
  const target = (word, what, key) => `${spanishFigure(settings[word])} ${what} (${key})`;
  return (
    "Construir todo (cada estructura hasta su m\u00e1ximo, sin pasar de " +
    `${target(4, "factor\u00edas", "MAXFAC")}, ${target(3, "minas", "MAXMIN")} ni ` +
    `${target(5, "defensas", "MAXDEF")})`
  );
}

function plannerControls(hasNatives, settings) {
  const number = (name, label, most) => ({ name, label, type: "number", most });
  const box = (name, label) => ({ name, label, type: "checkbox" });
  const groups = [
    ["Colonos", [number("colonos_impuesto", "Impuesto (%)", 100),
      box("colonos_estable", "Impuesto estable (su felicidad no baja)")]],
    ["Construir cada turno", [number("factorias", "Factor\u00edas (unidades)", 32767),
      number("minas", "Minas (unidades)", 32767), number("defensas", "Defensas (unidades)", 32767),
      box("construir_todo", buildOutLabel(settings))]],
    ["Vender", [number("vender_supplies", "Supplies a vender por turno", 2147483647),
      box("vender_para_construir", "Vender supplies para construir")]],
    ["Turnos", [box("solo_este_turno", "Construir y vender solo este turno")]],
  ];
  if (hasNatives)
    groups.splice(1, 0, ["Nativos", [number("nativos_impuesto", "Impuesto (%)", 100),
      box("nativos_mejor", "Mejor impuesto")]]);
  return groups;
}

// A labelled control: its label names its unit; a number's text as given.
function makeControl(control, values) {
  const label = makeElement("label", control.type);
  const input = makeElement("input");
  input.type = control.type;
  input.name = control.name;
  if (control.type === "number") {
    Object.assign(input, { min: 0, max: control.most, step: 1, inputMode: "numeric" });
    input.value = values[control.name] || "";
    label.append(control.label, input);
  } else {
    input.checked = Boolean(values[control.name]);
    label.append(input, control.label);
  }
  return label;
}

function buildControls(container, hasNatives, values, onChange) {
  const form = makeElement("form", "plan-controles");
  form.addEventListener("submit", (event) => event.preventDefault());
  for (const [title, controls] of plannerControls(hasNatives, planner.settings)) {
    const fieldset = makeElement("fieldset");
    fieldset.appendChild(makeElement("legend", null, title));
    for (const control of controls) fieldset.appendChild(makeControl(control, values));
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

// The controls' values, a refused number marked; a number the browser
// cannot read (badInput) is refused too. A greyed count is no order.
function formValues(form) {
  const values = {};
  for (const input of form.elements) {
    if (input.type === "checkbox") values[input.name] = input.checked;
    else if (input.type === "number" && !input.disabled)
      values[input.name] = input.validity.badInput ? "x" : input.value;
  }
  return values;
}

function markRefused(form, refused) {
  for (const input of form.elements) {
    if (input.type !== "number") continue;
    if (refused.includes(input.name)) input.setAttribute("aria-invalid", "true");
    else input.removeAttribute("aria-invalid");
  }
  // The outline alone would tell only those who see its colour.
  const line = form.querySelector(".plan-rechazo");
  line.textContent = refusedText(refused);
  line.hidden = !line.textContent;
}

function setFormValues(form, values) {
  for (const input of form.elements) {
    if (input.type === "checkbox") input.checked = Boolean(values[input.name]);
    else if (input.type === "number") input.value = values[input.name] || "";
  }
  showBuildOut(form);
}

function tableOf(columns, rows, cellOf, className) {
  const table = makeElement("table", className);
  appendCells(table.createTHead().insertRow(), "th", columns.map(([, heading]) => heading));
  const body = table.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    line.setAttribute("data-turno", String(row.turn));
    for (const [name] of columns) {
      const { text, value } = cellOf(row, name);
      const cell = makeElement("td", null, text);
      cell.setAttribute("data-col", name);
      if (value !== null) cell.setAttribute("data-value", value);
      line.appendChild(cell);
    }
  }
  const box = makeElement("div", "desp");
  box.appendChild(table);
  return box;
}

function plannedTable(rows) {
  const names = planner.columns;
  const shown = rows.map((cells) => ({ turn: Number(cells[names.indexOf("turno")].integer), cells }));
  return tableOf(PLAN_COLUMNS, shown, (row, name) => {
    const words = name === "nativos" ? "sin nativos" : null;
    return plannedFigure(row.cells[names.indexOf(name)], words);
  }, "plan");
}

// The SVG namespace, from the page's own charts: the page names no address.
function svgElement(tag, attributes) {
  const element = document.createElementNS(document.querySelector("svg").namespaceURI, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  return element;
}

// Three panels, each on the scale of both lines: the forecast dashed, the
// plan solid.
function planChart(base, plan) {
  const width = 640, left = 170, plot = 460, panel = 56, height = 40;
  const svg = svgElement("svg", { class: "graf plan-graf", viewBox: `0 0 ${width} ${
    PLAN_PANELS.length * panel + 4}`, role: "img" });
  svg.appendChild(svgElement("title", {})).textContent = "El plan frente a la previsi\u00f3n";
  const first = base[0].turno, last = base[base.length - 1].turno;
  const x = (turn) => (last > first ? ((turn - first) * plot) / (last - first) : plot / 2);
  PLAN_PANELS.forEach(([column, label], index) => {
    const values = base.concat(plan).map((row) => row[column]).filter((v) => v !== null);
    const low = Math.min(...values), high = Math.max(...values);
    const y = (value) => index * panel + 8 + height -
      (high > low ? ((value - low) * height) / (high - low) : height / 2);
    svg.appendChild(svgElement("text", { x: 0, y: index * panel + 30, class: "et" }))
      .textContent = `${label}: ${spanishFigure(low)}` + (high > low ? ` a ${spanishFigure(high)}` : "");
    for (const [rows, className] of [[base, "linea-prev"], [plan, "linea-plan"]]) {
      const points = rows.filter((row) => row[column] !== null)
        .map((row) => `${Math.round(left + x(row.turno))},${Math.round(y(row[column]))}`);
      svg.appendChild(svgElement("polyline", { class: className, points: points.join(" ") }));
    }
  });
  return svg;
}

function planetTaxesNow(state) {
  const row = state.base[0];
  return {
    colonistTax: row.colonos ? row.colonos_impuesto : null,
    nativeTax: row.nativos !== null ? row.nativos_impuesto : null,
  };
}

// This turn's orders from the module, or, from a module without its
// export, from the plan's first row against the forecast's.
function thisTurnOutcome(state, words) {
  const outcome = planner.thisTurn(state.record, words);
  if (outcome) return outcome;
  const now = state.plan[0], then = state.base[0];
  const built = ["factorias", "minas", "defensas"].map((name) => now[name] - then[name]);
  const sold = then.supplies - now.supplies - built.reduce((a, b) => a + b, 0);
  return built.concat([Math.max(sold, 0), 0, now.colonos_impuesto, now.nativos_impuesto, 0]);
}

const FIGURE_NAMES = [...new Set(DIFFERENCE_COLUMNS.concat(PLAN_COLUMNS.map(([name]) => name),
  EMPIRE_COLUMNS.map(([name]) => name), ["factorias_max", "minas_max", "defensas_max"]))];

// Plans one planet with its values: its rows and what this turn changes.
// Null, or the module's refusal of these orders (the planet keeps its last
// plan).
function planPlanet(state, values) {
  const { words } = ordersOf(values);
  // The cells only for a planner on show; the sums need the figures alone.
  const planned = state.view
    ? planner.rows(state.record, words)
    : planner.figures(state.record, words, FIGURE_NAMES);
  if (planned.refusal !== undefined) return planned.refusal;
  state.values = values;
  state.cells = planned.rows || null;
  state.plan = planned.figures ||
    planned.rows.map((cells) => rowFigures(cells, planner.columns, FIGURE_NAMES));
  state.outcome = isEmptyPlan(words) ? null : thisTurnOutcome(state, words);
  if (!state.outcome) thisTurnOrders.delete(state.id);
  else thisTurnOrders.set(state.id, orderAttributes(state.outcome, planetTaxesNow(state)));
  return null;
}

// The counts given that this turn cannot build in full, and why: `words`
// the orders, `outcome` the module's (null for no orders), `row` the planet
// as it is now, with its limits. Empty when every count is built.
function shortBuilds(words, outcome, row) {
  if (!outcome || words[9]) return "";
  const parts = [];
  STRUCTURES.forEach(([name, one, many], i) => {
    const asked = words[6 + i], built = outcome[i];
    if (!(asked > built)) return;
    const most = row[`${name}_max`];
    const why = row[name] + built >= most
      ? `tiene ${spanishFigure(row[name])} y el m\u00e1ximo es ${spanishFigure(most)}`
      : "faltan MCs o supplies";
    parts.push(`${spanishFigure(built)} de ${counted(asked, one, many)}: ${why}`);
  });
  return parts.length ? `Este turno solo se construyen ${parts.join("; ")}.` : "";
}

function refusalText(state, refusal) {
  if (refusal === -5)
    return `La temperatura del planeta (${state.temperature}\u00b0) est\u00e1 fuera de 0 a 100: el planificador no lo planea.`;
  if (refusal === -6) return "Una orden est\u00e1 fuera de su rango: el plan no cambia.";
  return `El planificador no puede planear este planeta (c\u00f3digo ${refusal}).`;
}

function showPlan(state) {
  const view = state.view;
  if (!view) return;
  const horizon = state.plan.length - 1;
  view.difference.textContent = horizonDifference(state.base[horizon], state.plan[horizon]);
  view.short.textContent = shortBuilds(ordersOf(state.values).words, state.outcome, state.base[0]);
  view.short.hidden = !view.short.textContent;
  view.chart.replaceChildren(planChart(state.base, state.plan));
  if (!state.cells) state.cells = planner.rows(state.record, ordersOf(state.values).words).rows;
  view.table.replaceChildren(plannedTable(state.cells));
}

function recomputePlanet(state, form) {
  const values = formValues(form);
  const { refused } = ordersOf(values);
  markRefused(form, refused);
  if (refused.length) return;
  const refusal = planPlanet(state, values);
  if (refusal !== null) {
    state.view.difference.textContent = refusalText(state, refusal);
    return;
  }
  showPlan(state);
  showOrders();
}

function buildPlanner(details) {
  const state = planets.get(details.getAttribute("data-planificador"));
  if (!state || state.view) return;
  const box = makeElement("div", "plan");
  details.appendChild(box);
  if (!ensureBase(state)) {
    box.appendChild(makeElement("p", "nota", refusalText(state, state.refusal)));
    return;
  }
  const form = buildControls(box, state.hasNatives, state.values, (changed) =>
    recomputePlanet(state, changed));
  state.view = {
    form,
    short: box.appendChild(makeElement("p", "plan-corto")),
    difference: box.appendChild(makeElement("p", "plan-diferencia")),
    chart: box.appendChild(makeElement("div", "plan-grafico")),
    legend: box.appendChild(makeElement("p", "nota", "En el gr\u00e1fico: el plan en l\u00ednea " +
      "continua, el planeta como est\u00e1 en l\u00ednea discontinua.")),
    table: box.appendChild(makeElement("div", "plan-tabla")),
  };
  state.view.difference.setAttribute("aria-live", "polite");
  state.view.short.setAttribute("aria-live", "polite");
  showPlan(state);
}

function showOrders() {
  const box = document.getElementById("ordenes");
  const entries = [];
  for (const [id, state] of planets)
    if (thisTurnOrders.has(id)) entries.push({ planet: state, attributes: thisTurnOrders.get(id) });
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

function copyOrders(button) {
  const entries = [];
  for (const [id, state] of planets)
    if (thisTurnOrders.has(id)) entries.push({ planet: state, attributes: thisTurnOrders.get(id) });
  const text = ordersPlainText(planner.turn, entries);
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

// ---- The empire's planner ---------------------------------------------------

function buildEmpirePlanner(details) {
  if (details.querySelector(".plan")) return;
  const box = makeElement("div", "plan");
  details.appendChild(box);
  box.appendChild(makeElement("p", "nota", "Da a cada planeta propio las mismas \u00f3rdenes " +
    "(los impuestos de los nativos, donde los hay) y suma el imperio bajo ellas."));
  const form = buildControls(box, true, {}, (changed) => markRefused(changed, ordersOf(formValues(changed)).refused));
  const run = makeElement("button", null, "Calcular");
  Object.assign(run, { type: "button", name: "calcular" });
  form.elements.namedItem("restablecer").after(run);
  const progress = box.appendChild(makeElement("p", "plan-progreso"));
  progress.setAttribute("aria-live", "polite");
  const table = box.appendChild(makeElement("div", "plan-tabla"));
  run.addEventListener("click", () => planEmpire(details, form, progress, table));
}

// Runs `next` once the browser has had control back: a message, which no
// timer's minimum delay holds back (nested timeouts wait 4 ms each).
const yielding = typeof MessageChannel === "function" ? new MessageChannel() : null;
function handBack(next) {
  if (!yielding) {
    setTimeout(next, 0);
    return;
  }
  yielding.port1.onmessage = () => next();
  yielding.port2.postMessage(null);
}

const SLICE_MS = 12;

// The sums under the plan turn by turn, and at the horizon against the
// empire left as it is.
function showEmpirePlan(planned, table, progress) {
  const columns = EMPIRE_COLUMNS.map(([name]) => name);
  const base = empireSums(planned.map((state) => state.base), columns);
  const rows = empireSums(planned.map((state) => state.plan), columns)
    .map((row, index) => ({ turn: row.turno, row, base: base[index] }));
  table.replaceChildren(tableOf([["turno", "Turno"]].concat(EMPIRE_COLUMNS), rows,
    (line, name) => ({ text: spanishFigure(line.row[name]), value: null }), "plan"));
  const last = rows[rows.length - 1];
  progress.textContent = !last ? "Ning\u00fan planeta que planear." :
    `Calculado sobre ${spanishFigure(planned.length)} planetas. En el turno ${last.turn}: ` +
    `${signedFigure(last.row.mc - last.base.mc)} MCs y ` +
    `${signedFigure(last.row.colonos - last.base.colonos)} clanes de colonos frente a dejarlo ` +
    "todo como est\u00e1.";
}

// Every own planet given the empire's orders (the natives' only where it
// has natives), planet by planet, the browser's turn between slices.
function planEmpire(details, form, progress, table) {
  const values = formValues(form);
  const { refused } = ordersOf(values);
  markRefused(form, refused);
  if (refused.length) return;
  details.removeAttribute("data-calculado");
  const states = Array.from(planets.values());
  let next = 0;
  const planOne = (state) => {
    const own = Object.assign({}, values);
    const planned = ensureBase(state);
    if (!state.hasNatives) Object.assign(own, { nativos_impuesto: "", nativos_mejor: false });
    if (planned && planPlanet(state, own) === null && state.view) {
      setFormValues(state.view.form, own);
      showPlan(state);
    }
  };
  const step = () => {
    const until = performance.now() + SLICE_MS;
    do planOne(states[next++]);
    while (next < states.length && performance.now() < until);
    if (next < states.length) {
      progress.textContent = `Calculando: ${next} de ${states.length} planetas`;
      handBack(step);
      return;
    }
    showEmpirePlan(states.filter((state) => state.plan), table, progress);
    details.setAttribute("data-calculado", "1");
    showOrders();
  };
  if (states.length) step();
}

// Each own planet's state from its data: its record; its rows with no
// orders are computed when first needed (ensureBase), not at load.
function readPlanets() {
  for (const article of document.querySelectorAll("article.planeta")) {
    const data = readJson(article.querySelector("script.datos"), {});
    if (!data.registro) continue;
    const id = article.id.slice(1);
    const temperature = (article.querySelector("h3 small").textContent.match(/(-?\d+)\u00b0/) ||
      [])[1];
    planets.set(id, { id, name: article.querySelector(".nom").textContent.slice(id.length + 1),
      record: base64Bytes(data.registro), temperature, values: {}, view: null });
  }
}

// The planet's rows with no orders; false when the module refuses it.
function ensureBase(state) {
  if (state.base || state.refusal !== undefined) return state.refusal === undefined;
  const planned = planner.figures(state.record, new Array(ORDER_WORDS).fill(0), FIGURE_NAMES);
  if (planned.refusal !== undefined) {
    state.refusal = planned.refusal;
    return false;
  }
  state.base = planned.figures;
  state.plan = state.base;
  state.hasNatives = state.base[0].nativos !== null;
  return true;
}

function plannerUnavailable(why) {
  const line = document.getElementById("planificador-aviso");
  if (line) {
    line.textContent = why;
    line.hidden = false;
  }
}

async function startPlanner() {
  const data = readJson(document.getElementById("planificador"), null);
  const module = document.getElementById("modulo-planificador");
  if (!data || !module) return;
  if (typeof WebAssembly !== "object") {
    plannerUnavailable("El planificador necesita WebAssembly, que este navegador no tiene.");
    return;
  }
  try {
    const { instance } = await WebAssembly.instantiate(base64Bytes(module.textContent), {});
    planner = makePlanner(instance.exports, data);
    planner.turn = data.turno;
    planner.settings = data.ajustes;
  } catch (error) {
    plannerUnavailable("El navegador no compila el m\u00f3dulo del planificador: " + error.message);
    return;
  }
  readPlanets();
  for (const details of document.querySelectorAll("details[data-planificador]")) details.hidden = false;
  const orders = document.querySelector(".ordenes");
  orders.hidden = false;
  const copy = orders.querySelector("button[name=copiar_ordenes]");
  copy.addEventListener("click", () => copyOrders(copy));
  document.documentElement.setAttribute("data-planificador-listo", "1");
  for (const details of document.querySelectorAll("details[data-planificador][open]"))
    buildOpenedPlanner(details);
}

function buildOpenedPlanner(details) {
  if (!planner || !details.hasAttribute("data-planificador")) return;
  if (details.getAttribute("data-planificador") === "todos") buildEmpirePlanner(details);
  else buildPlanner(details);
}

function startPage() {
  figureLabels = readJson(document.getElementById("etiquetas"), {});
  document.addEventListener(
    "toggle",
    (event) => {
      const details = event.target;
      if (!details.open || !details.closest) return;
      if (details.matches("details[data-planificador]")) buildOpenedPlanner(details);
      else buildPlanet(details.closest("article.planeta"));
    },
    true,
  );
  document.querySelectorAll("table.ord").forEach(makeSortable);
  startFilter();
  shareHeadingTitles();
  startPlanner();
  addEventListener("beforeprint", () => {
    document.querySelectorAll("article.planeta").forEach(buildPlanet);
    document.querySelectorAll("details:not([data-planificador])").forEach((details) => {
      details.open = true;
    });
  });
}

if (typeof document !== "undefined") startPage();

if (typeof module !== "undefined") {
  module.exports = {
    spanishFigure,
    shownFigure,
    forecastFigure,
    sortKey,
    compareKeys,
    sortedOrder,
    nextDirection,
    foldText,
    planetMatches,
    routesByPlanet,
    wholeInRange,
    ordersOf,
    isEmptyPlan,
    orderAttributes,
    orderText,
    buildOutLabel,
    shortBuilds,
    refusedText,
    ordersPlainText,
    plannedFigure,
    horizonDifference,
    empireSums,
    makePlanner,
    rowFigures,
    base64Bytes,
  };
}
