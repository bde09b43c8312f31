// The sample game's page as the script's tests read it: its planner data
// (with the module's words), its planets and its module, from the folder
// that KELDRAN_SAMPLE_PAGE names (CTest's fixture writes it).
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");

const folder = process.env.KELDRAN_SAMPLE_PAGE;
const noSample = !folder && "KELDRAN_SAMPLE_PAGE is not set";

// A JSON or text block of the page by the start of its element.
function block(html, start) {
  const at = html.indexOf(start);
  if (at < 0) throw new Error(`no ${start} in the sample page`);
  return html.slice(at + start.length).split("</script>")[0];
}

let read = null;
function samplePage() {
  if (!read) {
    const html = fs.readFileSync(path.join(folder, "KELDRAN1.HTM"), "utf8");
    read = {
      data: JSON.parse(block(html, '<script type="application/json" id="planificador">')),
      planets: JSON.parse(block(html, '<script type="application/json" id="planetas-datos">')),
      module: block(html, 'id="modulo-planificador">'),
      spreadsheet: () => fs.readFileSync(path.join(folder, "KELDRAN1.CSV"), "utf8"),
    };
  }
  return read;
}

// The files of a zip archive by name, from its central directory.
function zipEntries(bytes) {
  let end = bytes.length - 22;
  while (end >= 0 && bytes.readUInt32LE(end) !== 0x06054b50) --end;
  const entries = new Map();
  for (let at = bytes.readUInt32LE(end + 16), count = bytes.readUInt16LE(end + 10); count--;) {
    const method = bytes.readUInt16LE(at + 10), size = bytes.readUInt32LE(at + 20);
    const nameLength = bytes.readUInt16LE(at + 28);
    const local = bytes.readUInt32LE(at + 42);
    const name = bytes.toString("utf8", at + 46, at + 46 + nameLength);
    const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    const stored = bytes.subarray(start, start + size);
    entries.set(name, method === 8 ? zlib.inflateRawSync(stored) : stored);
    at += 46 + nameLength + bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
  }
  return entries;
}

const unescaped = (text) => text.replace(/&(lt|gt|quot|apos|amp);/g, (_, name) =>
  ({ lt: "<", gt: ">", quot: "\"", apos: "'", amp: "&" })[name]);

// A sheet of the sample's workbook as rows of objects by its header's
// names, each cell its text (the workbook writes its strings inline).
function workbookSheet(name) {
  const entries = zipEntries(fs.readFileSync(path.join(folder, "KELDRAN1.XLSX")));
  const names = Array.from(entries.get("xl/workbook.xml").toString("utf8")
    .matchAll(/<sheet name="([^"]*)"/g), (found) => unescaped(found[1]));
  const xml = entries.get(`xl/worksheets/sheet${names.indexOf(name) + 1}.xml`).toString("utf8");
  const rows = Array.from(xml.matchAll(/<row [^>]*>(.*?)<\/row>/g), ([, row]) => {
    const cells = {};
    for (const [, column, text] of row.matchAll(/<c r="([A-Z]+)\d+"[^>]*?(?:\/>|>(.*?)<\/c>)/g))
      cells[column] = unescaped((text || "").replace(/<[^>]*>/g, ""));
    return cells;
  });
  const header = Object.entries(rows[0]);
  return rows.slice(1).map((cells) =>
    Object.fromEntries(header.map(([column, title]) => [title, cells[column] ?? ""])));
}

module.exports = { noSample, samplePage, workbookSheet };
