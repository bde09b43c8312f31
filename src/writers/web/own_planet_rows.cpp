#include "writers/web/own_planet_rows.h"

namespace keldran::writers::web {
namespace {

TurnCells TurnCellsOf(const analysis::PlanetRow& row) {
  TurnCells cells;
  for (std::size_t i = 0; i < kTurnColumns.size(); ++i) cells[i] = row[kTurnColumns[i]];
  return cells;
}

}  // namespace

OwnPlanetRows::OwnPlanetRows(const analysis::PlanetRow& now, const rows::Utf8Texts& texts,
                             std::size_t step, const std::vector<analysis::PlanetRow>& past)
    : planet_(now, texts), turns_(step) {
  for (const analysis::PlanetRow& row : past) past_.push_back(TurnCellsOf(row));
  AddTurn(now);
}

void OwnPlanetRows::AddForecast(const analysis::PlanetRow& row) {
  // The current row was turn 0, so the first forecast row is turn 1.
  ++turn_;
  AddTurn(row);
}

// A starbase is ready on the first turn with its minerals and its money.
void OwnPlanetRows::AddTurn(const analysis::PlanetRow& row) {
  const bool candidate = analysis::StarbaseCandidate(row);
  const bool ready = !planet_.ReadyTurn && analysis::StarbaseReady(row);
  planet_.EverCandidate = planet_.EverCandidate || candidate;
  turns_.Add(turn_, ready, TurnCellsOf(row));
  if (ready) planet_.ReadyTurn = turns_.Size() - 1;
}

WebPlanet OwnPlanetRows::Finish() {
  planet_.Turns = std::move(past_);
  planet_.PastTurns = planet_.Turns.size();
  for (TurnCells& turn : turns_.Take()) planet_.Turns.push_back(std::move(turn));
  // The index counted from the current turn; with 3 past turns in front, 2 becomes 5.
  if (planet_.ReadyTurn) *planet_.ReadyTurn += planet_.PastTurns;
  return std::move(planet_);
}

}  // namespace keldran::writers::web
