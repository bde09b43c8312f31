#include "analysis/starbase_turn.h"

#include <gtest/gtest.h>

namespace keldran::analysis {
namespace {

using Kind = MineralTurns::Kind;

TEST(StarbaseTurnTest, TurnsPerMineralAreTheCeilingOfShortfallOverExtraction) {
  struct Case {
    int32_t cost, surface, ground, extraction;
    Kind kind;
    int16_t count;
  };
  const Case cases[] = {
      {402, 302, 1000, 50, Kind::Turns, 2},  // shortfall 100
      {402, 252, 1000, 50, Kind::Turns, 3},  // shortfall 150: three turns, not four
      {402, 392, 1000, 50, Kind::Turns, 1},  // shortfall 10
      {402, 352, 1000, 50, Kind::Turns, 1},  // shortfall 50: one turn, not two
      {402, 0, 1000, 134, Kind::Turns, 3},   // 402 in three turns of 134
      {120, 0, 120, 1, Kind::Turns, 120},
      {120, 200, 0, 0, Kind::Turns, 0},  // on the surface already
      {120, 120, 0, 0, Kind::Turns, 0},
      {120, 100, 19, 50, Kind::Short, 0},  // 119 on the whole planet
      {120, 100, 20, 0, Kind::NeverBroughtUp, 0},
      {120, 100, 20, -1, Kind::NeverBroughtUp, 0},
      {120, 100, 32700, 50, Kind::Turns, 1},  // stocks add in 32 bits
  };
  for (const Case& c : cases) {
    MineralTurns turns = TurnsForMineral(c.cost, c.surface, c.ground, c.extraction);
    EXPECT_EQ(static_cast<int>(turns.State), static_cast<int>(c.kind))
        << c.surface << "+" << c.ground << " at " << c.extraction;
    EXPECT_EQ(turns.Count, c.count) << c.surface << "+" << c.ground << " at " << c.extraction;
  }
}

}  // namespace
}  // namespace keldran::analysis
