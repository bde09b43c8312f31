// The turn sheet's script, wired to the page: sortable tables, the filter
// box, each planet's full figures and forecast table built when its section
// opens, the planners once their module is compiled (with the plans kept
// from an earlier visit), the links that open a planner, and every section
// opened for printing. Without it the page still shows everything written
// in its markup. The page's state lives in one object, made here and handed
// to the modules that need it.
"use strict";

const { readJson, makeElement } = require("./dom.js");
const { makeSortable, shareHeadingTitles } = require("./sorting.js");
const { startFilter } = require("./filter.js");
const { compilePlanner, base64Bytes } = require("./planner_module.js");
const { copyOrders, showOrders } = require("./orders.js");
const { readPlanets } = require("./plans.js");
const { storageKey, browserStorage, hasPlan, restorePlans, keepPlans, forgetRestored } =
  require("./storage.js");
const { buildPlanet } = require("./planet_view.js");
const { buildEmpirePlanner, empireOutdated } = require("./empire_view.js");
const { startProposals, buildPlanetPlanner, buildEmpireProposals } =
  require("./proposal_view.js");
const { startRateButtons } = require("./apply_rate.js");

function makePageState() {
  return {
    labels: readJson(document.getElementById("etiquetas"), {}),
    // Every planet the page names, as its data lists them, by id.
    index: readJson(document.getElementById("planetas-datos"), []),
    builtPlanets: new WeakSet(),
    planner: null,  // the module, once compiled
    planets: new Map(),  // the own planets' plans by id (plans.js)
    thisTurnOrders: new Map(),  // by id, the planets whose plan is not empty
    storage: null,  // where the plans are kept (storage.js), and under what key
    storageKey: "",
    planChanged: null,  // told of every plan made (plans.js)
    empire: null,  // the empire's planner, once built (empire_view.js)
    limits: null,  // the proposals' limits in force, by key (proposal_view.js)
  };
}

// Whatever follows a planet's plan: its print, its kept copy, the empire's sums.
function planChanged(page, planet) {
  const details = document.querySelector(`details[data-planificador="${planet.id}"]`);
  if (details) details.toggleAttribute("data-con-plan", hasPlan(planet));  // page.css prints it
  forgetRestored(planet);
  empireOutdated(page);
  keepPlans(page);
}

// The links straight to a planner, made once the planners can be used:
// first in each own planet's section (the keyboard reaches the planner in
// one step), and after each of its warnings' sentence.
function addPlannerLinks() {
  const link = (id, text) => {
    const element = makeElement("a", null, text);
    element.setAttribute("href", `#plan-${id}`);
    return element;
  };
  for (const details of document.querySelectorAll("article.planeta details[data-planificador]")) {
    const heading = details.closest("article").querySelector(":scope > h3");
    heading.after(link(details.getAttribute("data-planificador"), "Planificador"));
  }
  for (const warning of document.querySelectorAll("#avisos li[data-planeta]")) {
    const id = warning.getAttribute("data-planeta");
    if (id && document.getElementById(`plan-${id}`)) warning.append(" ", link(id, "Planificar"));
  }
}

// A planner that a link leads to (from its planet's section or a warning)
// opens, the focus on it, so that the keyboard goes on inside it. It is
// built here, not at its toggle event, which comes later: a Tab pressed at
// once goes to its first control.
function openPlanner(page, id) {
  const details = id && document.getElementById(id);
  if (!details || !details.matches("details[data-planificador]") || details.hidden) return;
  details.open = true;
  buildOpenedPlanner(page, details);
  details.querySelector("summary").focus();
}

function followPlannerLinks(page) {
  document.addEventListener("click", (event) => {
    const link = event.target.closest && event.target.closest('a[href^="#plan-"]');
    if (!link) return;
    event.preventDefault();
    const hash = link.getAttribute("href");
    try {
      if (location.hash !== hash) history.pushState(null, "", hash);
    } catch {
      // the address keeps its old fragment; the planner opens all the same
    }
    openPlanner(page, hash.slice(1));
  });
  addEventListener("hashchange", () => openPlanner(page, location.hash.slice(1)));
  openPlanner(page, location.hash.slice(1));
}

function plannerUnavailable(why) {
  const line = document.getElementById("planificador-aviso");
  if (line) {
    line.textContent = why;
    line.hidden = false;
  }
}

async function startPlanner(page) {
  const data = readJson(document.getElementById("planificador"), null);
  const module = document.getElementById("modulo-planificador");
  if (!data || !module) return;
  if (typeof WebAssembly !== "object") {
    plannerUnavailable("El planificador necesita WebAssembly, que este navegador no tiene.");
    return;
  }
  try {
    page.planner = await compilePlanner(base64Bytes(module.textContent), data);
  } catch (error) {
    plannerUnavailable("El navegador no compila el m\u00f3dulo del planificador: " + error.message);
    return;
  }
  readPlanets(page, page.index);
  for (const details of document.querySelectorAll("details[data-planificador]")) details.hidden = false;
  const orders = document.querySelector(".ordenes");
  orders.hidden = false;
  const copy = orders.querySelector("button[name=copiar_ordenes]");
  copy.dataset.etiqueta = copy.textContent;  // the label it goes back to (orders.js)
  copy.addEventListener("click", () => copyOrders(page, copy));
  page.storage = browserStorage();
  page.storageKey = storageKey(location.pathname, data);
  page.planChanged = (planet) => planChanged(page, planet);
  startProposals(page);
  if (restorePlans(page)) showOrders(page);
  addPlannerLinks();
  startRateButtons(page);
  document.documentElement.setAttribute("data-planificador-listo", "1");
  for (const details of document.querySelectorAll("details[data-planificador][open]"))
    buildOpenedPlanner(page, details);
  followPlannerLinks(page);
}

function buildOpenedPlanner(page, details) {
  if (!page.planner || !details.hasAttribute("data-planificador")) return;
  if (details.getAttribute("data-planificador") !== "todos") {
    buildPlanetPlanner(page, details);
    return;
  }
  buildEmpirePlanner(page, details);
  buildEmpireProposals(page);
}

function startPage() {
  const page = makePageState();
  document.addEventListener(
    "toggle",
    (event) => {
      const details = event.target;
      if (!details.open || !details.closest) return;
      if (details.matches("details[data-planificador]")) buildOpenedPlanner(page, details);
      else buildPlanet(page, details.closest("article.planeta"));
    },
    true,
  );
  document.querySelectorAll("table.ord").forEach(makeSortable);
  startFilter(page.index);
  shareHeadingTitles();
  startPlanner(page);
  addEventListener("beforeprint", () => {
    document.querySelectorAll("article.planeta").forEach((article) => buildPlanet(page, article));
    document.querySelectorAll("details:not([data-planificador])").forEach((details) => {
      details.open = true;
    });
  });
}

if (typeof document !== "undefined") startPage();
