#include "analysis/native_races.h"

#include <gtest/gtest.h>

#include "analysis/projection_fixture.h"
#include "rules/cp850.h"

namespace keldran::analysis {
namespace {

using rules::operator""_cp850;

TEST(NativeRacesTest, BovinoidSuppliesPerHundredNativeClans) {
  struct SupplyCase {
    int32_t natives;
    int32_t cap;
    int32_t expected;
  };
  const SupplyCase cases[] = {
      {15'000, 1000, 2},  // 1.5 rounded half away from zero
      {15'000, 1, 1},    {14'900, 1000, 1}, {25'000, 1000, 3}, {100, 1000, 0},
  };
  for (const SupplyCase& c : cases)
    EXPECT_EQ(BovinoidSupplies(c.natives, c.cap), c.expected) << c.natives << " natives";
}

TEST(NativeRacesTest, BovinoidLineIsCappedByTheColonistLimit) {
  // A hot planet without the hot-planet maximum (CDR 0) holds a single
  // colonist: the line's 2 supplies are capped to 1.
  ProjectionFixture fixture;
  fixture.settings.CDR = 0;
  record::PlanetRecord planet = PlanetAt(90);
  planet.ColonistClans = 10;
  planet.NativeClans = 150;
  planet.NativeRace = 2;
  const PlanetAnalysis block = fixture.Block(planet);
  EXPECT_EQ(block.Colonists.ColonistLimit, 1);
  EXPECT_EQ(block.Natives.BovinoidSupplyClans, 2);  // capped by the clans, not the limit
  EXPECT_EQ(block.BovinoidLineClans, 1);
  EXPECT_TRUE(block.Holds(BlockRow::BovinoidSupplies));
}

}  // namespace
}  // namespace keldran::analysis
