/*
 * Checks colonist figures computed from small colony records: next turn's happiness, held between
 * -300 and 100, and the clan counts listed as growth minimums.
 */
#include "analysis/colonist_values.h"

#include <gtest/gtest.h>

#include <array>

#include "analysis/projection_fixture.h"
#include "rules/cp850.h"

namespace keldran::analysis {
namespace {

using rules::operator""_cp850;

// The second call receives the values filled by the first and adds the minimums to them, so the
// order matters.
ColonistValues AllColonistValues(const record::PlanetRecord& planet,
                                 const AnalysisContext& context) {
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

TEST(ColonistValuesTest, HappinessNextTurnStaysWithinItsBounds) {
  const HappinessCase cases[] = {
      {0, 0, 95, 100},      // +10 would give 105
      {0, 24, -295, -300},  // -10 would give -305
      {0, 12, 100, 100},    // a change of 0 (-0.2 truncated)
      {1000, 0, 50, 59},    // +9 within the bounds
  };
  for (const HappinessCase& c : cases) {
    // A new fixture for each case keeps one case's state out of the next.
    ProjectionFixture fixture;
    const ColonistValues values =
        ComputeColonistValues(Colony(c.clans, c.tax, c.happiness), fixture.Context());
    EXPECT_EQ(values.ColonistHappinessNext, c.expectedNext) << c.happiness << " tax " << c.tax;
  }
}

TEST(ColonistValuesTest, FourthMinimumIsForTheUsersClans) {
  ProjectionFixture fixture;
  fixture.settings.NueCol = 20000;  // 200 clans
  const ColonistValues values = AllColonistValues(Colony(1000, 0, 100), fixture.Context());
  // The figures fit 2000 x n - 950 for n = 1, 5, 10 and 200; only the last n comes from the
  // setting, 20000 / 100.
  EXPECT_EQ(values.GrowthMinimums, (std::array<int32_t, 4>{1050, 9050, 19050, 399'050}));
}

}  // namespace
}  // namespace keldran::analysis
