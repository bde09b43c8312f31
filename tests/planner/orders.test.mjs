// The planner module under orders, against the native build: with random
// orders and under the build-out its cells equal the native rows bit for
// bit, and this turn's outcome the analysis's, on the sample game and the
// random games.
//
//   KELDRAN_PLANNER_WASM=<module> KELDRAN_PLANNER_CASES=<games> node --test tests/planner
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { byName, gamePlanner, loadModule, realBits, recordOf } from './game_planner.mjs';

const modulePath = process.env.KELDRAN_PLANNER_WASM;
const casesPath = process.env.KELDRAN_PLANNER_CASES;
const games = casesPath ? JSON.parse(readFileSync(casesPath, 'utf8')) : [];

// A cell as the native side codes it (planner_native_orders.h).
function nativeCode(cell) {
  switch (cell.kind) {
    case 'empty': return '';
    case 'integer': return String(cell.integer);
    case 'real': return `r${realBits(cell.real).toString(16).padStart(16, '0')}`;
    default: return `t${cell.text}`;
  }
}

// The module's rows under the orders (by name) against the native rows, or
// its refusal.
function plannedDifferences(planner, game, planet, orders, nativeRows) {
  const planned = planner.rows(recordOf(planet), orders);
  if (typeof nativeRows === 'number') {
    assert.equal(planned.refusal, nativeRows, `planet ${planet.id}: ${JSON.stringify(orders)}`);
    return [];
  }
  assert.equal(planned.refusal, undefined, `planet ${planet.id}: refused ${JSON.stringify(orders)}`);
  assert.equal(planned.rows.length, nativeRows.length, `planet ${planet.id}`);
  const found = [];
  planned.rows.forEach((cells, ahead) => {
    const native = nativeRows[ahead].split(',');
    cells.forEach((cell, column) => {
      if (nativeCode(cell) !== native[column])
        found.push({ planet: planet.id, orders, turn: game.turn + ahead, column,
                     module: nativeCode(cell), native: native[column] });
    });
  });
  return found;
}

describe('planner module under orders',
         { skip: !modulePath && 'KELDRAN_PLANNER_WASM is not set' }, () => {
  let loaded;
  before(() => { loaded = loadModule(modulePath); });

  test('the cases hold orders of every kind, refused ones and the build-out', () => {
    const planets = games.flatMap((game) => game.planets);
    assert.ok(games.length >= 51 && planets.every((planet) => Array.isArray(planet.buildOut)));
    const refused = planets.filter((planet) => typeof planet.planned === 'number');
    assert.ok(refused.length > 0 && refused.length < planets.length / 5);
    for (const [at, word] of games[0].words.ordenes.entries())
      assert.ok(planets.some((planet) => planet.orders[at] > 0), `${word.nombre} never given`);
  });

  for (const game of games) {
    test(`equals the native rows and this turn under random orders: ${game.name}`, () => {
      const planner = gamePlanner(loaded.module, game);
      const found = game.planets.flatMap((planet) => plannedDifferences(
        planner, game, planet, byName(planet.orders, game.words.ordenes), planet.planned));
      assert.deepEqual(found.slice(0, 5), [], `${found.length} cells differ`);
      for (const planet of game.planets) {
        const outcome = planner.thisTurn(recordOf(planet), byName(planet.orders, game.words.ordenes));
        const expected = typeof planet.thisTurn === 'number'
          ? null : byName(planet.thisTurn, game.words.este_turno);
        assert.deepEqual(outcome, expected, `planet ${planet.id}: ${planet.orders}`);
      }
    });

    test(`equals the native rows under the build-out: ${game.name}`, () => {
      const planner = gamePlanner(loaded.module, game);
      const found = game.planets.flatMap((planet) =>
        plannedDifferences(planner, game, planet, { construir_todo: 1 }, planet.buildOut));
      assert.deepEqual(found.slice(0, 5), [], `${found.length} cells differ`);
    });
  }
});
