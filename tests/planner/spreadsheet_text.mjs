// The spreadsheet file read back, and a cell written as it writes one, for
// comparing the module's cells with the program's file.

// RFC 4180: fields between commas, rows ended by CR LF, a quoted field may
// hold commas, line ends and doubled quotes. The byte-order mark is skipped.
export function parseSpreadsheet(text) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  const endField = () => { row.push(field); field = ''; };
  for (let i = text.charCodeAt(0) === 0xfeff ? 1 : 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c !== '"') field += c;
      else if (text[i + 1] === '"') field += text[++i];
      else quoted = false;
    } else if (c === '"') {
      quoted = true;
    } else if (c === ',') {
      endField();
    } else if (c === '\r' && text[i + 1] === '\n') {
      endField();
      rows.push(row);
      row = [];
      ++i;
    } else {
      field += c;
    }
  }
  return { header: rows[0], rows: rows.slice(1) };
}

// The rows by "planet/turn", the first where a route lists a planet twice.
export function rowsByPlanetTurn(header, rows) {
  const planet = header.indexOf('planeta');
  const turn = header.indexOf('turno');
  const byKey = new Map();
  for (const row of rows) {
    const key = `${row[planet]}/${row[turn]}`;
    if (!byKey.has(key)) byKey.set(key, row);
  }
  return byKey;
}

// A real with two decimals as the program writes it: its 16 significant
// digits, then halves away from zero; never "-0.00".
function twoDecimals(value) {
  const [mantissa, exponent] = Math.abs(value).toExponential(15).split('e');
  const digits = BigInt(mantissa.replace('.', ''));
  const shift = Number(exponent) - 15 + 2;  // digits x 10^shift hundredths
  let hundredths;
  if (shift >= 0) hundredths = digits * 10n ** BigInt(shift);
  else {
    const unit = 10n ** BigInt(-shift);
    hundredths = (digits + unit / 2n) / unit;
  }
  const whole = hundredths / 100n;
  const cents = String(hundredths % 100n).padStart(2, '0');
  return `${value < 0 && hundredths !== 0n ? '-' : ''}${whole}.${cents}`;
}

// The text of a number cell, or null for a text cell (the page has the texts).
export function cellText(cell) {
  switch (cell.kind) {
    case 'empty': return '';
    case 'integer': return String(cell.integer);
    case 'real': return twoDecimals(cell.real);
    default: return null;
  }
}
