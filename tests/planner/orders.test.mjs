// The planner module under orders, against the native build: with random
// orders and under the build-out its cells equal the native rows bit for
// bit, and this turn's outcome the analysis's, on the sample game and the
// random games.
//
//   KELDRAN_PLANNER_WASM=<module> KELDRAN_PLANNER_CASES=<games> node --test tests/planner
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { loadPlannerModule, planRequest, plannedRows, thisTurn } from './planner_module.mjs';

const modulePath = process.env.KELDRAN_PLANNER_WASM;
const casesPath = process.env.KELDRAN_PLANNER_CASES;
const games = casesPath ? JSON.parse(readFileSync(casesPath, 'utf8')) : [];
const BUILD_OUT = [0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0];

// A cell as the native side codes it (planner_native_orders.h).
function nativeCode(cell) {
  switch (cell.kind) {
    case 'empty': return '';
    case 'integer': return String(cell.integer);
    case 'real': return `r${cell.realBits.toString(16).padStart(16, '0')}`;
    default: return `t${cell.text}`;
  }
}

// The module's rows under the orders against the native rows (or refusal).
function plannedDifferences(planner, game, planet, orders, nativeRows) {
  const planned = plannedRows(planner, planRequest(game, planet, orders));
  if (typeof nativeRows === 'number') {
    assert.equal(planned.refusal, nativeRows, `planet ${planet.id}: ${orders}`);
    return [];
  }
  assert.equal(planned.refusal, undefined, `planet ${planet.id}: refused ${orders}`);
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
  let planner;
  before(async () => { planner = await loadPlannerModule(modulePath); });

  test('the cases hold orders of every kind, refused ones and the build-out', () => {
    const planets = games.flatMap((game) => game.planets);
    assert.ok(games.length >= 51 && planets.every((planet) => Array.isArray(planet.buildOut)));
    const refused = planets.filter((planet) => typeof planet.planned === 'number');
    assert.ok(refused.length > 0 && refused.length < planets.length / 5);
    for (let word = 0; word <= 12; ++word)
      assert.ok(planets.some((planet) => planet.orders[word] > 0), `word ${word} never given`);
  });

  for (const game of games) {
    test(`equals the native rows and this turn under random orders: ${game.name}`, () => {
      const found = game.planets.flatMap((planet) =>
        plannedDifferences(planner, game, planet, planet.orders, planet.planned));
      assert.deepEqual(found.slice(0, 5), [], `${found.length} cells differ`);
      for (const planet of game.planets) {
        const outcome = thisTurn(planner, planRequest(game, planet, planet.orders));
        const expected = typeof planet.thisTurn === 'number'
          ? { refusal: planet.thisTurn } : { outcome: planet.thisTurn };
        assert.deepEqual(outcome, expected, `planet ${planet.id}: ${planet.orders}`);
      }
    });

    test(`equals the native rows under the build-out: ${game.name}`, () => {
      const found = game.planets.flatMap((planet) =>
        plannedDifferences(planner, game, planet, BUILD_OUT, planet.buildOut));
      assert.deepEqual(found.slice(0, 5), [], `${found.length} cells differ`);
    });
  }
});
