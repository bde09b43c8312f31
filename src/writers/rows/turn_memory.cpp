#include "writers/rows/turn_memory.h"

#include "analysis/planet_analysis.h"
#include "analysis/planet_row.h"
#include "rules/cp850.h"
#include "rules/text_trim.h"

namespace keldran::writers::rows {
namespace {

using analysis::FigureColumn;
using record::PlanetRecord;

int64_t Figure(const analysis::PlanetRow& row, std::size_t column) { return row[column].Integer; }

TurnTotals TotalsAt(std::span<const PlanetRecord> table, int16_t turn, const RowContext& context) {
  const analysis::AnalysisContext at{context.Settings, context.PlayerRace, turn};
  TurnTotals totals;
  for (const PlanetRecord* planet : analysis::OwnPlanets(table, context.PlayerRace)) {
    const analysis::PlanetRow row = analysis::MakePlanetRow(analysis::AnalyseBlock(*planet, at));
    ++totals.Planets;
    totals.Colonists += Figure(row, FigureColumn("colonos"));
    totals.Natives += Figure(row, FigureColumn("nativos"));
    totals.Megacredits += Figure(row, FigureColumn("mc"));
    totals.Supplies += Figure(row, FigureColumn("supplies"));
    totals.Income +=
        Figure(row, FigureColumn("colonos_mc")) + Figure(row, FigureColumn("nativos_mc"));
    totals.Mines += Figure(row, FigureColumn("minas"));
    totals.Factories += Figure(row, FigureColumn("factorias"));
  }
  return totals;
}

NamedPlanet Named(int16_t planetId, const gamedata::GameData& game) {
  NamedPlanet named{planetId, {}};
  rules::AppendCp850AsUtf8(rules::TrimTrailingBlanksAndNuls(game.PlanetName(planetId)), named.Name);
  return named;
}

std::vector<NamedPlanet> NamedAll(const std::vector<int16_t>& ids, const gamedata::GameData& game) {
  std::vector<NamedPlanet> named;
  for (int16_t id : ids) named.push_back(Named(id, game));
  return named;
}

// Each planet own at both turns: its forecast from P against its record now.
void CheckForecast(const EarlierTurn& earlier, const RowContext& context, TurnMemoryView& view) {
  const analysis::OwnById before = analysis::OwnPlanetsById(earlier.Planets, context.PlayerRace);
  const analysis::AnalysisContext at{context.Settings, context.PlayerRace, earlier.TurnNumber};
  for (const PlanetRecord* planet :
       analysis::OwnPlanets(context.Game.PlanetTable, context.PlayerRace)) {
    auto found = before.find(planet->PlanetId);
    if (found == before.end()) continue;
    auto fields =
        analysis::CompareWithForecast(*found->second, at, *planet, context.Game.TurnNumber);
    if (!fields) return;
    if (fields->empty())
      ++view.Matched;
    else
      view.Misses.push_back({Named(planet->PlanetId, context.Game), std::move(*fields)});
  }
}

}  // namespace

TurnMemoryView ViewTurnMemory(const RowContext& context) {
  TurnMemoryView view;
  view.LeftOut.assign(context.LeftOut.begin(), context.LeftOut.end());
  if (context.Earlier.empty()) return view;
  const EarlierTurn& earlier = context.Earlier.back();  // the newest
  view.EarlierTurn = earlier.TurnNumber;
  const analysis::OwnerChanges owners =
      analysis::CompareOwners(earlier.Planets, context.Game.PlanetTable, context.PlayerRace);
  view.Gained = NamedAll(owners.Gained, context.Game);
  view.Lost = NamedAll(owners.Lost, context.Game);
  view.AtEarlier = TotalsAt(earlier.Planets, earlier.TurnNumber, context);
  view.Now = TotalsAt(context.Game.PlanetTable, context.Game.TurnNumber, context);
  view.GapTooLong = context.Game.TurnNumber - earlier.TurnNumber > analysis::kMostCheckedTurns;
  if (!view.GapTooLong) CheckForecast(earlier, context, view);
  return view;
}

}  // namespace keldran::writers::rows
