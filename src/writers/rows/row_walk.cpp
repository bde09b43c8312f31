#include "writers/rows/row_walk.h"

#include <vector>

#include "analysis/forecast.h"
#include "analysis/turn_comparison.h"
#include "writers/rows/in_order.h"

namespace keldran::writers::rows {
namespace {

using analysis::OwnById;

// One planet's rows, computed on a worker and visited in order: kept only
// for a visitor, formatted at once for a writer's text.
class PlanetRows {
 public:
  PlanetRows(const RowPlanet& planet, bool keep, const RowText* text)
      : planet_(&planet), keep_(keep), text_(text) {}

  // The texts of the rows added next.
  void UseTexts(const record::PlanetRecord& record, const RowContext& context) {
    texts_.push_back(ConvertTexts(MakePlanetTexts(record, context.Game, planet_->RouteName)));
  }
  void Add(int turn, const analysis::PlanetAnalysis& block) {
    const analysis::PlanetRow cells = analysis::MakePlanetRow(block);
    if (text_) text_->Format({*planet_, texts_.back(), turn, cells}, text);
    if (keep_) rows_.push_back({texts_.size() - 1, turn, cells});
  }
  void Visit(const RowVisitor& visit) const {
    for (const Row& row : rows_) visit({*planet_, texts_[row.Texts], row.Turn, row.Cells});
  }

  std::string text;  // of RowText

 private:
  struct Row {
    std::size_t Texts;
    int Turn;
    analysis::PlanetRow Cells;
  };
  const RowPlanet* planet_;
  bool keep_;
  const RowText* text_;
  std::vector<Utf8Texts> texts_;
  std::vector<Row> rows_;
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
    rows.UseTexts(*found->second, context);
    rows.Add(turn - context.Game.TurnNumber,
             analysis::AnalyseBlock(*found->second, AnalysisAt(context, turn)));
  }
}

void AddForecastRows(const RowContext& context, const RowPlanet& entry,
                     const std::vector<analysis::PlanetAnalysis>& forecast, PlanetRows& rows) {
  rows.UseTexts(*entry.Planet, context);
  int turn = 0;
  for (const analysis::PlanetAnalysis& block : forecast) rows.Add(turn++, block);
}

using RowsOf = std::function<void(const RowPlanet&, PlanetRows&)>;

// Each planet's rows (and text) on the run's threads, visited (and
// written) in the planets' order.
void VisitInOrder(const RowContext& context, const std::vector<RowPlanet>& planets,
                  const RowsOf& rowsOf, const RowVisitor& visit, const RowText* text = nullptr) {
  ForEachInOrder<PlanetRows>(
      planets.size(), context.Threads,
      [&](std::size_t i) {
        PlanetRows rows(planets[i], static_cast<bool>(visit), text);
        rowsOf(planets[i], rows);
        return rows;
      },
      [&](std::size_t, PlanetRows& rows) {
        if (text) text->Write(rows.text);
        if (visit) rows.Visit(visit);
      });
}

}  // namespace

analysis::AnalysisContext AnalysisAt(const RowContext& context, int16_t turn) {
  return {context.Settings, context.PlayerRace, turn};
}

void ForEachRow(const RowContext& context, const RowVisitor& visit, const RowText* text) {
  const analysis::AnalysisContext now = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  const std::vector<OwnById> earlierOwn = OwnAtEarlierTurns(context);
  VisitInOrder(
      context, RowPlanets(context.Routes, context.Game, context.PlayerRace),
      [&](const RowPlanet& entry, PlanetRows& rows) {
        if (entry.Own) AddEarlierRows(context, earlierOwn, entry, rows);
        AddForecastRows(context, entry,
                        analysis::ForecastPlanet(*entry.Planet, now, entry.Own ? turns : 0), rows);
      },
      visit, text);
}

void ForEachPlannedRow(const RowContext& context, const PlanOf& plan, const RowVisitor& visit) {
  const analysis::AnalysisContext now = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  const std::vector<RowPlanet> own =
      OwnRowPlanets(context.Routes, context.Game, context.PlayerRace);
  VisitInOrder(
      context, own,
      [&](const RowPlanet& entry, PlanetRows& rows) {
        const analysis::Orders* orders = plan(static_cast<std::size_t>(&entry - own.data()));
        if (orders)
          AddForecastRows(context, entry,
                          analysis::ForecastPlanet(*entry.Planet, now, turns, *orders), rows);
      },
      visit);
}

}  // namespace keldran::writers::rows
