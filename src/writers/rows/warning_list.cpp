#include "writers/rows/warning_list.h"

#include <algorithm>

#include "writers/rows/warning_text.h"

namespace keldran::writers::rows {

void WarningCollector::Add(const RowView& row) {
  if (!row.Planet.Own || row.Turn < 0) return;
  if (row.Turn == 0) {
    EndPlanet();
    scan_.emplace(row.Row);
    planetName_ = TextOf(row.Texts, analysis::PlanetText::Name);
    return;
  }
  if (scan_) scan_->AddForecast(row.Row);
}

void WarningCollector::EndPlanet() {
  if (!scan_) return;
  for (const analysis::Warning& warning : scan_->Finish())
    warnings_.push_back({warning, ownPlanets_, planetName_, WarningSentence(warning)});
  scan_.reset();
  ++ownPlanets_;
}

std::vector<ListedWarning> WarningCollector::Finish() {
  EndPlanet();
  std::stable_sort(warnings_.begin(), warnings_.end(),
                   [](const ListedWarning& a, const ListedWarning& b) {
                     return analysis::ListedBefore(a.Warning, b.Warning);
                   });
  return std::move(warnings_);
}

}  // namespace keldran::writers::rows
