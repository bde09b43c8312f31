// The web page file "KELDRAN" + game + ".HTM", built from the same rows as
// the spreadsheet.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "writers/rows/row_walk.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// Gathers the page's model from the spreadsheet's rows as they come: every
// planet that gets a full block with its current row, the own planets with
// the forecast, then the routes with their planets.
class WebPageModelBuilder {
 public:
  WebPageModelBuilder(const rows::RowContext& context, char gameId);
  void Add(const rows::RowView& row);
  WebPageModel Finish();

 private:
  const rows::RowContext& context_;
  SheetColumns columns_;
  WebPageModel model_;
  std::unordered_map<const gamedata::PlanetRecord*, std::size_t> own_;  // into model_.Own
};

// Creates (or replaces) the file in the current directory and writes it.
// A failure throws TrappedError with its number.
void WriteWebPageFile(const WebPageModel& model, const std::string& fileName);

}  // namespace keldran::writers::web
