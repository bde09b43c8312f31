// The planner module's proposal search against the native build's, on the
// sample game and five random games: the same orders and the same limits
// holding its builds back, word for word.
//
//   KELDRAN_PLANNER_WASM=<module> KELDRAN_PLANNER_CASES=<games> node --test tests/planner
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { byName, gamePlanner, loadModule, recordOf } from './game_planner.mjs';

const modulePath = process.env.KELDRAN_PLANNER_WASM;
const casesPath = process.env.KELDRAN_PLANNER_CASES;
const games = casesPath ? JSON.parse(readFileSync(casesPath, 'utf8')) : [];
const searched = games.filter((game) => game.planets.some((planet) => 'proposal' in planet));

describe('planner module proposals', { skip: !modulePath || !casesPath }, () => {
  let loaded;
  before(() => { loaded = loadModule(modulePath); });

  test('the sample game and five random games hold proposals that give orders', () => {
    assert.equal(searched.length, 6);
    assert.equal(searched[0].name, 'sample game');
    const proposals = searched.flatMap((game) => game.planets.map((planet) => planet.proposal));
    assert.ok(proposals.some((words) => Array.isArray(words) && words.some((word) => word > 0)));
  });

  for (const game of searched) {
    test(`the module proposes what the native build does: ${game.name}`, () => {
      const planner = gamePlanner(loaded.module, game);
      const ordersLength = game.words.ordenes.length;
      for (const planet of game.planets) {
        const found = planner.propose(recordOf(planet));
        if (typeof planet.proposal === 'number') {
          assert.deepEqual(found, { refusal: planet.proposal }, `planet ${planet.id}`);
          continue;
        }
        assert.deepEqual(found, {
          orders: byName(planet.proposal.slice(0, ordersLength), game.words.ordenes),
          proposal: byName(planet.proposal.slice(ordersLength), game.words.propuesta),
        }, `planet ${planet.id}`);
      }
    });
  }
});
