/*
 * Checks the line that tells how many colonist clans Amorphous natives eat and how many colonists
 * are needed to make up for it. AmorphousLine turns a planet into one with such natives, writes
 * its native rows to the fixture's report and returns the last line. Colonists that do not grow
 * get another line, without the minimum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/projection_fixture.h"
#include "rules/cp850.h"
#include "writers/text/block_fixture.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {

using analysis::PlanetAnalysis;
using analysis::PlanetAt;
using analysis::ProjectionFixture;
using rules::operator""_cp850;

// The Amorphous line of a planet with Amorphous natives: the last line its
// native rows write.
std::string AmorphousLine(const record::PlanetRecord& planet, ProjectionFixture& fixture) {
  // Works on a copy, so the caller's planet keeps its own natives.
  record::PlanetRecord amorphous = planet;
  amorphous.NativeClans = 100;
  amorphous.NativeRace = 5;
  WriteNativeRows(fixture.Block(amorphous), fixture.report);
  std::vector<std::string> lines = testing::SplitLines(fixture.report.Bytes());
  return lines.empty() ? "" : lines.back();
}

// Colonists at 50 degrees without tax grow by 5 per cent a turn.
TEST(TextAmorphousRowsTest, AmorphousAppetiteByNativeHappiness) {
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
  // At 5 per cent 9,050 colonists gain 452, about 4.5 clans, which round to the 5 eaten. The
  // happiness values sit on both sides of the limits: 5 clans from 70 up, 20 from 50 to 69, 40
  // below 50.
  for (const AppetiteCase& c : cases) {
    ProjectionFixture fixture;
    record::PlanetRecord planet = PlanetAt(50);
    planet.ColonistClans = 100;
    planet.ColonistHappiness = 100;
    planet.NativeHappiness = c.nativeHappiness;
    EXPECT_EQ(AmorphousLine(planet, fixture), c.line) << c.nativeHappiness;
  }
}

TEST(TextAmorphousRowsTest, ColonistsThatDoNotGrowOnlyShowTheClansEaten) {
  ProjectionFixture fixture;
  record::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = 100;
  // Colonists grow from happiness 70, so at 60 no number of them could replace the clans eaten.
  planet.ColonistHappiness = 60;
  planet.NativeHappiness = 60;
  EXPECT_EQ(AmorphousLine(planet, fixture),
            "Los colonos no crecen, clanes devorados .......:      20");
}

}  // namespace
}  // namespace keldran::writers::text
