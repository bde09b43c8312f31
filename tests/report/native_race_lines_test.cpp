/*
 * Checks the extra lines for Bovinoid and Amorphous natives by calling their functions directly,
 * without the native projection around them. The Bovinoid tests cover the rounding and the cap of
 * the supplies; the Amorphous tests cover the clans eaten and the colonists needed to make up for
 * them, whose growth comes from ComputeColonistValues.
 */
#include "report/native_race_lines.h"

#include <gtest/gtest.h>

#include "report/projection_fixture.h"
#include "rules/cp850.h"

namespace keldran::report {
namespace {

using rules::operator""_cp850;

TEST(NativeRaceLinesTest, BovinoidSuppliesPerHundredNativeClans) {
  struct SupplyCase {
    int32_t natives;
    int32_t cap;
    int32_t expected;
  };
  // One supply comes from 10,000 natives. Only 25,000 tells the rounding apart: 2.5 gives 3, where
  // halves to even would give 2.
  const SupplyCase cases[] = {
      {15'000, 1000, 2},  // 1.5 rounded half away from zero
      {15'000, 1, 1},    {14'900, 1000, 1}, {25'000, 1000, 3}, {100, 1000, 0},
  };
  for (const SupplyCase& c : cases)
    EXPECT_EQ(BovinoidSupplies(c.natives, c.cap), c.expected) << c.natives << " natives";
}

TEST(NativeRaceLinesTest, BovinoidLineIsCappedByTheColonistLimit) {
  ProjectionFixture fixture;
  gamedata::PlanetRecord planet = PlanetAt(50);
  planet.NativeClans = 150;
  ColonistValues colonists;
  // 150 clans would need 2 colonist clans, so the 1 in the line can only come from this limit.
  colonists.ColonistLimit = 1;  // a hot planet without the hot-planet maximum
  WriteBovinoidLines(planet, colonists, fixture.Context());
  EXPECT_EQ(fixture.report.Bytes(),
            ReportLines({"", "Clanes necesarios para suplies Bovinoides .....:       1"}));
}

// Colonists at 50 degrees without tax grow by 5 per cent a turn.
TEST(NativeRaceLinesTest, AmorphousAppetiteByNativeHappiness) {
  struct AppetiteCase {
    int16_t nativeHappiness;
    std::string_view line;
  };
  // 9,050, 39,050 and 79,050 colonists: the halves go to the even clan.
  const AppetiteCase cases[] = {
      {70, "Col. mínimos para Amorfos, clanes devorados ...:      90      5"_cp850},
      {69, "Col. mínimos para Amorfos, clanes devorados ...:     390     20"_cp850},
      {50, "Col. mínimos para Amorfos, clanes devorados ...:     390     20"_cp850},
      {49, "Col. mínimos para Amorfos, clanes devorados ...:     790     40"_cp850},
  };
  for (const AppetiteCase& c : cases) {
    ProjectionFixture fixture;
    gamedata::PlanetRecord planet = PlanetAt(50);
    planet.ColonistClans = 100;
    planet.ColonistHappiness = 100;
    // The appetite steps at 70 and 50: 5 clans, then 20, then 40. At 70 the minimum of 9,050
    // colonists grows by about 452, nearest to the 5 clans eaten.
    planet.NativeHappiness = c.nativeHappiness;
    const ColonistValues colonists = ComputeColonistValues(planet, fixture.Context());
    WriteAmorphousLines(planet, colonists, fixture.Context());
    EXPECT_EQ(fixture.report.Bytes(), ReportLines({"", c.line})) << c.nativeHappiness;
  }
}

TEST(NativeRaceLinesTest, ColonistsThatDoNotGrowOnlyShowTheClansEaten) {
  ProjectionFixture fixture;
  gamedata::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = 100;
  // At happiness 60 the colonists have no growth to replace the eaten clans, so no minimum exists
  // and another line is written.
  planet.ColonistHappiness = 60;
  planet.NativeHappiness = 60;
  const ColonistValues colonists = ComputeColonistValues(planet, fixture.Context());
  WriteAmorphousLines(planet, colonists, fixture.Context());
  EXPECT_EQ(fixture.report.Bytes(),
            ReportLines({"", "Los colonos no crecen, clanes devorados .......:      20"}));
}

}  // namespace
}  // namespace keldran::report
