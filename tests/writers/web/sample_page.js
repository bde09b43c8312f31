// The sample game's page as the script's tests read it: its planner data
// (with the module's words), its planets and its module, from the folder
// that KELDRAN_SAMPLE_PAGE names (CTest's fixture writes it).
"use strict";

const fs = require("node:fs");
const path = require("node:path");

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

module.exports = { noSample, samplePage };
