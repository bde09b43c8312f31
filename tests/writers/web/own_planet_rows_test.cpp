#include "writers/web/own_planet_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "writers/web/cells.h"
#include "writers/web/shown_turns.h"

namespace keldran::writers::web {
namespace {

using analysis::FigureColumn;

analysis::Cell Integer(int64_t value) { return {analysis::CellKind::Integer, {}, value, 0}; }

// A turn's starbase figures: minerals on the surface (1/0) and the money
// missing (none: the block has no starbase line).
struct StarbaseTurn {
  int64_t possible;
  std::optional<int64_t> missing;
};

analysis::PlanetRow Row(int64_t turn, const StarbaseTurn& starbase) {
  analysis::PlanetRow row{};
  row[FigureColumn("turno")] = Integer(turn);
  row[FigureColumn("starbase_posible")] = Integer(starbase.possible);
  // Without a value the cell stays as row{} made it, which is not the same as a zero: zero means
  // the money is there.
  if (starbase.missing) row[FigureColumn("starbase_faltan_mc")] = Integer(*starbase.missing);
  return row;
}

// The first turn goes to the constructor as the current row, the rest in order through
// AddForecast, numbered 46, 47 and so on. The list must hold at least one turn, because front() is
// read at once.
WebPlanet Scan(const std::vector<StarbaseTurn>& turns, std::size_t step = kLeastStep) {
  OwnPlanetRows rows(Row(45, turns.front()), {}, step);
  for (std::size_t t = 1; t < turns.size(); ++t)
    rows.AddForecast(Row(45 + static_cast<int64_t>(t), turns[t]));
  return rows.Finish();
}

TEST(OwnPlanetRowsTest, TheStarbaseIsReadyOnTheFirstTurnWithMineralsAndMoney) {
  struct Case {
    const char* name;
    std::vector<StarbaseTurn> turns;
    std::optional<int64_t> readyTurn;
    bool candidate;
  };
  // In the first case the money missing falls 250, 100, 0, so the third row, turn 45 + 2 = 47, is
  // the ready one, and the later zero does not move it. Minerals alone make a candidate, as the
  // case that never gets the money shows.
  const Case cases[] = {
      {"money missing, then there", {{1, 250}, {1, 100}, {1, 0}, {1, 0}}, 47, true},
      {"minerals later", {{0, std::nullopt}, {1, 0}}, 46, true},
      {"ready now", {{1, 0}, {1, 0}}, 45, true},
      {"never the money", {{1, 900}, {1, 800}}, std::nullopt, true},
      {"never the minerals", {{0, std::nullopt}, {0, std::nullopt}}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const WebPlanet planet = Scan(c.turns);
    std::optional<int64_t> ready;
    // ReadyTurn is an index into the rows kept, not a turn number, so the turn is read from that
    // row.
    if (planet.ReadyTurn) ready = planet.Turns[*planet.ReadyTurn][TurnColumn("turno")].Integer;
    EXPECT_EQ(ready, c.readyTurn) << c.name;
    EXPECT_EQ(planet.EverCandidate, c.candidate) << c.name;
  }
}

TEST(OwnPlanetRowsTest, LongForecastsKeepEveryTurnThenEveryFifthTheReadyOneAndTheLast) {
  struct Case {
    std::size_t count;
    std::optional<std::size_t> ready;
    std::vector<int64_t> shown;  // turns ahead
    std::size_t step = kLeastStep;
  };
  // With 23 rows and the ready one at 13, neither 13 nor the last, 22, is a multiple of five, yet
  // both stay beside 15 and 20.
  const Case cases[] = {
      {1, std::nullopt, {0}},
      {11, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {31, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30}},
      {23, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 20, 22}},
      {14, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}},
      {101, 42, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 42, 50, 60, 70, 80, 90, 100}, 10},
  };
  for (const Case& c : cases) {
    std::vector<StarbaseTurn> turns(c.count, {0, std::nullopt});
    if (c.ready) turns[*c.ready] = {1, 0};
    std::vector<int64_t> shown;
    for (const TurnCells& turn : Scan(turns, c.step).Turns)
      shown.push_back(turn[TurnColumn("turno")].Integer - 45);
    EXPECT_EQ(shown, c.shown) << c.count;
  }
}

TEST(OwnPlanetRowsTest, LongerForecastsShowTurnsFurtherApart) {
  // Each expected step is the smallest multiple of five that covers the turns past the tenth in at
  // most four steps: 50 leaves 40, four steps of 10, while 51 leaves 41 and needs 15.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 5},   {10, 5},  {30, 5},  {31, 10},
                                                       {50, 10}, {51, 15}, {70, 15}, {100, 25}};
  for (const auto& [horizon, step] : cases) EXPECT_EQ(LaterStep(horizon), step) << horizon;
}

TEST(WebCellTest, ACellShowingSomethingElseCarriesTheSpreadsheetsField) {
  struct Case {
    std::size_t column;
    analysis::Cell cell;
    std::string_view empty;
    std::string shown;
    std::optional<std::string> value;
  };
  const analysis::Cell growth{analysis::CellKind::Real, {}, 0, 1.666};
  const Case cases[] = {
      {FigureColumn("colonos"), Integer(46661), "-", "46.661", std::nullopt},
      {FigureColumn("mc"), Integer(9840), "-", "9840", std::nullopt},
      {FigureColumn("colonos_crecimiento"), growth, "-", "1,67", std::nullopt},
      {FigureColumn("starbase"), Integer(1), "-", "Sí", "1"},
      {FigureColumn("starbase_posible"), Integer(0), "-", "No", "0"},
      {FigureColumn("starbase_faltan_mc"), {}, "sin minerales", "sin minerales", ""},
      {FigureColumn("nativos"), {}, "-", "-", ""},
      {FigureColumn("minimo_1"), Integer(0), "-", "no crece", "0"},
      {FigureColumn("minimo_nuecol"), Integer(0), "-", "no crece", "0"},
      {FigureColumn("minimo_5"), Integer(12), "-", "12", std::nullopt},
      {FigureColumn("colonos_nuevos"), Integer(0), "-", "0", std::nullopt},
  };
  for (const Case& c : cases) {
    const CellView view = ViewOf(c.column, c.cell, {}, c.empty);
    EXPECT_EQ(view.Shown, c.shown) << analysis::kFigureColumns[c.column];
    EXPECT_EQ(view.Value, c.value) << analysis::kFigureColumns[c.column];
  }
}

}  // namespace
}  // namespace keldran::writers::web
