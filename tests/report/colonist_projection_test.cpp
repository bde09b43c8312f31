/*
 * Checks the forecast for a planet's colonists and the report lines that show it.
 * ComputeColonistValues fills in the limit, the growth and the next happiness,
 * ComputeGrowthMinimums adds the colonists needed for given growths, and WriteColonistLines prints
 * both. Values are held in colonists while the lines show clans of 100, so several tests check the
 * two forms side by side.
 */
#include "report/colonist_projection.h"

#include <gtest/gtest.h>

#include <array>

#include "report/projection_fixture.h"
#include "rules/cp850.h"

namespace keldran::report {
namespace {

using rules::operator""_cp850;

// A temperate planet (50 degrees, room for 10,000,000 colonists).
gamedata::PlanetRecord Colony(int32_t clans, int16_t tax, int16_t happiness) {
  gamedata::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = clans;
  planet.ColonistTax = tax;
  planet.ColonistHappiness = happiness;
  return planet;
}

// Both steps work on one struct, and the order matters: the minimums are added to values that the
// first call has already filled.
ColonistValues AllColonistValues(const gamedata::PlanetRecord& planet,
                                 const ReportContext& context) {
  ColonistValues values = ComputeColonistValues(planet, context);
  ComputeGrowthMinimums(planet, context, values);
  return values;
}

struct HappinessCase {
  int32_t clans;
  int16_t tax;
  int16_t happiness;
  int16_t expectedNext;
};

TEST(ColonistProjectionTest, HappinessNextTurnStaysWithinItsBounds) {
  // The change in happiness is cut to a whole number before it is added, and the sum is then held
  // between -300 and 100.
  const HappinessCase cases[] = {
      {0, 0, 95, 100},      // +10 would give 105
      {0, 24, -295, -300},  // -10 would give -305
      {0, 12, 100, 100},    // a change of 0 (-0.2 truncated)
      {1000, 0, 50, 59},    // +9 within the bounds
  };
  for (const HappinessCase& c : cases) {
    ProjectionFixture fixture;
    const ColonistValues values =
        ComputeColonistValues(Colony(c.clans, c.tax, c.happiness), fixture.Context());
    EXPECT_EQ(values.ColonistHappinessNext, c.expectedNext) << c.happiness << " tax " << c.tax;
  }
}

TEST(ColonistProjectionTest, GrowingColonyLines) {
  ProjectionFixture fixture;
  // These 1000 clans are 100,000 colonists, so growth of 1.67 percent brings 1667 new ones. The
  // line shows them as 16.67 clans, rounded to 17.
  const gamedata::PlanetRecord planet = Colony(1000, 10, 90);
  const ColonistValues values = AllColonistValues(planet, fixture.Context());
  EXPECT_EQ(values.ColonistLimit, 10'000'000);
  EXPECT_EQ(values.NewColonists, 1667);
  // The order is that of the label: growth by 1, 5 and 10 clans, then by the number the user has
  // set.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{3050, 27050, 57050, 9050}));

  WriteColonistLines(planet, values, fixture.Context());
  // The clans are real divisions: 30.5 clans show as 31, not 30.
  EXPECT_EQ(
      fixture.report.Bytes(),
      ReportLines({
          "Col. actuales, Máximos, % Crecimiento, Nuevos .:   1,000 100,000   1.67     17"_cp850,
          "% Impuestos, Felicidad, MCs, Fel. S turno .....:      10      90     10     91",
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      31     271    571     91"_cp850,
      }));
}

TEST(ColonistProjectionTest, ColonyWithoutClansStillGetsItsLines) {
  ProjectionFixture fixture;
  // The minimums depend on the growth rate and not on the clans present, so an empty colony still
  // gets real figures, while its new colonists are 0.
  const gamedata::PlanetRecord planet = Colony(0, 0, 95);
  const ColonistValues values = AllColonistValues(planet, fixture.Context());
  WriteColonistLines(planet, values, fixture.Context());
  EXPECT_EQ(
      fixture.report.Bytes(),
      ReportLines({
          "Col. actuales, Máximos, % Crecimiento, Nuevos .:       0 100,000   5.00      0"_cp850,
          "% Impuestos, Felicidad, MCs, Fel. S turno .....:       0      95      0    100",
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      11      91    191     31"_cp850,
      }));
}

TEST(ColonistProjectionTest, ColonyThatDoesNotGrowNeedsNoMinimums) {
  ProjectionFixture fixture;
  fixture.settings.NueCol = 1000;
  const gamedata::PlanetRecord planet = Colony(1000, 0, 69);  // unhappy: no growth
  const ColonistValues values = AllColonistValues(planet, fixture.Context());
  EXPECT_EQ(values.ColonistGrowthPct, 0.0f);
  // At a rate of 0 no number of colonists would reach a target, so all four stay 0 and the line is
  // still printed.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{}));

  WriteColonistLines(planet, values, fixture.Context());
  EXPECT_NE(
      fixture.report.Bytes().find(ReportLines(
          {"Mínimos crecimiento 1, 5, 10 y  10 clanes .....:       0       0      0      0"_cp850})),
      std::string::npos)
      << fixture.report.Bytes();
}

TEST(ColonistProjectionTest, MinimumAboveTheLimitShowsTheLimit) {
  // Race 7 at 20 degrees: room for 20,000 colonists, a growth rate of 1.545.
  ProjectionFixture fixture;
  gamedata::PlanetRecord planet = PlanetAt(20);
  planet.ColonistClans = 10;
  planet.ColonistHappiness = 100;
  const ColonistValues values = AllColonistValues(planet, fixture.Context(7));
  EXPECT_EQ(values.ColonistLimit, 20'000);
  // At 1.545 percent, growth by 5 clans would take more than the 20,000 colonists the planet can
  // hold, so the second and third minimums stop at the limit. The first and fourth lie below it
  // and keep their own values.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{3286, 20'000, 20'000, 9758}));

  WriteColonistLines(planet, values, fixture.Context(7));
  EXPECT_NE(
      fixture.report.Bytes().find(
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      33     200    200     98"_cp850),
      std::string::npos)
      << fixture.report.Bytes();
}

TEST(ColonistProjectionTest, LabelShowsTheUsersClans) {
  struct LabelCase {
    int16_t nueCol;
    std::string_view label;
  };
  const LabelCase cases[] = {
      {200, "Mínimos crecimiento 1, 5, 10 y   2 clanes"_cp850},  // without NUECOL
      {250, "Mínimos crecimiento 1, 5, 10 y   3 clanes"_cp850},  // 2.5 rounded by the field
      {1000, "Mínimos crecimiento 1, 5, 10 y  10 clanes"_cp850},
  };
  for (const LabelCase& c : cases) {
    ProjectionFixture fixture;
    // The setting is in colonists and the label in clans, so 1000 shows as 10. It is changed
    // before the values are computed, so that the fourth minimum and the label rest on the same
    // number.
    fixture.settings.NueCol = c.nueCol;
    const gamedata::PlanetRecord planet = Colony(1000, 0, 100);
    const ColonistValues values = AllColonistValues(planet, fixture.Context());
    WriteColonistLines(planet, values, fixture.Context());
    // Only the label is searched for, as the figures behind it are covered by other tests.
    EXPECT_NE(fixture.report.Bytes().find(c.label), std::string::npos) << c.nueCol;
  }
}

TEST(ColonistProjectionTest, FourthMinimumIsForTheUsersClans) {
  ProjectionFixture fixture;
  fixture.settings.NueCol = 20000;  // 200 clans
  const ColonistValues values = AllColonistValues(Colony(1000, 0, 100), fixture.Context());
  // A minimum is reached when the growth rounds up to the target. At 5 percent 1,050 colonists
  // give 52.5 new ones, just over half a clan, and 399,050 give 19,952.5, just over 199.5 clans.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{1050, 9050, 19050, 399'050}));
}

}  // namespace
}  // namespace keldran::report
