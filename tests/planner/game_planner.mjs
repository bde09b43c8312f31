// The page's binding of the planner module (src/writers/web/script), set
// up for a game of the cases that planner_cases writes: its race, turn,
// horizon and settings, and the module's words by name as the page gets
// them.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { makePlanner, byName } = require('../../src/writers/web/script/planner_module.js');

// Words the native side wrote in a table's order, by their names.
export { byName };

export function loadModule(path) {
  const bytes = readFileSync(path);
  return { bytes, module: new WebAssembly.Module(bytes) };
}

// A fresh instance for each game: the binding allocates its blocks once.
export function gamePlanner(module, game, columns = []) {
  const { exports } = new WebAssembly.Instance(module, {});
  return makePlanner(exports, { raza: game.race, turno: game.turn, turnos: game.turns,
                                ajustes: game.settings, columnas: columns, palabras: game.words });
}

export function recordOf(planet) {
  return Uint8Array.from(planet.record.match(/../g), (pair) => parseInt(pair, 16));
}

// A real cell's bits, as the native side codes them.
export function realBits(real) {
  return new BigUint64Array(new Float64Array([real]).buffer)[0];
}
