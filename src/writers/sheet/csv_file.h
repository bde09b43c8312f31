// The spreadsheet file "KELDRAN" + game + ".CSV": every planet that gets a
// full block, the player's followed by their forecast turn by turn.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_output.h"
#include "writers/rows/row_walk.h"

namespace keldran::writers::sheet {

// Writes the file as its rows come: byte-order mark and header at once, the
// rows in pieces of some 64 KiB; RFC 4180, every row ended by CR LF.
class SpreadsheetWriter {
 public:
  explicit SpreadsheetWriter(platform::TextOutput& out);
  // Rows formatted by AppendRow, on any thread.
  void AddText(std::string_view text);
  void Finish();  // writes what is left

  // A row's text; keeps no state.
  static void AppendRow(std::string& text, const rows::RowView& row);
  // For the walk: the rows formatted on its threads, written here.
  rows::RowText Text();

 private:
  platform::TextOutput& out_;
  std::string piece_;     // all of it room to write rows in
  std::size_t used_ = 0;  // the bytes of piece_ not yet written
};

// The whole file: byte-order mark, header, one row per planet and turn.
void WriteSpreadsheet(const rows::RowContext& context, platform::TextOutput& out);

}  // namespace keldran::writers::sheet
