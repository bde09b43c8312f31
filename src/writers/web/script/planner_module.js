// The planner module as the page and Node's tests use it: compiled from its
// bytes, its blocks allocated once, a planet's orders given by name and its
// rows read back as cells { kind, text, integer, real }. The words' names
// and places are the page's data (`palabras`), which the program writes
// from its own table: nothing here knows a word by its position.
"use strict";

const CELL_KINDS = ["empty", "integer", "real", "text"];
const RECORD_BYTES = 85;

// `data` the page's planner data: { raza, turno, turnos, ajustes, columnas,
// palabras: { ordenes, este_turno, ajustes, rechazos } }.
async function compilePlanner(bytes, data) {
  const { instance } = await WebAssembly.instantiate(bytes, {});
  return makePlanner(instance.exports, data);
}

// «Crecer hasta» takes a turn of the forecast after this one, narrower
// than its word's range.
function pageOrderWords(data) {
  return data.palabras.ordenes.map((word) => word.nombre !== "colonos_crecer_hasta" ? word
    : { ...word, de: data.turno + 1, a: data.turno + data.turnos });
}

// Words written in the order of a table of the page's data, by their names.
function byName(words, table) {
  return Object.fromEntries(table.map((word, at) => [word.nombre, words[at]]));
}

function makePlanner(exports, data) {
  if (exports._initialize) exports._initialize();
  const { este_turno: outcomeWords, propuesta: proposalWords } = data.palabras;
  const orderWords = pageOrderWords(data);
  const columns = exports.keldran_planner_columns();
  const cellSize = exports.keldran_planner_cell_size();
  const capacity = (data.turnos + 1) * columns;
  const blocks = {
    record: exports.keldran_planner_alloc(RECORD_BYTES),
    settings: exports.keldran_planner_alloc(data.ajustes.length * 4),
    orders: exports.keldran_planner_alloc(orderWords.length * 4),
    outcome: exports.keldran_planner_alloc(outcomeWords.length * 4),
    proposal: exports.keldran_planner_alloc((orderWords.length + proposalWords.length) * 4),
    cells: exports.keldran_planner_alloc(Math.max(capacity, 1) * cellSize),
  };
  const orderNames = new Set(orderWords.map((word) => word.nombre));
  const settingNames = data.palabras.ajustes.map((word) => word.nombre);
  // The run's settings, with the limits the player changed in the page.
  const settingsInForce = Int32Array.from(data.ajustes);
  // `orders` by word name; a word not named is 0, a name not a word a mistake.
  const fill = (record, orders) => {
    for (const name of Object.keys(orders))
      if (!orderNames.has(name)) throw new Error(`not an order word: ${name}`);
    const memory = exports.memory.buffer;
    new Uint8Array(memory, blocks.record, RECORD_BYTES).set(record);
    new Int32Array(memory, blocks.settings, data.ajustes.length).set(settingsInForce);
    const words = new Int32Array(memory, blocks.orders, orderWords.length);
    orderWords.forEach((word, at) => { words[at] = orders[word.nombre] || 0; });
  };
  const cellView = (count) =>
    new DataView(exports.memory.buffer, blocks.cells, count * columns * cellSize);
  const readCell = (view, row, column) => {
    const at = (row * columns + column) * cellSize;
    return {
      kind: CELL_KINDS[view.getUint8(at)],
      text: view.getUint8(at + 1),
      integer: view.getBigInt64(at + 8, true),
      real: view.getFloat64(at + 16, true),
    };
  };
  const compute = (record, orders) => {
    fill(record, orders);
    return exports.keldran_planner_rows(blocks.record, blocks.settings, data.raza, data.turno,
      data.turnos, blocks.orders, blocks.cells, capacity);
  };
  const refusals = Object.entries(data.palabras.rechazos);
  return {
    columns: data.columnas,
    turn: data.turno,
    turns: data.turnos,
    orderWords,
    // The run's settings by name («MAXFAC»: 999).
    settings: byName(data.ajustes, data.palabras.ajustes),
    // Settings by name for every plan from now on; a name the module does
    // not have changes nothing.
    setSettings(changed) {
      for (const [name, value] of Object.entries(changed)) {
        const at = settingNames.indexOf(name);
        if (at >= 0) settingsInForce[at] = value;
      }
    },
    // The name of a refusal (the module's negative result).
    refusalName(value) {
      const found = refusals.find(([, code]) => code === value);
      return found ? found[0] : null;
    },
    // { rows } (each row its cells) or { refusal } (the module's negative result).
    rows(record, orders) {
      const count = compute(record, orders);
      if (count < 0) return { refusal: count };
      const view = cellView(count);
      const rows = [];
      for (let row = 0; row < count; ++row) {
        const cells = [];
        for (let column = 0; column < columns; ++column) cells.push(readCell(view, row, column));
        rows.push(cells);
      }
      return { rows };
    },
    // { figures } (each row the whole figures of the named columns, null
    // where a cell holds none) or { refusal }: what sums and differences
    // need, read without the other cells.
    figures(record, orders, names) {
      const count = compute(record, orders);
      if (count < 0) return { refusal: count };
      const view = cellView(count);
      const wanted = names.map((name) => [name, data.columnas.indexOf(name)]);
      const figures = [];
      for (let row = 0; row < count; ++row) {
        const line = {};
        for (const [name, column] of wanted) {
          const at = (row * columns + column) * cellSize;
          line[name] = view.getUint8(at) === 1 ? Number(view.getBigInt64(at + 8, true)) : null;
        }
        figures.push(line);
      }
      return { figures };
    },
    // The planet's proposal over the horizon with the settings' limits:
    // { orders, proposal } by word name, or { refusal }.
    propose(record, settings = settingsInForce) {
      const memory = exports.memory.buffer;
      new Uint8Array(memory, blocks.record, RECORD_BYTES).set(record);
      new Int32Array(memory, blocks.settings, settings.length).set(settings);
      const status = exports.keldran_planner_propose(blocks.record, blocks.settings, data.raza,
        data.turno, data.turnos, blocks.proposal);
      if (status < 0) return { refusal: status };
      const words = new Int32Array(exports.memory.buffer, blocks.proposal,
        orderWords.length + proposalWords.length);
      return { orders: byName(words, orderWords),
        proposal: byName(words.subarray(orderWords.length), proposalWords) };
    },
    // What this turn's orders do, by word name; null when refused.
    thisTurn(record, orders) {
      fill(record, orders);
      const status = exports.keldran_planner_this_turn(blocks.record, blocks.settings, data.raza,
        data.turno, blocks.orders, blocks.outcome);
      if (status < 0) return null;
      const words = new Int32Array(exports.memory.buffer, blocks.outcome, outcomeWords.length);
      return byName(words, outcomeWords);
    },
  };
}

// A row of cells as whole figures by column name (null for an empty cell).
function rowFigures(cells, columnNames, wanted) {
  const figures = {};
  for (const name of wanted) {
    const cell = cells[columnNames.indexOf(name)];
    figures[name] = cell && cell.kind === "integer" ? Number(cell.integer) : null;
  }
  return figures;
}

function base64Bytes(text) {
  const binary = atob(text.trim());
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

module.exports = { compilePlanner, makePlanner, byName, rowFigures, base64Bytes };
