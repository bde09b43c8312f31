// The extended type's vectors through SoftExtended compiled to WebAssembly,
// as the planner's module is: the same check as the native suite's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

function zeroEnded(memory, at) {
  const bytes = new Uint8Array(memory.buffer, at);
  return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
}

test('every vector gives the hardware\'s bits in WebAssembly', async () => {
  const module = readFileSync(process.env.KELDRAN_SOFT_EXTENDED_WASM);
  const { instance } = await WebAssembly.instantiate(module, {});
  const exports = instance.exports;
  exports._initialize?.();
  const text = readFileSync(process.env.KELDRAN_SOFT_EXTENDED_VECTORS);
  const at = exports.keldran_vectors_alloc(text.length);
  assert.notEqual(at, 0);
  new Uint8Array(exports.memory.buffer, at, text.length).set(text);
  const faults = exports.keldran_vectors_check(at, text.length);
  assert.equal(faults, 0, zeroEnded(exports.memory, exports.keldran_vectors_faults()));
});
