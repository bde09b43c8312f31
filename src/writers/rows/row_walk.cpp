#include "writers/rows/row_walk.h"

#include <vector>

#include "analysis/forecast.h"
#include "analysis/turn_comparison.h"
#include "writers/rows/in_order.h"

namespace keldran::writers::rows {
namespace {

using analysis::OwnById;

// One planet's rows, computed on a worker and visited in order.
struct PlanetRows {
  std::vector<Utf8Texts> Texts;  // the current turn's first, then those of earlier records
  struct Row {
    std::size_t Texts;
    int Turn;
    analysis::PlanetRow Cells;
  };
  std::vector<Row> Rows;
};

// Of each earlier turn, the player's planets by id.
std::vector<OwnById> OwnAtEarlierTurns(const RowContext& context) {
  std::vector<OwnById> turns;
  for (const EarlierTurn& earlier : context.Earlier)
    turns.push_back(analysis::OwnPlanetsById(earlier.Planets, context.PlayerRace));
  return turns;
}

// The planet's rows of the earlier turns at which it was the player's, each
// analysed at its own turn with this run's settings and names.
void AddEarlierRows(const RowContext& context, const std::vector<OwnById>& earlierOwn,
                    const RowPlanet& entry, PlanetRows& rows) {
  for (std::size_t i = 0; i < context.Earlier.size(); ++i) {
    auto found = earlierOwn[i].find(entry.Planet->PlanetId);
    if (found == earlierOwn[i].end()) continue;
    const int16_t turn = context.Earlier[i].TurnNumber;
    rows.Texts.push_back(
        ConvertTexts(MakePlanetTexts(*found->second, context.Game, entry.RouteName)));
    rows.Rows.push_back({rows.Texts.size() - 1, turn - context.Game.TurnNumber,
                         analysis::MakePlanetRow(
                             analysis::AnalyseBlock(*found->second, AnalysisAt(context, turn)))});
  }
}

void AddForecastRows(const std::vector<analysis::PlanetAnalysis>& forecast, PlanetRows& rows) {
  int turn = 0;
  for (const analysis::PlanetAnalysis& block : forecast)
    rows.Rows.push_back({0, turn++, analysis::MakePlanetRow(block)});
}

PlanetRows StartRows(const RowContext& context, const RowPlanet& entry) {
  PlanetRows rows;
  rows.Texts.push_back(ConvertTexts(MakePlanetTexts(*entry.Planet, context.Game, entry.RouteName)));
  return rows;
}

using RowsOf = std::function<PlanetRows(const RowPlanet&)>;

// Each planet's rows on the run's threads, visited in the planets' order.
void VisitInOrder(const RowContext& context, const std::vector<RowPlanet>& planets,
                  const RowsOf& rowsOf, const RowVisitor& visit) {
  ForEachInOrder<PlanetRows>(
      planets.size(), context.Threads, [&](std::size_t i) { return rowsOf(planets[i]); },
      [&](std::size_t i, PlanetRows& rows) {
        for (const PlanetRows::Row& row : rows.Rows)
          visit({planets[i], rows.Texts[row.Texts], row.Turn, row.Cells});
      });
}

}  // namespace

analysis::AnalysisContext AnalysisAt(const RowContext& context, int16_t turn) {
  return {context.Settings, context.PlayerRace, turn};
}

void ForEachRow(const RowContext& context, const RowVisitor& visit) {
  const analysis::AnalysisContext now = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  const std::vector<OwnById> earlierOwn = OwnAtEarlierTurns(context);
  VisitInOrder(
      context, RowPlanets(context.Routes, context.Game, context.PlayerRace),
      [&](const RowPlanet& entry) {
        PlanetRows rows = StartRows(context, entry);
        if (entry.Own) AddEarlierRows(context, earlierOwn, entry, rows);
        AddForecastRows(analysis::ForecastPlanet(*entry.Planet, now, entry.Own ? turns : 0), rows);
        return rows;
      },
      visit);
}

void ForEachPlannedRow(const RowContext& context, const PlanOf& plan, const RowVisitor& visit) {
  const analysis::AnalysisContext now = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  std::vector<RowPlanet> planned;
  std::vector<const analysis::Orders*> orders;
  const std::vector<RowPlanet> own =
      OwnRowPlanets(context.Routes, context.Game, context.PlayerRace);
  for (std::size_t i = 0; i < own.size(); ++i)
    if (const analysis::Orders* given = plan(i)) {
      planned.push_back(own[i]);
      orders.push_back(given);
    }
  VisitInOrder(
      context, planned,
      [&](const RowPlanet& entry) {
        PlanetRows rows = StartRows(context, entry);
        const std::size_t i = static_cast<std::size_t>(&entry - planned.data());
        AddForecastRows(analysis::ForecastPlanet(*entry.Planet, now, turns, *orders[i]), rows);
        return rows;
      },
      visit);
}

}  // namespace keldran::writers::rows
