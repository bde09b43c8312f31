/*
 * Checks the population rules of a planet step by step: the sine of its temperature, the maximum
 * of colonists and natives, their growth rates, the growth in persons and the smallest population
 * that reaches a wanted growth. The rate and growth tests pass the maximum in by hand, so they do
 * not depend on the functions that compute it. Results are compared exactly, with no tolerance, so
 * a change in the order or precision of the arithmetic shows up as a failure. The climate settings
 * come from WithClimate in each case that needs them.
 */
#include "rules/population.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "rules/hardware_extended.h"
#include "rules/settings.h"
#include "rules/temperature_sines.h"

namespace keldran::rules {
namespace {

// What MaxColonists gives at 50 degrees for race 1, and at every temperature tested once CLP is 0.
constexpr int32_t kTemperateMax = 10'000'000;

// The settings the figures below assume unless a case says otherwise.
Settings WithClimate(int16_t clp, int16_t cld, int16_t cdr) {
  // Fields not set here keep the defaults of Settings, so a changed default that the rules read
  // can move the expected figures.
  Settings settings;
  settings.CLP = clp;
  settings.CLD = cld;
  settings.CDR = cdr;
  return settings;
}

// The valid temperatures take the table's bits, every other temperature (a
// corrupt record) the expression.
TEST(PopulationTest, SineOfEveryTemperatureIsTheTableOrTheExpression) {
  // The counter is an int because an int16_t could not pass 32767 and the loop would not end.
  for (int t = std::numeric_limits<int16_t>::min(); t <= std::numeric_limits<int16_t>::max(); ++t)
    for (float divisor : {100.0f, 200.0f}) {
      const auto temperature = static_cast<int16_t>(t);
      // A negative t becomes a huge index here. That does no harm, since the conditional below
      // reads the tables only for temperatures that have an exact sine.
      const auto index = static_cast<std::size_t>(t);
      const long double expected = !TemperatureHasExactSine(temperature)
                                       ? AsHardware(DirectSineOfTemperature(temperature, divisor))
                                       : ToHardware(SoftExtended::FromBits(
                                             divisor == 100.0f ? kTemperatureSinesBy100[index]
                                                               : kTemperatureSinesBy200[index]));
      const long double got = AsHardware(SineOfTemperature(temperature, divisor));
      // The x87 value fills 10 bytes; the rest of a long double is padding whose content is not
      // fixed. Comparing bytes also tells apart zeros of different sign, which == would not.
      ASSERT_EQ(std::memcmp(&got, &expected, 10), 0) << t << " / " << divisor;
    }
}

// The table holds the bits of the expression (pi as the single 3.14159) as
// the GNU C library's sinl gives them. MinGW-w64's sinl misses some in the
// last bit, which is why every build takes the table.
TEST(PopulationTest, TemperatureSinesAreTheHardwareBits) {
#ifdef _WIN32
  GTEST_SKIP() << "the table holds the GNU C library's sines";
#endif
  for (int16_t t = 0; t <= kHottestExactSine; ++t) {
    const auto index = static_cast<std::size_t>(t);
    // The suffix f matters: the single nearest to 3.14159 is widened, and a long double literal
    // would have other bits and so other sines.
    const long double pi = 3.14159f;
    // The product comes first and the quotient second. Each step rounds, so t * (pi / 100) could
    // differ in the last bit.
    const long double by100 = std::sin(static_cast<long double>(t) * pi / 100.0f);
    const long double by200 = std::sin(static_cast<long double>(t) * pi / 200.0f);
    const ExtendedBits expected100 = ToSoft(by100).Bits();
    const ExtendedBits expected200 = ToSoft(by200).Bits();
    EXPECT_EQ(kTemperatureSinesBy100[index].SignExponent, expected100.SignExponent) << t;
    EXPECT_EQ(kTemperatureSinesBy100[index].Significand, expected100.Significand) << t;
    EXPECT_EQ(kTemperatureSinesBy200[index].SignExponent, expected200.SignExponent) << t;
    EXPECT_EQ(kTemperatureSinesBy200[index].Significand, expected200.Significand) << t;
  }
}

TEST(PopulationTest, OnlyValidTemperaturesHaveExactSines) {
  for (int16_t t : {0, 1, 50, 99, 100}) EXPECT_TRUE(TemperatureHasExactSine(t)) << t;
  // The neighbours just outside the range and the ends of int16_t, which a corrupt record may
  // hold.
  for (int16_t t : {-32768, -1, 101, 32767}) EXPECT_FALSE(TemperatureHasExactSine(t)) << t;
}

struct MaxColonistsCase {
  int16_t race;
  int16_t temperature;
  int16_t cld;
  int16_t cdr;
  int32_t expected;
};

TEST(PopulationTest, MaxColonists) {
  // At 85 degrees the rows for race 1 follow 100 x (3100 - CDR) / CDR: CDR 10 gives 30,900 and CDR
  // 3 gives 103,233. At 100 degrees the bracket is 100, so CDR 10 gives 900 and CDR 200 gives -50.
  // From 15 to 84 degrees the sine applies instead. Race 7 gets 1,000 per degree while CLD is not
  // 0, with 1 as the floor at 0 degrees.
  const MaxColonistsCase cases[] = {
      {1, 50, 1, 10, 10'000'000},  // sin(pi / 2) with the single pi
      {1, 15, 1, 10, 4'539'902},   // the exact pi would give 4,539,905
      {1, 84, 1, 10, 4'817'555},
      {1, 85, 1, 10, 30'900},
      {1, 100, 1, 10, 900},
      {1, 14, 1, 10, 30'900},
      {1, 0, 1, 10, 2'900},
      {1, 90, 1, 0, 1},        // no hot formula: nothing left but the floor of 1
      {1, 5, 1, 0, 1},         // no cold formula either
      {1, 100, 1, 200, -50},   // a divisor above the bracket: the negative stands
      {1, 85, 1, 3, 103'233},  // 100 x 3097 / 3 rounded
      {10, 10, 1, 10, 9'000'000},
      {10, 17, 1, 10, 9'000'000},
      {10, 20, 1, 10, 5'877'848},
      {10, 90, 1, 10, 6'000},
      {6, 90, 1, 10, 6'000},
      {6, 10, 1, 10, 22'900},
      {7, 50, 1, 10, 50'000},
      {7, 70, 1, 10, 70'000},
      {7, 0, 1, 10, 1},
      {7, 50, 0, 10, 10'000'000},  // without the hot-planet rule, the common maximum
      {7, 90, 2, 10, 90'000},
  };
  for (const MaxColonistsCase& c : cases) {
    EXPECT_EQ(MaxColonists(c.race, c.temperature, WithClimate(1, c.cld, c.cdr)), c.expected)
        << "race " << c.race << " T " << c.temperature << " CLD " << c.cld << " CDR " << c.cdr;
  }
}

TEST(PopulationTest, ClimateLimitsOffGiveTheTemperateMaximum) {
  const Settings off = WithClimate(0, 1, 10);
  // With CLP 0 neither race nor temperature counts, so even race 7 and the extreme temperatures
  // get the full maximum.
  for (int16_t race = 1; race <= 11; ++race) {
    for (int16_t t = 0; t <= 100; ++t) {
      ASSERT_EQ(MaxColonists(race, t, off), kTemperateMax) << race << " " << t;
      ASSERT_EQ(MaxNatives(t, off), 15'159'000) << t;
    }
  }
}

TEST(PopulationTest, MaxNatives) {
  // The single pi is about 2.5e-6 too small, so the sine at 100 degrees is that much above 0, and
  // times 15,159,000 it leaves 38. The same gap makes 99 degrees differ from 1 degree, though the
  // exact sines are equal.
  const struct {
    int16_t temperature;
    int32_t expected;
  } cases[] = {
      {50, 15'159'000}, {1, 476'155}, {99, 476'194}, {100, 38}, {0, 0}, {15, 6'882'037},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MaxNatives(c.temperature, WithClimate(1, 1, 10)), c.expected) << c.temperature;
}

struct ColonistRateCase {
  int32_t colonists;
  int32_t max;
  int16_t temperature;
  int16_t tax;
  int16_t happiness;
  int16_t race;
  int16_t cld;
  double expected;  // a single, written out exactly
};

TEST(PopulationTest, ColonistGrowthRate) {
  // The full rate of 5 is multiplied by the sine and divided by 1 + tax / 5: tax 7 gives 5 / 2.4.
  // Tax -5 makes that divisor 0, and the rate is then 0. Race 7 with CLD 1 divides the temperature
  // by 200 and not 100, so its rate still rises up to 100 degrees: 3.54 at 50, 5 at 100.
  const ColonistRateCase cases[] = {
      {100'000, kTemperateMax, 50, 0, 100, 1, 1, 5.0},
      {100'000, kTemperateMax, 50, 5, 100, 1, 1, 2.5},
      {100'000, kTemperateMax, 50, 10, 100, 1, 1, 1.6666666269302368},  // the single of 5 / 3
      {100'000, kTemperateMax, 50, 7, 100, 1, 1, 2.0833332538604736},   // 5 / 2.4, not 5 / 2
      {100'000, kTemperateMax, 50, 20, 100, 1, 1, 1.0},
      {100'000, kTemperateMax, 50, 0, 69, 1, 1, 0.0},
      {100'000, kTemperateMax, 50, 0, 70, 1, 1, 5.0},
      {100'001, 100'000, 50, 0, 100, 1, 1, 0.0},  // above its maximum
      {100'000, 100'000, 50, 0, 100, 1, 1, 5.0},  // at it, still growing
      {100'000, kTemperateMax, 14, 0, 100, 1, 1, 0.0},
      {100'000, kTemperateMax, 15, 0, 100, 1, 1, 2.2699508666992188},
      {100'000, kTemperateMax, 84, 0, 100, 1, 1, 2.4087777137756348},
      {100'000, kTemperateMax, 85, 0, 100, 1, 1, 0.0},
      {100'000, kTemperateMax, 50, -5, 100, 1, 1, 0.0},  // the tax divisor is 0
      {100'000, kTemperateMax, 100, 0, 100, 7, 1, 5.0},
      {100'000, kTemperateMax, 50, 0, 100, 7, 1, 3.5355317592620850},
      {100'000, kTemperateMax, 90, 0, 100, 7, 1, 4.9384407997131348},
      {100'000, kTemperateMax, 90, 0, 100, 7, 0, 0.0},
      {100'000, kTemperateMax, 90, 0, 100, 7, 2, 0.0},  // only CLD 1 lets it grow hot
      {100'000, kTemperateMax, 14, 0, 100, 7, 1, 0.0},
      {100'000, kTemperateMax, 90, 0, 100, 10, 1, 0.0},
  };
  for (const ColonistRateCase& c : cases) {
    const float rate = ColonistGrowthRate(c.colonists, c.max, c.temperature, c.tax, c.happiness,
                                          c.race, WithClimate(1, c.cld, 10));
    // Widening a single to double is exact, so the table can hold the single's full value and the
    // comparison needs no tolerance.
    EXPECT_EQ(static_cast<double>(rate), c.expected)
        << c.colonists << " of " << c.max << " T " << c.temperature << " tax " << c.tax
        << " happiness " << c.happiness << " race " << c.race << " CLD " << c.cld;
  }
}

struct NativeRateCase {
  int32_t natives;
  int32_t max;
  int16_t temperature;
  int16_t tax;
  int16_t happiness;
  double expected;  // a single, written out exactly
};

TEST(PopulationTest, NativeGrowthRate) {
  // Natives start from 4 and share the tax divisor: tax 15 gives 4 / 4 = 1. Their limit differs by
  // one person from the colonists': at the maximum natives stop, while colonists still have a
  // rate.
  const NativeRateCase cases[] = {
      {100'000, 15'159'000, 50, 0, 100, 4.0},
      {100'000, 15'159'000, 50, 15, 100, 1.0},
      {100'000, 15'159'000, 50, 0, 69, 0.0},
      {100'000, 15'159'000, 50, 0, 70, 4.0},
      {15'159'000, 15'159'000, 50, 0, 100, 0.0},  // natives stop at their maximum
      {15'158'999, 15'159'000, 50, 0, 100, 4.0},
      {100, 38, 100, 0, 100, 0.0},
      {10, 38, 100, 0, 100, 1.0140726772078779e-05},  // no temperature limit for natives
      {100'000, 15'159'000, 50, -5, 100, 0.0},
      {100'000, 15'159'000, 50, 7, 100, 1.6666666269302368},  // 4 / 2.4, not 4 / 2
  };
  for (const NativeRateCase& c : cases) {
    const float rate = NativeGrowthRate(c.natives, c.max, c.temperature, c.tax, c.happiness);
    EXPECT_EQ(static_cast<double>(rate), c.expected)
        << c.natives << " of " << c.max << " T " << c.temperature << " tax " << c.tax
        << " happiness " << c.happiness;
  }
}

struct GrowthCase {
  int32_t population;
  int32_t max;
  int16_t tax;
  int16_t happiness;
  // The change in persons, not the new count; it can be negative for colonists.
  int32_t expected;
};

TEST(PopulationTest, ColonistGrowthAtFiftyDegrees) {
  // At 50 degrees the rate without tax is 5 per cent, so 10 persons give 0.5 and 50 give 2.5. For
  // 9,999,000 the 499,950 is cut to the 1,000 that still fit.
  const GrowthCase cases[] = {
      {100'000, kTemperateMax, 0, 100, 5'000},
      {9'999'000, kTemperateMax, 0, 100, 1'000},  // filled up to the maximum, not 499,950
      {100'000, kTemperateMax, 10, 100, 1'667},
      {10, kTemperateMax, 0, 100, 1},  // 0.5, halves away from zero
      {50, kTemperateMax, 0, 100, 3},  // 2.5
      {0, kTemperateMax, 0, 100, 0},
      {100'000, kTemperateMax, 0, 69, 0},
      {10'000'100, kTemperateMax, 0, 100, -100},  // above the maximum the count falls back
  };
  for (const GrowthCase& c : cases) {
    EXPECT_EQ(ColonistGrowth(c.population, c.max, 50, c.tax, c.happiness, 1, WithClimate(1, 1, 10)),
              c.expected)
        << c.population << " of " << c.max << " tax " << c.tax << " happiness " << c.happiness;
  }
}

TEST(PopulationTest, NativeGrowthAtFiftyDegrees) {
  // Tax 15 brings the rate to 1 per cent, so that 250 and 350 persons land on halves. They round
  // to 2 and 4, where the colonists' rounding would give 3 and 4.
  const GrowthCase cases[] = {
      {100'000, 15'159'000, 0, 100, 4'000},
      {250, 15'159'000, 15, 100, 2},          // 2.5, halves to even
      {350, 15'159'000, 15, 100, 4},          // 3.5
      {15'158'900, 15'159'000, 0, 100, 100},  // filled up to the maximum
      {15'159'000, 15'159'000, 0, 100, 0},
      {15'159'100, 15'159'000, 0, 100, 0},  // above it nothing, unlike colonists
      {100'000, 15'159'000, 0, 69, 0},
  };
  for (const GrowthCase& c : cases) {
    EXPECT_EQ(NativeGrowth(c.population, c.max, 50, c.tax, c.happiness), c.expected)
        << c.population << " of " << c.max << " tax " << c.tax << " happiness " << c.happiness;
  }
}

struct MinClansCase {
  int16_t target;
  int16_t temperature;
  int16_t tax;
  int16_t happiness;
  int16_t race;
  int32_t expected;
};

TEST(PopulationTest, MinClansForGrowth) {
  // The rows with growth follow (target - 50) x 100 / rate + 50. Target 100 at rate 5 gives 50 x
  // 20 + 50 = 1,050; tax 10 lowers the rate to 5 / 3 and gives 50 x 60 + 50 = 3,050. Where the
  // rate is 0, through unhappiness, cold or a zero tax divisor, the answer is 0 and no division
  // takes place.
  const MinClansCase cases[] = {
      {100, 50, 0, 100, 1, 1'050},    {500, 50, 0, 100, 1, 9'050},
      {1000, 50, 0, 100, 1, 19'050},  {20000, 50, 0, 100, 1, 399'050},
      {100, 50, 10, 100, 1, 3'050},   {500, 50, 10, 100, 1, 27'050},
      {1000, 50, 10, 100, 1, 57'050}, {20000, 50, 10, 100, 1, 1'197'050},
      {100, 50, 0, 100, 7, 1'464},    {100, 50, 0, 69, 1, 0},
      {100, 10, 0, 100, 1, 0},        {100, 50, -5, 100, 1, 0},
  };
  for (const MinClansCase& c : cases) {
    EXPECT_EQ(MinClansForGrowth(c.target, kTemperateMax, c.temperature, c.tax, c.happiness, c.race,
                                WithClimate(1, 1, 10)),
              c.expected)
        << c.target << " T " << c.temperature << " tax " << c.tax << " happiness " << c.happiness
        << " race " << c.race;
  }
}

TEST(PopulationTest, NoGrowthWhenTheMaximumIsBelowOneClan) {
  EXPECT_EQ(MinClansForGrowth(100, 99, 50, 0, 100, 1, WithClimate(1, 1, 10)), 0);
  // The answer exceeds the maximum of 100 passed in: the maximum decides whether there is an
  // answer but does not cap it.
  EXPECT_EQ(MinClansForGrowth(100, 100, 50, 0, 100, 1, WithClimate(1, 1, 10)), 1'050);
}

TEST(PopulationTest, RoundHalfAway) {
  // 0.49999997f is the largest single below a half. Adding 0.5 to it in single precision gives 1,
  // so the rounding must not work that way. Values beyond int32_t saturate at its ends.
  const struct {
    float value;
    int32_t expected;
  } cases[] = {
      {2.5f, 3},
      {-2.5f, -3},
      {0.0f, 0},
      {1.4999999f, 1},
      {-0.5f, -1},
      {0.5f, 1},
      {0.49999997f, 0},
      {-1.4999999f, -1},
      {3.5f, 4},
      {1e10f, 2'147'483'647},
      {-1e10f, -2'147'483'647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfAway(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace keldran::rules
