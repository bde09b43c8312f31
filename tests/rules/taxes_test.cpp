#include "rules/taxes.h"

#include <gtest/gtest.h>

#include <limits>

namespace keldran::rules {
namespace {

struct ColonistHappinessCase {
  int32_t clans;
  int16_t temperature;
  int16_t mines;
  int16_t factories;
  int16_t tax;
  int16_t expected;
};

TEST(TaxesTest, ColonistHappinessChange) {
  const ColonistHappinessCase cases[] = {
      {0, 50, 0, 0, 0, 10},
      {10'000, 50, 0, 0, 0, 9},
      {0, 17, 0, 0, 0, 9},
      {0, 83, 0, 0, 0, 9},
      {0, 50, 100, 200, 0, 9},
      {0, 50, 0, 0, 10, 1},   // 1.4999998 truncated
      {0, 50, 0, 0, 12, 0},   // -0.2 truncated toward zero
      {0, 50, 0, 0, 20, -7},  // -7.0000005
      {40'000, 20, 100, 200, 5, 1},
      {-10'000, 50, 0, 0, 0, 10},      // a negative count has no root
      {0, 50, 30'000, 30'000, 0, 28},  // the structures wrap to -5536 in 16 bits
  };
  for (const ColonistHappinessCase& c : cases) {
    EXPECT_EQ(ColonistHappinessChange(c.clans, c.temperature, c.mines, c.factories, c.tax),
              c.expected)
        << c.clans << " clans T " << c.temperature << " " << c.mines << "+" << c.factories
        << " tax " << c.tax;
  }
}

struct NativeHappinessCase {
  int16_t government;
  int32_t clans;
  int16_t mines;
  int16_t factories;
  int16_t tax;
  int16_t race;
  int16_t expected;
};

TEST(TaxesTest, NativeHappinessChange) {
  const NativeHappinessCase cases[] = {
      {5, 0, 0, 0, 0, 1, 7},  // 7.5 truncated
      {5, 0, 0, 0, 0, 4, 17},
      {9, 0, 0, 0, 20, 1, -7},  // -7.5000005
      {1, 10'000, 100, 100, 10, 1, -5},
      {6, 40'000, 50, 150, 5, 1, 0},  // 0.7499999
      {5, -40'000, 0, 0, 0, 1, 7},
      {0, 0, 0, 0, 0, 1, 5},
  };
  for (const NativeHappinessCase& c : cases) {
    EXPECT_EQ(NativeHappinessChange(c.government, c.clans, c.mines, c.factories, c.tax, c.race),
              c.expected)
        << "government " << c.government << " " << c.clans << " clans " << c.mines << "+"
        << c.factories << " tax " << c.tax << " race " << c.race;
  }
}

TEST(TaxesTest, ColonistTaxIncome) {
  const struct {
    int32_t colonists;
    int16_t tax;
    int32_t expected;
  } cases[] = {
      {100'000, 10, 10}, {50'000, 1, 1},   // the scale puts 0.5 just above the half
      {150'000, 1, 2},   {250'000, 1, 3},  // 2.5000001, not 2
      {0, 10, 0},        {100'000, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ColonistTaxIncome(c.colonists, c.tax), c.expected) << c.colonists << " " << c.tax;
}

struct NativeIncomeCase {
  int32_t natives;
  float taxFactor;
  int16_t tax;
  int32_t colonistClans;
  int16_t race;
  int16_t ratioImp;
  int16_t happiness;
  int32_t expected;
};

TEST(TaxesTest, NativeTaxIncome) {
  const NativeIncomeCase cases[] = {
      {1'000'000, 0.2f, 10, 1000, 1, 100, 100, 20},  {1'000'000, 0.6f, 10, 1000, 1, 100, 100, 60},
      {1'000'000, 1.0f, 10, 1000, 1, 100, 100, 100}, {1'000'000, 1.8f, 10, 1000, 1, 100, 100, 180},
      {1'000'000, 1.0f, 10, 50, 1, 100, 100, 50},  // no more than the colonist clans
      {1'000'000, 1.0f, 10, 1000, 6, 100, 100, 200}, {1'000'000, 1.0f, 10, 1000, 6, 200, 100, 400},
      {1'000'000, 1.0f, 10, 50, 6, 100, 100, 100},  // doubled after the limit
      {1'000'000, 1.0f, 10, 1000, 5, 100, 100, 0},   {1'000'000, 1.0f, 10, 1000, 1, 100, 29, 0},
      {1'000'000, 1.0f, 10, 1000, 1, 100, 30, 100},  {130'000, 1.0f, 10, 1000, 1, 100, 100, 13},
      {130'000, 1.0f, 10, 1000, 1, 50, 100, 6},     // 6.5, halves to even
      {130'000, 1.0f, 10, 1000, 1, 150, 100, 20},   // 19.5
      {1'000'000, 0.0f, 10, 1000, 1, 100, 100, 0},  // a government outside the table
      {135'000, 1.0f, 10, 1000, 1, 100, 100, 13},   // 13.5 truncated before the cap
  };
  for (const NativeIncomeCase& c : cases) {
    EXPECT_EQ(NativeTaxIncome(c.natives, c.taxFactor, c.tax, c.colonistClans, c.race, c.ratioImp,
                              c.happiness),
              c.expected)
        << c.natives << " natives factor " << c.taxFactor << " tax " << c.tax << " clans "
        << c.colonistClans << " race " << c.race << " RatioImp " << c.ratioImp << " happiness "
        << c.happiness;
  }
}

TEST(TaxesTest, MinLong) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(MinLong(5, 5), 5);
  EXPECT_EQ(MinLong(-1, 0), -1);
  EXPECT_EQ(MinLong(7, 3), 3);
  EXPECT_EQ(MinLong(kMin, 0), kMin);
}

}  // namespace
}  // namespace keldran::rules
