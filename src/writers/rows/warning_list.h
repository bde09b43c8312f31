// The warnings of a run, gathered from the rows as they come: each own
// planet's scan fed its current row and its forecast rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/warnings.h"
#include "writers/rows/row_walk.h"

namespace keldran::writers::rows {

struct ListedWarning {
  analysis::Warning Warning;
  std::size_t OwnPlanet = 0;  // the planet's place among the walk's own planets
  std::string PlanetName;     // UTF-8
  std::string Sentence;       // UTF-8, its figures the Spanish way
};

class WarningCollector {
 public:
  void Add(const RowView& row);
  // Every warning, in the page's order (group, kind, then planet order).
  std::vector<ListedWarning> Finish();

 private:
  void EndPlanet();

  std::optional<analysis::PlanetWarningScan> scan_;
  std::size_t ownPlanets_ = 0;
  std::string planetName_;
  std::vector<ListedWarning> warnings_;
};

}  // namespace keldran::writers::rows
