// The web page's model, gathered from the rows as the walk hands them over.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "writers/rows/proposals.h"
#include "writers/rows/row_walk.h"
#include "writers/rows/warning_list.h"
#include "writers/web/own_planet_rows.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// Every planet that gets a full block with its current row, the own planets
// with the shown turns of their forecast and their warnings, then the
// routes with their planets.
class WebPageModelBuilder {
 public:
  WebPageModelBuilder(const rows::RowContext& context, char gameId);
  void Add(const rows::RowView& row);
  // The model, with the run's warnings (in the page's order) given to the
  // page and to each planet, and each own planet's proposal (by its place
  // among the own planets).
  WebPageModel Finish(const std::vector<rows::ListedWarning>& warnings,
                      const std::vector<rows::PlanetProposal>& proposals);

 private:
  void StartPlanet(const rows::RowView& row);
  void AddToEmpire(const rows::RowView& row);
  void AddUnplanned(const rows::RowView& row, std::size_t turn, int64_t turnNumber);
  void EndPlanet();
  void AddRoutes();

  const rows::RowContext& context_;
  WebPageModel model_;
  std::unordered_map<const record::PlanetRecord*, std::size_t> own_;  // into model_.Own
  std::optional<OwnPlanetRows> current_;  // the own planet whose rows are coming
  const record::PlanetRecord* currentRecord_ = nullptr;
  std::vector<EmpireTurn> empire_;         // every turn
  std::vector<analysis::PlanetRow> past_;  // the coming own planet's earlier turns
};

}  // namespace keldran::writers::web
