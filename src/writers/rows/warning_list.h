// The warnings of a run, gathered from the rows as they come: each own
// planet's scan fed its current row and its forecast rows.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/warnings.h"
#include "writers/rows/row_walk.h"

namespace keldran::writers::rows {

struct ListedWarning {
  analysis::Warning Warning;
  std::optional<std::size_t>
      OwnPlanet;           // its place among the walk's own planets; none for a setting
  std::string PlanetName;  // UTF-8
  std::string Sentence;    // UTF-8, its figures the Spanish way
  bool New = false;        // its planet had no warning of its kind at the newest earlier turn
};

// The planets and kinds that the newest earlier turn's rows warned of.
using WarnedKinds = std::set<std::pair<int16_t, analysis::WarningKind>>;
WarnedKinds WarningsAtEarlierTurn(const RowContext& context);

class WarningCollector {
 public:
  explicit WarningCollector(const RowContext& context);
  void Add(const RowView& row);
  // Every warning, in the page's order (group, kind, then planet order; the
  // gains by the MCs they bring).
  std::vector<ListedWarning> Finish();

 private:
  void EndPlanet();

  const RowContext& context_;
  int forecastTurns_;
  std::optional<analysis::PlanetWarningScan> scan_;
  std::size_t ownPlanets_ = 0;
  std::string planetName_;
  std::vector<ListedWarning> warnings_;
};

}  // namespace keldran::writers::rows
