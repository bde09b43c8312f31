#include "analysis/assimilation.h"

#include <gtest/gtest.h>

#include <optional>

namespace keldran::analysis {
namespace {

TEST(AssimilationTest, TurnAbsorbsCarPerCentOfTheColonists) {
  struct TurnCase {
    int16_t car;
    int64_t colonists;
    int64_t natives;
    int64_t expected;
  };
  const TurnCase cases[] = {
      {100, 300, 1000, 300},
      {100, 1000, 300, 300},  // no more than there are natives
      {1, 150, 1000, 2},      // 1.5 to the even neighbour
      {1, 250, 1000, 2},      // 2.5 as well
      {1, 350, 1000, 4},
      {1, 50, 1000, 0},
      {0, 100'000, 1000, 0},
      // 32767 x 2,000,000,000 is far beyond 32 bits and must not wrap.
      {32767, 2'000'000'000, 5, 5},
  };
  for (const TurnCase& c : cases)
    EXPECT_EQ(AssimilatedInTurn(c.car, c.colonists, c.natives), c.expected)
        << c.car << " x " << c.colonists;
}

TEST(AssimilationTest, TurnsUntilNoNativesAreLeft) {
  struct TurnsCase {
    int16_t car;
    int32_t colonists;
    int32_t natives;
    std::optional<int16_t> expected;
  };
  const TurnsCase cases[] = {
      {100, 100, 1000, 4},  // 100, 200, 400, then the last 300
      {100, 100'000, 1'000'000, 4},
      {100, 1000, 1000, 1},  // all in the first turn
      {50, 100, 100, 2},     // 50, then the last 50
      {32767, 2'000'000'000, 2'000'000'000, 1},
      {0, 100, 1000, std::nullopt},  // the colonists absorb nobody
      {100, 0, 1000, std::nullopt},
      {100, -100, 1000, std::nullopt},  // a corrupt record: a negative count
  };
  for (const TurnsCase& c : cases)
    EXPECT_EQ(AssimilationTurns(c.car, c.colonists, c.natives), c.expected)
        << "CAR " << c.car << ", " << c.colonists << " colonists, " << c.natives << " natives";
}

}  // namespace
}  // namespace keldran::analysis
