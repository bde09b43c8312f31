// The planner module as a script uses it: instantiated with no imports, its
// blocks allocated once, one planet's rows read back as typed cells.
import { readFileSync } from 'node:fs';

const CELL_KINDS = ['empty', 'integer', 'real', 'text'];
const RECORD_BYTES = 85;
const SETTINGS_WORDS = 13;
const ORDER_WORDS = 16;
const MOST_TURNS = 100;
const THIS_TURN_WORDS = 8;

export async function loadPlannerModule(path) {
  const bytes = readFileSync(path);
  const { instance, module } = await WebAssembly.instantiate(bytes, {});
  const exports = instance.exports;
  exports._initialize?.();
  const columns = exports.keldran_planner_columns();
  const cellSize = exports.keldran_planner_cell_size();
  const capacity = (MOST_TURNS + 1) * columns;
  const blocks = {
    record: exports.keldran_planner_alloc(RECORD_BYTES),
    settings: exports.keldran_planner_alloc(SETTINGS_WORDS * 4),
    orders: exports.keldran_planner_alloc(ORDER_WORDS * 4),
    cells: exports.keldran_planner_alloc(capacity * cellSize),
    outcome: exports.keldran_planner_alloc(THIS_TURN_WORDS * 4),
  };
  return { bytes, module, exports, columns, cellSize, capacity, blocks };
}

// What plannedRows and thisTurn take for a planet of a game of the cases
// (planner_cases): its record from hex, the game's settings, race and turns.
export function planRequest(game, planet, orders) {
  const record = Uint8Array.from(planet.record.match(/../g), (pair) => parseInt(pair, 16));
  return { record, settings: game.settings, race: game.race, turn: game.turn, turns: game.turns,
           orders };
}

// The record, the settings and the orders (none: all zero) into their blocks.
function fillBlocks({ exports, blocks }, { record, settings, orders }) {
  const memory = exports.memory.buffer;
  new Uint8Array(memory, blocks.record, RECORD_BYTES).set(record);
  new Int32Array(memory, blocks.settings, SETTINGS_WORDS).set(settings);
  const orderWords = new Int32Array(memory, blocks.orders, ORDER_WORDS);
  orderWords.fill(0);
  if (orders) orderWords.set(orders);
}

// The rows of a planet, each an array of { kind, text, integer, real, realBits };
// or the module's (negative) refusal as { refusal }.
export function plannedRows(planner, { record, settings, race, turn, turns, orders }) {
  const { exports, blocks, columns, cellSize, capacity } = planner;
  const memory = () => exports.memory.buffer;
  fillBlocks(planner, { record, settings, orders });
  const count = exports.keldran_planner_rows(blocks.record, blocks.settings, race, turn, turns,
                                             blocks.orders, blocks.cells, capacity);
  if (count < 0) return { refusal: count };
  const view = new DataView(memory(), blocks.cells, count * columns * cellSize);
  const rows = [];
  for (let row = 0; row < count; ++row) {
    const cells = [];
    for (let column = 0; column < columns; ++column) {
      const at = (row * columns + column) * cellSize;
      cells.push({
        kind: CELL_KINDS[view.getUint8(at)],
        text: view.getUint8(at + 1),
        integer: view.getBigInt64(at + 8, true),
        real: view.getFloat64(at + 16, true),
        realBits: view.getBigUint64(at + 16, true),
      });
    }
    rows.push(cells);
  }
  return { rows };
}

// What this turn's orders do, as the module's 8 words; or { refusal }.
export function thisTurn(planner, { record, settings, race, turn, orders }) {
  const { exports, blocks } = planner;
  fillBlocks(planner, { record, settings, orders });
  const result = exports.keldran_planner_this_turn(blocks.record, blocks.settings, race, turn,
                                                   blocks.orders, blocks.outcome);
  if (result < 0) return { refusal: result };
  return { outcome: [...new Int32Array(exports.memory.buffer, blocks.outcome, THIS_TURN_WORDS)] };
}
