#include "writers/rows/warning_list.h"

#include "analysis/forecast.h"
#include "analysis/turn_comparison.h"
#include "analysis/warning_order.h"
#include "writers/rows/warning_text.h"

namespace keldran::writers::rows {
namespace {

// A planet's warnings at the turn of context, with its own forecast.
std::vector<analysis::Warning> WarningsOf(const record::PlanetRecord& planet,
                                          const analysis::AnalysisContext& context) {
  // The horizon is taken from the turn of context, so an earlier turn is judged with the forecast
  // it had then.
  const int turns = analysis::ForecastTurns(context.Settings, context.TurnNumber);
  const std::vector<analysis::PlanetAnalysis> blocks =
      analysis::ForecastPlanet(planet, context, turns);
  // The first block is the turn itself and opens the scan, so the loop starts at 1; the forecast
  // must hold at least that one block.
  analysis::PlanetWarningScan scan(analysis::MakePlanetRow(blocks.front()), planet, context, turns);
  for (std::size_t i = 1; i < blocks.size(); ++i)
    scan.AddForecast(analysis::MakePlanetRow(blocks[i]));
  return scan.Finish();
}

}  // namespace

// Keeps only pairs of planet id and kind. Two warnings of one kind on a planet count as one, and a
// figure that has changed since does not make a warning new.
WarnedKinds WarningsAtEarlierTurn(const RowContext& context) {
  WarnedKinds warned;
  if (context.Earlier.empty()) return warned;
  const EarlierTurn& earlier = context.Earlier.back();  // the newest
  const analysis::AnalysisContext at = AnalysisAt(context, earlier.TurnNumber);
  for (const auto& [id, planet] : analysis::OwnPlanetsById(earlier.Planets, context.PlayerRace))
    for (const analysis::Warning& warning : WarningsOf(*planet, at))
      warned.insert({id, warning.Kind()});
  return warned;
}

WarningCollector::WarningCollector(const RowContext& context)
    : context_(context),
      forecastTurns_(analysis::ForecastTurns(context.Settings, context.Game.TurnNumber)) {}

void WarningCollector::Add(const RowView& row) {
  if (!row.Planet.Own || row.Turn < 0) return;
  if (row.Turn == 0) {
    // The walk does not signal the end of a planet, so the next one's Turn 0 row closes it; the
    // last is closed by Finish.
    EndPlanet();
    scan_.emplace(row.Row, *row.Planet.Planet, AnalysisAt(context_, context_.Game.TurnNumber),
                  forecastTurns_);
    // Copied, because the row's texts are gone by the time the planet is closed.
    planetName_ = TextOf(row.Texts, analysis::PlanetText::Name);
    return;
  }
  // Without a Turn 0 row before it, a forecast row has no scan to join and is dropped.
  if (scan_) scan_->AddForecast(row.Row);
}

void WarningCollector::EndPlanet() {
  if (!scan_) return;
  for (analysis::Warning& warning : scan_->Finish()) {
    // The sentence is made first, as the next line moves the warning away.
    std::string sentence = WarningSentence(warning);
    warnings_.push_back({std::move(warning), ownPlanets_, planetName_, std::move(sentence)});
  }
  scan_.reset();
  // Counts planets without warnings too, so the number stored above is the planet's place among
  // the player's planets in the walk, from 0.
  ++ownPlanets_;
}

std::vector<ListedWarning> WarningCollector::Finish() {
  EndPlanet();
  for (analysis::Warning& warning : analysis::SettingWarnings(
           context_.SettingTexts, context_.Settings, context_.Game.TurnNumber)) {
    std::string sentence = WarningSentence(warning);
    // No place and no name: a setting belongs to no planet.
    warnings_.push_back({std::move(warning), std::nullopt, {}, std::move(sentence)});
  }
  // With no earlier turn there is nothing to compare, and New keeps its default. Otherwise a
  // planet's warning is new if its pair was absent then; one about a setting has no OwnPlanet and
  // is not marked new.
  if (!context_.Earlier.empty()) {
    const WarnedKinds before = WarningsAtEarlierTurn(context_);
    for (ListedWarning& listed : warnings_)
      listed.New =
          listed.OwnPlanet && !before.contains({listed.Warning.PlanetId, listed.Warning.Kind()});
  }
  // Points into warnings_, which must not grow or be reordered until PageOrder has returned.
  std::vector<const analysis::Warning*> all;
  for (const ListedWarning& listed : warnings_) all.push_back(&listed.Warning);
  std::vector<ListedWarning> ordered;
  // Each place is an index into warnings_. The entries are moved out, so a place must not come up
  // twice.
  for (std::size_t place : analysis::PageOrder(all)) ordered.push_back(std::move(warnings_[place]));
  warnings_.clear();
  return ordered;
}

}  // namespace keldran::writers::rows
