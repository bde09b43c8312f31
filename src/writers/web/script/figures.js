// Spanish figures and the few words that go with them, as the report
// writes them.
"use strict";

// A whole number the Spanish way: thousands grouped by "." from five digits
// on («9840», «46.661», «-12.500»).
function spanishFigure(number) {
  let digits = String(Math.abs(number));
  if (digits.length >= 5) digits = digits.replace(/\B(?=(\d{3})+$)/g, ".");
  return (number < 0 ? "-" : "") + digits;
}

// A whole difference with its sign, the Spanish way.
function signedFigure(number) {
  return (number > 0 ? "+" : "") + spanishFigure(number);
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

// «1 mina», «12.000 minas».
function counted(count, one, many) {
  return `${spanishFigure(count)} ${count === 1 ? one : many}`;
}

// «a», «a y b», «a, b y c».
function joinedWithY(parts) {
  if (parts.length < 2) return parts.join("");
  return `${parts.slice(0, -1).join(", ")} y ${parts[parts.length - 1]}`;
}

module.exports = { spanishFigure, signedFigure, shownFigure, forecastFigure, counted, joinedWithY };
