/*
 * Checks the three colonist lines of a planet's block: present state, taxes and happiness, and the
 * colonists needed to gain 1, 5, 10 and the user's number of clans. The fixture analyses a planet
 * into a block, WriteColonistRows writes it to the report, and the tests compare both the values
 * and the text. Values count colonists while the lines show clans of 100, so rounding happens on
 * the way to the text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/projection_fixture.h"
#include "rules/cp850.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {

using analysis::ColonistValues;
using analysis::Colony;
using analysis::PlanetAnalysis;
using analysis::PlanetAt;
using analysis::ProjectionFixture;
using analysis::ReportLines;
using rules::operator""_cp850;

TEST(TextColonistRowsTest, GrowingColonyLines) {
  ProjectionFixture fixture;
  const record::PlanetRecord planet = Colony(1000, 10, 90);
  const PlanetAnalysis block = fixture.Block(planet);
  const ColonistValues& values = block.Colonists;
  EXPECT_EQ(values.ColonistLimit, 10'000'000);
  // 1000 clans are 100,000 colonists, and 1.667 per cent of them are 1667, shown as 17 clans.
  EXPECT_EQ(values.NewColonists, 1667);
  // The last minimum is for the user's 2 clans, which is why it is lower than the two before it.
  // Growth counts from half a clan: 50 new colonists at 1.667 per cent take 3,000, and 50 more
  // give 3,050.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{3050, 27050, 57050, 9050}));

  WriteColonistRows(block, fixture.report);
  // The clans are real divisions: 30.5 clans show as 31, not 30.
  EXPECT_EQ(
      fixture.report.Bytes(),
      ReportLines({
          "Col. actuales, Máximos, % Crecimiento, Nuevos .:   1,000 100,000   1.67     17"_cp850,
          "% Impuestos, Felicidad, MCs, Fel. S turno .....:      10      90     10     91",
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      31     271    571     91"_cp850,
      }));
}

TEST(TextColonistRowsTest, ColonyWithoutClansStillGetsItsLines) {
  ProjectionFixture fixture;
  // The growth rate and the minimums do not depend on the clans present. At 5 per cent the first
  // minimum is 50 / 0.05 + 50 = 1,050 colonists, 10.5 clans, shown as 11.
  const record::PlanetRecord planet = Colony(0, 0, 95);
  const PlanetAnalysis block = fixture.Block(planet);
  WriteColonistRows(block, fixture.report);
  EXPECT_EQ(
      fixture.report.Bytes(),
      ReportLines({
          "Col. actuales, Máximos, % Crecimiento, Nuevos .:       0 100,000   5.00      0"_cp850,
          "% Impuestos, Felicidad, MCs, Fel. S turno .....:       0      95      0    100",
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      11      91    191     31"_cp850,
      }));
}

TEST(TextColonistRowsTest, ColonyThatDoesNotGrowNeedsNoMinimums) {
  ProjectionFixture fixture;
  // 1000 colonists are the 10 clans that the label of the last line must name.
  fixture.settings.NueCol = 1000;
  const record::PlanetRecord planet = Colony(1000, 0, 69);  // unhappy: no growth
  const PlanetAnalysis block = fixture.Block(planet);
  const ColonistValues& values = block.Colonists;
  EXPECT_EQ(values.ColonistGrowthPct, 0.0f);
  // Without growth no number of colonists would bring new clans, so the minimums are zero rather
  // than the result of a division by a zero rate.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{}));

  WriteColonistRows(block, fixture.report);
  EXPECT_NE(
      fixture.report.Bytes().find(ReportLines(
          {"Mínimos crecimiento 1, 5, 10 y  10 clanes .....:       0       0      0      0"_cp850})),
      std::string::npos)
      << fixture.report.Bytes();
}

TEST(TextColonistRowsTest, MinimumAboveTheLimitShowsTheLimit) {
  // Race 7 at 20 degrees: room for 20,000 colonists, a growth rate of 1.545.
  ProjectionFixture fixture;
  record::PlanetRecord planet = PlanetAt(20);
  planet.ColonistClans = 10;
  planet.ColonistHappiness = 100;
  const PlanetAnalysis block = fixture.Block(planet, 7);
  const ColonistValues& values = block.Colonists;
  EXPECT_EQ(values.ColonistLimit, 20'000);
  // 5 clans would take 450 / 0.01545 + 50, about 29,176 colonists, more than fit, so the limit
  // stands in; so it does for 10 clans. The minimums for 1 and 2 clans lie below the limit and
  // stay as computed.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{3286, 20'000, 20'000, 9758}));

  WriteColonistRows(block, fixture.report);
  EXPECT_NE(
      fixture.report.Bytes().find(
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      33     200    200     98"_cp850),
      std::string::npos)
      << fixture.report.Bytes();
}

TEST(TextColonistRowsTest, LabelShowsTheUsersClans) {
  struct LabelCase {
    int16_t nueCol;
    std::string_view label;
  };
  // The setting counts colonists and the label clans: 200 gives 2. The width of the number is
  // fixed, so 10 takes the place of a space and the label keeps its length.
  const LabelCase cases[] = {
      {200, "Mínimos crecimiento 1, 5, 10 y   2 clanes"_cp850},  // without NUECOL
      {250, "Mínimos crecimiento 1, 5, 10 y   3 clanes"_cp850},  // 2.5 rounded by the field
      {1000, "Mínimos crecimiento 1, 5, 10 y  10 clanes"_cp850},
  };
  for (const LabelCase& c : cases) {
    ProjectionFixture fixture;
    fixture.settings.NueCol = c.nueCol;
    const record::PlanetRecord planet = Colony(1000, 0, 100);
    const PlanetAnalysis block = fixture.Block(planet);
    WriteColonistRows(block, fixture.report);
    EXPECT_NE(fixture.report.Bytes().find(c.label), std::string::npos) << c.nueCol;
  }
}

}  // namespace
}  // namespace keldran::writers::text
