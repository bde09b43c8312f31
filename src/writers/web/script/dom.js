// The page's elements as the other modules make and read them.
"use strict";

function makeElement(tag, className, text) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  if (text !== undefined && text !== null) element.textContent = text;
  return element;
}

// A button that is no form's submit, named for the script and the checks.
function makeButton(name, text) {
  const element = makeElement("button", null, text);
  Object.assign(element, { type: "button", name });
  return element;
}

function appendCells(row, tag, texts) {
  for (const text of texts) row.appendChild(makeElement(tag, null, text));
}

// The data of a JSON block of the page.
function readJson(element, otherwise) {
  return element ? JSON.parse(element.textContent) : otherwise;
}

// The SVG namespace, from the page's own charts: the page names no address.
function svgElement(tag, attributes) {
  const element = document.createElementNS(document.querySelector("svg").namespaceURI, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  return element;
}

// A table whose rows carry data-turno and whose cells carry data-col, and
// data-value where cellOf gives one: `columns` names, `headings` by name.
function tableOf(columns, headings, rows, cellOf, className) {
  const table = makeElement("table", className);
  appendCells(table.createTHead().insertRow(), "th", columns.map((name) => headings[name]));
  const body = table.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    line.setAttribute("data-turno", String(row.turn));
    for (const name of columns) {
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

module.exports = { makeElement, makeButton, appendCells, readJson, svgElement, tableOf };
