#include "writers/rows/row_walk.h"

#include <algorithm>
#include <utility>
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

  // Room for the text of that many rows more, so that it grows once.
  void Expect(std::size_t rows) {
    constexpr std::size_t kRowBytes = 400;  // a little more than a row of the spreadsheet
    if (text_) text.reserve(text.size() + rows * kRowBytes);
  }
  // The texts of the rows added next.
  void UseTexts(const record::PlanetRecord& record, const RowContext& context) {
    texts_.push_back(ConvertTexts(MakePlanetTexts(record, context.Game, planet_->RouteName)));
  }
  void Add(int turn, const analysis::PlanetAnalysis& block) {
    analysis::PlanetRow cells = analysis::MakePlanetRow(block);
    if (text_) text_->Format({*planet_, texts_.back(), turn, cells}, text);
    if (keep_) rows_.push_back({texts_.size() - 1, turn, std::move(cells)});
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
  // One map per element of context.Earlier at the same index; VisitEarlierRows walks the two side
  // by side.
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
  rows.Expect(forecast.size());
  int turn = 0;
  for (const analysis::PlanetAnalysis& block : forecast) rows.Add(turn++, block);
}

using RowsOf = std::function<void(const RowPlanet&, PlanetRows&)>;

// Each planet's rows (and text) on the run's threads, visited (and
// written) in the planets' order. Where only text is written, a few
// planets to an item: handing over one planet's text costs about as much as
// computing it. Where a visitor takes the rows, one planet to an item, as
// its rows take room, and a few threads: the visitor, on one thread, is
// slower than they are, and each thread keeps memory of its own.
void VisitInOrder(const RowContext& context, const std::vector<RowPlanet>& planets,
                  const RowsOf& rowsOf, const RowVisitor& visit, const RowText* text = nullptr) {
  constexpr int kThreadsForAVisitor = 4;
  const std::size_t perItem = visit ? 1 : 4;
  const int threads = visit ? std::min(context.Threads, kThreadsForAVisitor) : context.Threads;
  ForEachInOrder<std::vector<PlanetRows>>(
      (planets.size() + perItem - 1) / perItem, threads,
      [&](std::size_t item) {
        std::vector<PlanetRows> chunk;
        const std::size_t end = std::min(planets.size(), (item + 1) * perItem);
        for (std::size_t i = item * perItem; i < end; ++i)
          rowsOf(planets[i], chunk.emplace_back(planets[i], static_cast<bool>(visit), text));
        return chunk;
      },
      [&](std::size_t, std::vector<PlanetRows>& chunk) {
        for (const PlanetRows& rows : chunk) {
          if (text) text->Write(rows.text);
          if (visit) rows.Visit(visit);
        }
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

void ForEachPlannedRow(const RowContext& context, const std::vector<RowPlanet>& own,
                       const PlanOf& plan, const RowVisitor& visit) {
  const analysis::AnalysisContext now = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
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
