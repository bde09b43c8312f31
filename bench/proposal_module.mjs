// The proposal search in the page's module, under Node (the same engine as
// Chromium): the milliseconds a planet, on average and at worst, for the
// planets that bench/proposal_search wrote with its MODULE_CASES.
//
//   node bench/proposal_module.mjs MODULE.wasm MODULE_CASES [PLANETS]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { makePlanner } = require('../src/writers/web/script/planner_module.js');

const [modulePath, casesPath, most] = process.argv.slice(2);
const data = JSON.parse(readFileSync(casesPath, 'utf8'));
const { instance } = await WebAssembly.instantiate(readFileSync(modulePath), {});
const planner = makePlanner(instance.exports, data);
const records = data.registros.slice(0, most ? Number(most) : undefined)
  .map((hex) => Uint8Array.from(hex.match(/../g), (pair) => parseInt(pair, 16)));
let worst = 0;
const start = performance.now();
for (const record of records) {
  const before = performance.now();
  planner.propose(record);
  worst = Math.max(worst, performance.now() - before);
}
const mean = (performance.now() - start) / records.length;
console.log(`${records.length} planets, ${data.turnos} turns: ${mean.toFixed(1)} ms a planet ` +
            `in the module, ${worst.toFixed(1)} ms at worst`);
