/*
 * Compares the newest earlier turn with the current one and gathers the result in a single view.
 * ViewTurnMemory analyses the own planets of both tables into rows, from which the totals and the
 * changes are taken; the gains and losses come from comparing owners. The forecast check works on
 * the records themselves and not on these rows. Names are taken from the current game data, also
 * for planets since lost.
 */
#include "writers/rows/turn_memory.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/planet_analysis.h"
#include "analysis/planet_row.h"
#include "gamedata/planet_index.h"
#include "gamedata/snapshot_names.h"
#include "rules/cp850.h"
#include "rules/text_trim.h"

namespace keldran::writers::rows {
namespace {

using analysis::FigureColumn;
using record::PlanetRecord;

// Reads Integer without looking at the cell's kind, so it suits only columns that hold integers.
int64_t Figure(const analysis::PlanetRow& row, std::size_t column) { return row[column].Integer; }

// Each own planet's row at one turn, in the table's order.
struct OwnRow {
  int16_t PlanetId;
  analysis::PlanetRow Row;
};

// The table may be an earlier turn's; it is analysed at the turn given but with this run's
// settings, so a changed setting does not by itself show up as a difference between the two turns.
std::vector<OwnRow> OwnRowsAt(std::span<const PlanetRecord> table, int16_t turn,
                              const RowContext& context) {
  const analysis::AnalysisContext at = AnalysisAt(context, turn);
  std::vector<OwnRow> rows;
  for (const PlanetRecord* planet : analysis::OwnPlanets(table, context.PlayerRace))
    rows.push_back(
        {planet->PlanetId, analysis::MakePlanetRow(analysis::AnalyseBlock(*planet, at))});
  return rows;
}

// Sums the rows in 64 bits. No rows, as when the player held nothing then, give totals of zero.
TurnTotals TotalsOf(const std::vector<OwnRow>& rows) {
  TurnTotals totals;
  for (const auto& [id, row] : rows) {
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

// Real is not compared, so two real cells could differ unnoticed: kChangeColumns must name columns
// without reals. The kind counts too, so an empty cell differs from an integer 0.
bool SameCell(const analysis::Cell& a, const analysis::Cell& b) {
  return a.Kind == b.Kind && a.Integer == b.Integer;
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

// Falls back in steps: no record gives "desconocido", owner 0 gives "Ninguno", and an owner whose
// name is blank after trimming is shown by number, such as "raza 12".
std::string HolderOf(int16_t planetId, const gamedata::PlanetIndex& now,
                     const gamedata::GameData& game) {
  const PlanetRecord* record = now.Find(planetId);
  if (record == nullptr) return "desconocido";
  if (record->Owner == 0) return "Ninguno";
  std::string name;
  rules::AppendCp850AsUtf8(rules::TrimTrailingBlanksAndNuls(game.RaceFullName(record->Owner)),
                           name);
  return name.empty() ? "raza " + std::to_string(record->Owner) : name;
}

std::vector<LostPlanet> LostAll(const std::vector<int16_t>& ids, const gamedata::GameData& game) {
  // Indexed once for all the lost planets instead of once for each.
  const gamedata::PlanetIndex now(game.PlanetTable);
  std::vector<LostPlanet> lost;
  for (int16_t id : ids) lost.push_back({Named(id, game), HolderOf(id, now, game)});
  return lost;
}

// The planets own at both turns whose compared figures differ, the largest
// loss of colonist clans first (a stable sort keeps the table's order).
std::vector<PlanetChange> ChangesOf(const std::vector<OwnRow>& before,
                                    const std::vector<OwnRow>& now,
                                    const gamedata::GameData& game) {
  // Holds pointers into before, which must therefore stay unchanged until the loop below is done.
  std::unordered_map<int16_t, const analysis::PlanetRow*> earlier;
  for (const auto& [id, row] : before) earlier.emplace(id, &row);
  std::vector<PlanetChange> changes;
  for (const auto& [id, row] : now) {
    auto found = earlier.find(id);
    // A planet gained since has no earlier row to compare with; it is told under Gained instead.
    if (found == earlier.end()) continue;
    PlanetChange change{Named(id, game), {}, {}};
    bool differs = false;
    // All the cells are copied even after a difference is found, since a changed planet shows its
    // equal figures as well.
    for (std::size_t i = 0; i < kChangeColumns.size(); ++i) {
      change.Before[i] = (*found->second)[kChangeColumns[i]];
      change.Now[i] = row[kChangeColumns[i]];
      differs = differs || !SameCell(change.Before[i], change.Now[i]);
    }
    if (differs) changes.push_back(std::move(change));
  }
  std::stable_sort(
      changes.begin(), changes.end(), [](const PlanetChange& a, const PlanetChange& b) {
        // Relies on "colonos" being the first of kChangeColumns. A planet going from 100 to 40
        // clans has -60 and comes before one going from 50 to 45 with -5; gains come last, the
        // largest at the end.
        return a.Now[0].Integer - a.Before[0].Integer < b.Now[0].Integer - b.Before[0].Integer;
      });
  return changes;
}

// Each planet own at both turns: its forecast from P against its record now.
void CheckForecast(const EarlierTurn& earlier, const RowContext& context, TurnMemoryView& view) {
  const analysis::OwnById before = analysis::OwnPlanetsById(earlier.Planets, context.PlayerRace);
  // The forecast starts from the earlier turn, so its context carries that turn's number and not
  // the current one.
  const analysis::AnalysisContext at = AnalysisAt(context, earlier.TurnNumber);
  for (const PlanetRecord* planet :
       analysis::OwnPlanets(context.Game.PlanetTable, context.PlayerRace)) {
    auto found = before.find(planet->PlanetId);
    if (found == before.end()) continue;
    auto fields =
        analysis::CompareWithForecast(*found->second, at, *planet, context.Game.TurnNumber);
    // Without a result the check ends for all the planets left, not just this one; what was
    // counted before stays in the view.
    if (!fields) return;
    // An empty list of differences is a full match and only counted; anything else is listed with
    // its fields.
    if (fields->empty())
      ++view.Matched;
    else
      view.Misses.push_back({Named(planet->PlanetId, context.Game), std::move(*fields)});
  }
}

}  // namespace

TurnMemoryView ViewTurnMemory(const RowContext& context) {
  TurnMemoryView view;
  // Filled before the return below, so that turns that could not be read are still told when no
  // earlier turn is there to compare.
  for (int32_t turn : context.LeftOut)
    view.LeftOut.push_back(gamedata::SnapshotName(gamedata::kPlanetStem, context.PlayerRace, turn));
  // EarlierTurn stays empty here, which is how a reader of the view tells "nothing to compare"
  // from "nothing changed".
  if (context.Earlier.empty()) return view;
  const EarlierTurn& earlier = context.Earlier.back();  // the newest
  view.EarlierTurn = earlier.TurnNumber;
  const analysis::OwnerChanges owners =
      analysis::CompareOwners(earlier.Planets, context.Game.PlanetTable, context.PlayerRace);
  view.Gained = NamedAll(owners.Gained, context.Game);
  view.Lost = LostAll(owners.Lost, context.Game);
  const std::vector<OwnRow> before = OwnRowsAt(earlier.Planets, earlier.TurnNumber, context);
  const std::vector<OwnRow> now =
      OwnRowsAt(context.Game.PlanetTable, context.Game.TurnNumber, context);
  view.AtEarlier = TotalsOf(before);
  view.Now = TotalsOf(now);
  view.Changes = ChangesOf(before, now, context.Game);
  // A gap of exactly kMostCheckedTurns is still checked. When it is longer, Misses and Matched
  // keep their empty defaults, so GapTooLong must be read before them.
  view.GapTooLong = context.Game.TurnNumber - earlier.TurnNumber > analysis::kMostCheckedTurns;
  if (!view.GapTooLong) CheckForecast(earlier, context, view);
  return view;
}

}  // namespace keldran::writers::rows
