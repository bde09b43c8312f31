// The page script's pure helpers, from the modules the page bundles:
// Spanish figures, the sort keys and order, the filter's matching.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");

const script = (name) => require(path.join(__dirname, "../../../src/writers/web/script", name));
const page = { ...script("figures.js"), ...script("sorting.js"), ...script("filter.js") };

test("whole numbers are grouped by points from five digits on", () => {
  const cases = [
    [0, "0"],
    [-1, "-1"],
    [9840, "9840"],
    [-1500, "-1500"],
    [46661, "46.661"],
    [-12500, "-12.500"],
    [100000, "100.000"],
    [1234567, "1.234.567"],
    [-2147483648, "-2.147.483.648"],
  ];
  for (const [number, shown] of cases) assert.equal(page.spanishFigure(number), shown, `${number}`);
});

test("the data's texts show as they come, its numbers as figures", () => {
  assert.equal(page.shownFigure("1,67"), "1,67");
  assert.equal(page.shownFigure("No disponible."), "No disponible.");
  assert.equal(page.shownFigure(30000), "30.000");
});

test("a missing forecast figure says why in the natives' column only", () => {
  const natives = 3;
  assert.equal(page.forecastFigure(null, natives, natives), "sin nativos");
  assert.equal(page.forecastFigure(null, 4, natives), "\u2013");
  assert.equal(page.forecastFigure(0, natives, natives), "0");
  assert.equal(page.forecastFigure(46661, 1, natives), "46.661");
});

test("a cell's sort key is its figure, its text, or empty", () => {
  // [text, data-value, text column, key]
  const cases = [
    ["46.661", null, false, 46661],
    ["-12.500", null, false, -12500],
    ["1,67", null, false, 1.67],
    ["0,00", null, false, 0],
    [" 12 ", null, false, 12],
    ["Sí", "1", false, 1],
    ["No", "0", false, 0],
    ["sin nativos", "", false, null],
    ["más allá de la previsión", null, false, null],
    ["\u2013", null, false, null],
    ["", null, false, null],
    ["Kalaudia", null, true, "Kalaudia"],
    ["-", null, true, null],
    ["", null, true, null],
    ["ya tiene starbase", "", true, null],
  ];
  for (const [text, value, isText, key] of cases) {
    assert.equal(page.sortKey(text, value, isText), key, `«${text}» (${value})`);
  }
});

test("rows sort by their keys, empty ones last, ties in the report's order", () => {
  const keys = [3, null, 1, 3, 2, null];
  assert.deepEqual(page.sortedOrder(keys, "ascending"), [2, 4, 0, 3, 1, 5]);
  assert.deepEqual(page.sortedOrder(keys, "descending"), [0, 3, 4, 2, 1, 5]);
  assert.deepEqual(page.sortedOrder(keys, null), [0, 1, 2, 3, 4, 5]);
  assert.deepEqual(page.sortedOrder([], "ascending"), []);
});

test("texts sort in Spanish order, figures by value", () => {
  const names = ["Oso", "Ñandú", "Nube", "árbol", null, "Zeta"];
  const order = page.sortedOrder(names, "ascending").map((index) => names[index]);
  assert.deepEqual(order, ["árbol", "Nube", "Ñandú", "Oso", "Zeta", null]);
  const figures = [10, 9, 100, -5];
  assert.deepEqual(page.sortedOrder(figures, "ascending"), [3, 1, 0, 2]);
});

test("a heading sorts ascending, descending, then back to the report's order", () => {
  assert.equal(page.nextDirection(null), "ascending");
  assert.equal(page.nextDirection("ascending"), "descending");
  assert.equal(page.nextDirection("descending"), null);
});

test("the arrow keys move among a table's sort buttons, stopping at its ends", () => {
  const cases = [
    [3, "ArrowRight", 4],
    [3, "ArrowLeft", 2],
    [0, "ArrowLeft", 0],
    [24, "ArrowRight", 24],
    [7, "Home", 0],
    [7, "End", 24],
    [7, "Tab", null],
    [7, "Enter", null],
  ];
  for (const [index, key, next] of cases)
    assert.equal(page.headingAfterKey(index, key, 25), next, `${index} ${key}`);
});

test("the filter matches a number exactly, a name or a route's name in part", () => {
  const kalaudia = { id: "214", name: "Kalaudia", routes: ["Núcleo, mundos principales"] };
  const fenix = { id: "7", name: "Fénix", routes: ["Minería", "Frontera"] };
  const alone = { id: "12", name: "Oriodia", routes: undefined };
  const noPlanet = { id: "", name: "", routes: undefined };
  // [query, planet, shown]
  const cases = [
    ["", kalaudia, true],
    ["   ", kalaudia, true],
    ["214", kalaudia, true],
    [" 214 ", kalaudia, true],
    ["21", kalaudia, false],
    ["2140", kalaudia, false],
    ["KALA", kalaudia, true],
    ["audi", kalaudia, true],
    ["nucleo", kalaudia, true],
    ["mundos", kalaudia, true],
    ["fenix", fenix, true],
    ["FÉNIX", fenix, true],
    ["mineria", fenix, true],
    ["front", fenix, true],
    ["norte", fenix, false],
    ["7", fenix, true],
    ["norte", alone, false],
    ["oriodia", alone, true],
    ["1", alone, false],
    ["kalaudia", noPlanet, true],
    ["", noPlanet, true],
  ];
  for (const [query, planet, shown] of cases) {
    assert.equal(page.planetMatches(query, planet), shown, `«${query}» for ${planet.name}`);
  }
});
