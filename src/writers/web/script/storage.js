// The plans the player made, kept in the browser's storage and given back
// when the page is opened again. Where the browser refuses its storage (a
// setting, a private window, a full quota), nothing is kept and nothing is
// said: the plans work as before, for this visit only.
"use strict";

const { counted } = require("./figures.js");
const { makeElement } = require("./dom.js");
const { ordersOf, isEmptyPlan } = require("./orders.js");
const { ensureBase, planPlanet } = require("./plans.js");

// The key names the page's own path (pages opened from files share one
// storage), its game, player and turn: another turn's page plans afresh.
function storageKey(path, data) {
  return `keldran:${path}:${data.partida}:${data.raza}:${data.turno}`;
}

// Whether the planet's orders change anything: a refused value leaves none.
function hasPlan(planet) {
  return Boolean(planet.orders) && !isEmptyPlan(planet.orders);
}

// The values of every planet with a plan, by id, as they are kept.
function keptPlans(planets) {
  const kept = {};
  for (const planet of planets) if (hasPlan(planet)) kept[planet.id] = planet.values;
  return kept;
}

// A kept planet's values, only the texts and ticks a control can hold.
function controlValues(kept) {
  if (!kept || typeof kept !== "object") return {};
  return Object.fromEntries(Object.entries(kept).filter(([, value]) =>
    typeof value === "string" || typeof value === "boolean"));
}

// The kept plans, by id; none where nothing (or nothing readable) is kept.
function readKept(storage, key) {
  try {
    const kept = JSON.parse(storage.getItem(key) || "{}");
    return kept && typeof kept === "object" && !Array.isArray(kept) ? kept : {};
  } catch {
    return {};
  }
}

function writeKept(storage, key, kept) {
  try {
    if (Object.keys(kept).length) storage.setItem(key, JSON.stringify(kept));
    else storage.removeItem(key);
  } catch {
    // refused: nothing is kept
  }
}

// The browser's storage; merely reading it throws where the browser refuses it.
function browserStorage() {
  try {
    return globalThis.localStorage || null;
  } catch {
    return null;
  }
}

const RESTORED = "Plan recuperado: este navegador lo guard\u00f3 en una visita anterior; " +
  "\u00abRestablecer\u00bb lo borra.";

// The kept plans given back to their planets, each planner saying so; how
// many came back. A plan the module or the controls refuse stays out.
function restorePlans(page) {
  let restored = 0;
  for (const [id, kept] of Object.entries(readKept(page.storage, page.storageKey))) {
    const planet = page.planets.get(id);
    const values = controlValues(kept);
    if (!planet || !ensureBase(page.planner, planet)) continue;
    if (ordersOf(values, page.planner.orderWords).refused.length) continue;
    if (planPlanet(page, planet, values) !== null || !hasPlan(planet)) continue;
    const details = document.querySelector(`details[data-planificador="${id}"]`);
    if (details) details.querySelector("summary").after(makeElement("p", "plan-recuperado", RESTORED));
    restored += 1;
  }
  if (restored) {
    document.querySelector(".ordenes h2").after(makeElement("p", "nota plan-recuperado",
      `Planes recuperados de una visita anterior: ${counted(restored, "planeta", "planetas")}.`));
  }
  return restored;
}

// The limits the player changed are kept with the plans, under a name no
// planet's id can be.
const LIMITS_KEPT = "limites";

// Keeps every plan as it now stands, and the limits the player changed,
// once the changes of this step are done (the empire's orders change
// hundreds of plans at once).
function keepPlans(page) {
  if (page.keeping) return;
  page.keeping = true;
  queueMicrotask(() => {
    page.keeping = false;
    const kept = keptPlans(page.planets.values());
    if (page.limitsChanged) kept[LIMITS_KEPT] = page.limits;
    writeKept(page.storage, page.storageKey, kept);
  });
}

// The limits kept by an earlier visit, as they were written (limits.js reads them).
function keptLimits(page) {
  return readKept(page.storage, page.storageKey)[LIMITS_KEPT];
}

// A plan cleared takes its planner's line of a plan restored with it.
function forgetRestored(planet) {
  if (hasPlan(planet)) return;
  const line = document.querySelector(`details[data-planificador="${planet.id}"] > .plan-recuperado`);
  if (line) line.remove();
}

module.exports = { storageKey, hasPlan, keptPlans, controlValues, readKept, writeKept,
  browserStorage, restorePlans, keepPlans, keptLimits, forgetRestored };
