// The filter box: it shows only the planet rows, sections and warnings of
// the planets whose number, name or route the query names.
"use strict";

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

// Each planet of the page's data ({ id, nombre, rutas }) by its id, as the
// filter matches it; of two entries of one id the first.
function planetsById(index) {
  const planets = new Map();
  for (const planet of index)
    if (!planets.has(planet.id))
      planets.set(planet.id, { id: planet.id, name: planet.nombre, routes: planet.rutas });
  return planets;
}

// The id of the first planet of the page's data that the query finds (own
// planets come first, in the page's order); null for none or an empty query.
function firstMatch(query, index) {
  if (query.trim() === "") return null;
  const found = Array.from(planetsById(index).values()).find((planet) =>
    planetMatches(query, planet));
  return found ? found.id : null;
}

// Enter goes to the first planet found: its section, or, for a planet of
// others, its row; the keyboard goes on from there.
function goToFirstMatch(query, index) {
  const id = firstMatch(query, index);
  const place = id && (document.getElementById(`p${id}`) ||
    document.querySelector(`#otros tr[data-planeta="${id}"]`));
  if (!place) return;
  place.tabIndex = -1;
  place.focus();
}

// A warning the filter finds inside a closed details opens it; once the
// query no longer needs it, the filter closes it again.
function startFilter(index) {
  const box = document.getElementById("filtro");
  if (!box) return;
  const planets = planetsById(index);
  const planetOf = (id) => {
    if (!planets.has(id)) planets.set(id, { id, name: "", routes: [] });
    return planets.get(id);
  };
  const elements = filteredElements();
  const openedByFilter = new Set();
  box.hidden = false;
  box.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    goToFirstMatch(box.value, index);
  });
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

module.exports = { foldText, planetMatches, firstMatch, startFilter };
