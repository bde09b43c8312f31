// The proposed plan as the planner says it: its sentence of orders, gain
// at the horizon and the limits that held it back, as the workbook says it.
"use strict";

const { spanishFigure, signedFigure, counted, joinedWithY } = require("./figures.js");
const { STRUCTURES } = require("./orders.js");
const { MINERAL_COLUMNS } = require("./plans.js");

const LIMIT_KEYS = ["FELCOL", "FELNAT", "RESERVA"];

// «con suelo 70», «estable», «del 12 %»; growth first «0 hasta el turno
// 50, luego con suelo 70»; empty without a tax order. As the workbook says
// them.
function colonistTaxWords(orders, limits) {
  const rule = orders.colonos_suelo ? `con suelo ${limits.FELCOL}`
    : orders.colonos_estable ? "estable"
      : orders.colonos_impuesto_dado ? `del ${orders.colonos_impuesto} %` : "";
  if (!orders.colonos_crecer_hasta) return rule;
  return `0 hasta el turno ${orders.colonos_crecer_hasta}, luego ${rule || "el de ahora"}`;
}

function nativeTaxWords(orders, limits) {
  if (orders.nativos_suelo) return `con suelo ${limits.FELNAT}`;
  if (orders.nativos_mejor) return "el mejor";
  return orders.nativos_impuesto_dado ? `del ${orders.nativos_impuesto} %` : "";
}

function taxWords(orders, limits) {
  const races = [];
  const colonists = colonistTaxWords(orders, limits), natives = nativeTaxWords(orders, limits);
  if (colonists) races.push(`de los colonos ${colonists}`);
  if (natives) races.push(`de los nativos ${natives}`);
  return races.length ? `impuesto ${races.join(", ")}` : "";
}

// «factorías y minas hasta el máximo sin pasar de los límites».
function buildWords(orders) {
  const built = [];
  if (orders.construir_todo) {
    built.push("factor\u00edas, minas y defensas hasta el m\u00e1ximo");
  } else {
    const out = STRUCTURES.filter(([name]) => orders[`${name}_todas`]);
    if (out.length) built.push(`${joinedWithY(out.map(([, , many]) => many))} hasta el m\u00e1ximo`);
    for (const [name, , many] of STRUCTURES)
      if (!orders[`${name}_todas`] && orders[name] > 0)
        built.push(`${spanishFigure(orders[name])} ${many} por turno`);
  }
  if (!built.length) return "";
  let words = built.join(", ");
  if (orders.respetar_limites) words += " sin pasar de los l\u00edmites";
  if (orders.vender_para_construir) words += ", vendiendo supplies para construir";
  return words;
}

// «En el turno 56: +1240 MCs, +310 supplies, +2100 kt de minerales,
// felicidad de los colonos 70.»: `plan` and `base` the horizon's rows.
function gainWords(plan, base) {
  const minerals = (row) => MINERAL_COLUMNS.reduce((sum, column) => sum + (row[column] || 0), 0);
  const gains = [`${signedFigure(plan.mc - base.mc)} MCs`,
    `${signedFigure(plan.supplies - base.supplies)} supplies`];
  if (minerals(plan) !== minerals(base))
    gains.push(`${signedFigure(minerals(plan) - minerals(base))} kt de minerales`);
  if (plan.colonos_felicidad !== null)
    gains.push(`felicidad de los colonos ${spanishFigure(plan.colonos_felicidad)}`);
  if (plan.nativos_felicidad !== null)
    gains.push(`felicidad de los nativos ${spanishFigure(plan.nativos_felicidad)}`);
  return `En el turno ${plan.turno}: ${gains.join(", ")}.`;
}

// «La felicidad de los nativos (suelo 70) no deja construir más de 12
// minas.»: `held` [{ limite: "FELNAT", estructura: "minas", construidas }].
function heldWords(held, limits) {
  const by = {
    FELCOL: `La felicidad de los colonos (suelo ${limits.FELCOL})`,
    FELNAT: `La felicidad de los nativos (suelo ${limits.FELNAT})`,
    RESERVA: `La reserva de ${spanishFigure(limits.RESERVA)} MCs`,
  };
  return held.map((one) => {
    const [, unit, units] = STRUCTURES.find(([name]) => name === one.estructura);
    return ` ${by[one.limite]} no deja construir m\u00e1s de ${counted(one.construidas, unit,
      units)}.`;
  }).join("");
}

// The limits that held a searched proposal's builds back, from the module's
// proposal words by name («frena_felnat», «frena_felnat_estructura»,
// «frena_felnat_construidas»), in the order of their keys.
function heldOf(words) {
  return LIMIT_KEYS.filter((key) => words[`frena_${key.toLowerCase()}`])
    .map((key) => {
      const prefix = `frena_${key.toLowerCase()}`;
      return { limite: key, estructura: STRUCTURES[words[`${prefix}_estructura`]][0],
        construidas: words[`${prefix}_construidas`] };
    });
}

// The limits that held the run's proposal back, as the page embeds them:
// [limit, structure, built] by the keys' and structures' order.
function embeddedHeld(frena) {
  return (frena || []).map(([limit, structure, built]) =>
    ({ limite: LIMIT_KEYS[limit], estructura: STRUCTURES[structure][0], construidas: built }));
}

// The sentence of a proposal: `orders` by word name, `plan` and `base` the
// horizon's rows under it and with no orders, `held` the limits that held
// its builds back, `limits` by key, `megacreditsNow` the planet's MCs at T.
function proposalSentence({ orders, plan, base, held, limits, megacreditsNow }) {
  const parts = [taxWords(orders, limits), buildWords(orders)].filter(Boolean);
  const sentence = parts.length
    ? `Propuesta: ${parts.join("; ")}. ${gainWords(plan, base)}${heldWords(held, limits)}`
    : "Propuesta: dejarlo como est\u00e1; ning\u00fan plan probado da m\u00e1s sin pasar de " +
      "los l\u00edmites.";
  if (megacreditsNow >= limits.RESERVA) return sentence;
  return `${sentence} Tiene ${spanishFigure(megacreditsNow)} MCs, menos que la reserva de ${
    spanishFigure(limits.RESERVA)}.`;
}

module.exports = { heldOf, embeddedHeld, proposalSentence };
