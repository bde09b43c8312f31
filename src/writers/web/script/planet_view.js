// A planet's section: its full figures and forecast table, built from its
// data when the section first opens.
"use strict";

const { shownFigure, forecastFigure } = require("./figures.js");
const { makeElement, appendCells, readJson } = require("./dom.js");
const { makeSortable } = require("./sorting.js");

// One small table per group of the full figures; a group whose figures the
// planet's block does not show is left out.
function buildFigureGroups(labels, figures, container) {
  let next = 0;
  for (const group of labels.grupos) {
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
function buildMineralTable(labels, figures, first, container) {
  const minerals = labels.minerales;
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
function buildForecastTable(labels, data, container) {
  const table = makeElement("table", "ord prev");
  appendCells(table.createTHead().insertRow(), "th", labels.prevision);
  const body = table.createTBody();
  data.turnos.forEach((turn, index) => {
    const row = body.insertRow();
    if (index < (data.pasados || 0)) row.className = "pas";
    const shown = turn.map((value, column) => forecastFigure(value, column, labels.columnaNativos));
    appendCells(row, "td", shown);
  });
  container.appendChild(table);
  makeSortable(table);
}

// `page.labels` the labels of every planet's figures, written once.
function buildPlanet(page, article) {
  if (!article || page.builtPlanets.has(article)) return;
  page.builtPlanets.add(article);
  const data = readJson(article.querySelector("script.datos"), null);
  const groups = makeElement("div", "grupos");
  const forecast = makeElement("div", "desp");
  article.querySelector("details.completas").appendChild(groups);
  article.querySelector("details.prevision").appendChild(forecast);
  const minerals = buildFigureGroups(page.labels, data.cifras, groups);
  buildMineralTable(page.labels, data.cifras, minerals, groups);
  buildForecastTable(page.labels, data, forecast);
}

module.exports = { buildPlanet };
