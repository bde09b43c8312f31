// The spreadsheet file "KELDRAN" + game + ".CSV": every planet that gets a
// full block, the player's followed by their forecast turn by turn.
#pragma once

#include <string>

#include "platform/text_output.h"
#include "writers/sheet_row.h"
#include "writers/sheet_rows.h"

namespace keldran::writers {

// Writes the file as its rows come: byte-order mark and header at once, the
// rows in pieces of some 64 KiB; RFC 4180, every row ended by CR LF.
class SpreadsheetWriter {
 public:
  explicit SpreadsheetWriter(platform::TextOutput& out);
  void Add(const SheetRow& row);
  void Finish();  // writes what is left

 private:
  platform::TextOutput& out_;
  std::string piece_;
};

// The whole file: byte-order mark, header, one row per planet and turn.
void WriteSpreadsheet(const SheetContext& context, platform::TextOutput& out);

}  // namespace keldran::writers
