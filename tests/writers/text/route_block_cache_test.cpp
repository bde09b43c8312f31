/*
 * Compares the cached route pass with a plain one over the same list of planets. The plain pass
 * runs first and sets the expected report and console text; then a new cache with new outputs
 * repeats the list for each memory budget. Both outputs must match whatever the budget.
 */
#include "writers/text/route_block_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writers/text/block_fixture.h"

namespace keldran::writers::text {
namespace {

// The route pass through the cache must write exactly what analysing each
// listed planet afresh writes, whatever the cache keeps.
TEST(RouteBlockCacheTest, WritesWhatAFreshAnalysisWrites) {
  testing::BlockFixture fixture;
  std::vector<record::PlanetRecord> planets(3, testing::BlockFixture::OwnPlanet());
  planets[1].PlanetId = 45;
  planets[1].ColonistClans = 2500;
  planets[1].NativeClans = 300;
  planets[1].NativeRace = 2;
  // Apart from its owner this record equals planet 0, already listed twice before it, so a cached
  // block must not be reused on the strength of the other fields.
  planets[2].Owner = testing::kOtherRace;  // a foreign planet writes nothing
  const std::vector<int> listing = {0, 1, 0, 2, 1, 1, 0};

  TextReportContext context{fixture.game, fixture.settings, testing::kPlayerRace, fixture.report,
                            fixture.console};
  for (int planet : listing)
    WritePlanetEntry(planets[planet], analysis::ReportPass::RoutePass, context);
  const std::string expectedReport = fixture.report.Bytes();
  const std::string expectedConsole = fixture.console.Bytes();

  for (std::size_t budget : {std::size_t{0}, std::size_t{3000}, RouteBlockCache::kDefaultBudget}) {
    platform::MemoryOutput report;
    platform::MemoryConsole console;
    TextReportContext cached{fixture.game, fixture.settings, testing::kPlayerRace, report, console};
    RouteBlockCache cache(budget);
    for (int planet : listing) cache.Analyse(planets[planet], cached);
    EXPECT_EQ(report.Bytes(), expectedReport) << budget;
    EXPECT_EQ(console.Bytes(), expectedConsole) << budget;
  }
  // Seven entries less the foreign one make six dots, so repeated planets count each time.
  EXPECT_EQ(expectedConsole, std::string(6, '.'));
}

}  // namespace
}  // namespace keldran::writers::text
