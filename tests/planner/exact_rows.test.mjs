// The planner module against the program: with no orders, every cell of
// every row it writes equals the spreadsheet's forecast row of the same
// planet and turn, on the sample game and on random games.
//
//   KELDRAN_PLANNER_WASM=<module> KELDRAN_PLANNER_CASES=<games> node --test tests/planner
// (the games: the JSON file that planner_cases writes; CTest runs it)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { gamePlanner, loadModule, recordOf } from './game_planner.mjs';
import { cellText, parseSpreadsheet, rowsByPlanetTurn } from './spreadsheet_text.mjs';

const MOST_MODULE_BYTES = 150 * 1024;

const modulePath = process.env.KELDRAN_PLANNER_WASM;
const casesPath = process.env.KELDRAN_PLANNER_CASES;
const games = casesPath ? JSON.parse(readFileSync(casesPath, 'utf8')) : [];

function spreadsheetRows(text) {
  const { header, rows } = parseSpreadsheet(text);
  return { header, rows: rowsByPlanetTurn(header, rows) };
}

// Every cell of the planet's rows that differs from the spreadsheet's.
function differences(planner, game, planet, sheet) {
  const planned = planner.rows(recordOf(planet), {});
  assert.equal(planned.refusal, undefined, `planet ${planet.id}: refused`);
  assert.equal(planned.rows.length, game.turns + 1);
  const found = [];
  planned.rows.forEach((cells, ahead) => {
    const row = sheet.rows.get(`${planet.id}/${game.turn + ahead}`);
    assert.ok(row, `planet ${planet.id}: no spreadsheet row at turn ${game.turn + ahead}`);
    cells.forEach((cell, column) => {
      const text = cellText(cell);
      if (text !== null && text !== row[column])
        found.push({ planet: planet.id, turn: game.turn + ahead, column: sheet.header[column],
                     module: text, spreadsheet: row[column] });
    });
  });
  return found;
}

describe('planner module', { skip: !modulePath && 'KELDRAN_PLANNER_WASM is not set' }, () => {
  let loaded;
  before(() => { loaded = loadModule(modulePath); });

  test('imports nothing and fits its size', () => {
    assert.deepEqual(WebAssembly.Module.imports(loaded.module), []);
    assert.ok(loaded.bytes.length <= MOST_MODULE_BYTES,
              `${loaded.bytes.length} bytes, more than ${MOST_MODULE_BYTES}`);
  });

  test('has the cases: the sample game and at least 50 random games', () => {
    assert.ok(games.length >= 51, `${games.length} games in ${casesPath}`);
    assert.ok(games.every((game) => game.planets.length > 0));
  });

  for (const game of games) {
    test(`equals the spreadsheet's rows: ${game.name}`, () => {
      const sheet = spreadsheetRows(game.spreadsheet);
      const planner = gamePlanner(loaded.module, game, sheet.header);
      const found = game.planets.flatMap((planet) => differences(planner, game, planet, sheet));
      const columns = [...new Set(found.map((difference) => difference.column))];
      assert.deepEqual(found.slice(0, 5), [], `${found.length} cells differ, in ${columns}`);
    });
  }
});
