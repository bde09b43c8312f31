/*
 * Checks the mine, factory and defense limits derived from a planet's clan count against worked
 * figures, from negative counts to ones too large for 16 bits.
 */
#include "analysis/structures.h"

#include <gtest/gtest.h>

#include "record/planet_record.h"

namespace keldran::analysis {
namespace {

TEST(StructuresTest, LimitsGrowWithTheRootOfTheClansAboveTheThreshold) {
  struct Case {
    int32_t clans;
    int16_t mines, factories, defenses;
  };
  // Up to thresholds of 200, 100 and 50 the limit is the clan count itself; above, it is the
  // threshold plus the root of the excess, rounded to nearest: 300 clans allow 50 + 15.81, so 66
  // defenses.
  const Case cases[] = {
      {0, 0, 0, 0},
      {49, 49, 49, 49},
      {50, 50, 50, 50},
      {51, 51, 51, 51},
      {99, 99, 99, 57},  // 50 + 7
      {199, 199, 110, 62},
      {200, 200, 110, 62},
      {201, 201, 110, 62},
      {300, 210, 114, 66},  // roots 10, 14.14 and 15.81
      {100000, 516, 416, 366},
      {-5, -5, -5, -5},  // a corrupt negative count is kept
      {70000, 464, 364, 314},
      {2000000000, 32767, 32767, 32767},  // saturates
  };
  for (const Case& c : cases) {
    StructureLimits limits = ComputeStructureLimits([&] {
      record::PlanetRecord planet;
      planet.ColonistClans = c.clans;
      return planet;
    }());
    EXPECT_EQ(limits.MaxMines, c.mines) << c.clans;
    EXPECT_EQ(limits.MaxFactories, c.factories) << c.clans;
    EXPECT_EQ(limits.MaxDefenses, c.defenses) << c.clans;
  }
}

TEST(StructuresTest, ClanCountsBelowTheThresholdWrapTo16Bits) {
  EXPECT_EQ(StructureLimit(-70000, 200), -4464);  // -70000 + 65536
}

}  // namespace
}  // namespace keldran::analysis
