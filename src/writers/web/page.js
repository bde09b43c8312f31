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

function startPage() {
  figureLabels = readJson(document.getElementById("etiquetas"), {});
  document.addEventListener(
    "toggle",
    (event) => {
      const details = event.target;
      if (details.open && details.closest) buildPlanet(details.closest("article.planeta"));
    },
    true,
  );
  document.querySelectorAll("table.ord").forEach(makeSortable);
  startFilter();
  shareHeadingTitles();
  addEventListener("beforeprint", () => {
    document.querySelectorAll("article.planeta").forEach(buildPlanet);
    document.querySelectorAll("details").forEach((details) => {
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
  };
}
