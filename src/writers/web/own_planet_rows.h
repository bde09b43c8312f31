// An own planet's rows as the page keeps them: its current row, the shown
// turns of its forecast and the first turn a starbase is ready.
#pragma once

#include <cstddef>

#include "writers/web/page_model.h"
#include "writers/web/shown_turns.h"

namespace keldran::writers::web {

class OwnPlanetRows {
 public:
  // step: between the shown turns after the first (see LaterStep); past:
  // the planet's rows of earlier turns, oldest first.
  OwnPlanetRows(const analysis::PlanetRow& now, const rows::Utf8Texts& texts, std::size_t step,
                const std::vector<analysis::PlanetRow>& past = {});
  // The forecast rows, turn by turn.
  void AddForecast(const analysis::PlanetRow& row);
  WebPlanet Finish();

 private:
  void AddTurn(const analysis::PlanetRow& row);

  WebPlanet planet_;
  std::vector<TurnCells> past_;
  ShownTurnList<TurnCells> turns_;
  std::size_t turn_ = 0;
};

}  // namespace keldran::writers::web
