// The tables' headings: each sorts its table by its column, and the route
// tables share the first one's titles.
"use strict";

const { makeElement } = require("./dom.js");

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

function cellSortKey(cell) {
  if (!cell) return null;
  return sortKey(cell.textContent, cell.getAttribute("data-value"), cell.classList.contains("t"));
}

// The heading an arrow key (or Home, End) moves to among `count`
// headings, from `index`; null for a key that moves nothing.
function headingAfterKey(index, key, count) {
  const moves = { ArrowLeft: index - 1, ArrowRight: index + 1, Home: 0, End: count - 1 };
  if (!(key in moves)) return null;
  return Math.min(Math.max(moves[key], 0), count - 1);
}

// A table's sort buttons are one stop of the Tab key (the last one used)
// and the arrow keys move among them: a route table of 25 columns costs the
// keyboard one press on its way through the page, not 25.
function oneTabStop(buttons) {
  const stopAt = (chosen) => {
    for (const button of buttons) button.tabIndex = button === chosen ? 0 : -1;
  };
  stopAt(buttons[0]);
  buttons.forEach((button, index) => {
    button.addEventListener("focus", () => stopAt(button));
    button.addEventListener("keydown", (event) => {
      const next = headingAfterKey(index, event.key, buttons.length);
      if (next === null) return;
      event.preventDefault();
      buttons[next].focus();
    });
  });
}

// Each heading's text goes into a button that sorts the table by its column.
function makeSortable(table) {
  const body = table.tBodies[0];
  const headings = Array.from(table.tHead.rows[0].cells);
  const reportOrder = Array.from(body.rows);
  table.classList.add("activa");
  const buttons = headings.map((heading, column) => {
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
    return button;
  });
  oneTabStop(buttons);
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

module.exports = { sortKey, compareKeys, sortedOrder, nextDirection, headingAfterKey, makeSortable,
  shareHeadingTitles };
