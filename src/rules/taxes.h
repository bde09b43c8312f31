// Taxes and happiness.
#pragma once

#include <cstdint>

#include "rules/numeric.h"
#include "rules/tables.h"

namespace keldran::rules {

// The smaller of two long integers: b when a > b, else a.
constexpr int32_t MinLong(int32_t a, int32_t b) { return a > b ? b : a; }

int16_t ColonistHappinessChange(int32_t colonistClans, int16_t temperature, int16_t mines,
                                int16_t factories, int16_t tax);
int16_t NativeHappinessChange(int16_t government, int32_t nativeClans, int16_t mines,
                              int16_t factories, int16_t tax, int16_t nativeRace);

// Constants at the precision the game holds them in.
inline constexpr Extended kTaxDiscontent = 0.85f;
// The single 0.001 widened to double: a little above 0.001, so an income of
// exactly some integer and a half comes out above the half and rounds up.
inline constexpr Extended kIncomeScale = double{0.001f};

// The same changes and income from the terms that no tax rate changes,
// formed once for a search over the rates: the sums are made in the same
// order, so every result is the same. The rate's part is inline, for the
// searches' loops.
Extended ColonistHappinessBase(int32_t colonistClans, int16_t temperature, int16_t mines,
                               int16_t factories);
Extended NativeHappinessBase(int16_t government, int32_t nativeClans, int16_t mines,
                             int16_t factories);
Extended NativeIncomeBase(int32_t natives, float taxFactor);

inline int16_t ColonistHappinessChangeAtRate(Extended base, int16_t tax) {
  return TruncateToInt16(base - Extended(tax) * kTaxDiscontent);
}

inline int16_t NativeHappinessChangeAtRate(Extended base, int16_t tax, int16_t nativeRace) {
  int16_t happiness = TruncateToInt16(base - Extended(tax) * kTaxDiscontent + 5.0);
  if (nativeRace == native_race::kAvian) happiness = Add16(happiness, 10);
  return happiness;
}

inline int32_t NativeTaxIncomeAtRate(Extended base, int16_t tax, int32_t colonistClans,
                                     int16_t nativeRace, int16_t ratioImp, int16_t happiness) {
  int32_t income = TruncateToInt32(base * (Extended(tax) / 100.0f) * kIncomeScale);
  // The natives never pay more megacredits than there are colonist clans to
  // collect them; the scaling and the doubling come after this limit.
  income = MinLong(income, colonistClans);
  if (ratioImp != 100) income = RoundToInt32(Extended(Mul32(ratioImp, income)) / 100.0);
  if (nativeRace == native_race::kInsectoid) income = Mul32(income, 2);
  if (nativeRace == native_race::kAmorphous) income = 0;
  if (happiness < 30) income = 0;
  return income;
}

// Megacredits a turn.
int32_t ColonistTaxIncome(int32_t colonists, int16_t tax);
int32_t NativeTaxIncome(int32_t natives, float taxFactor, int16_t tax, int32_t colonistClans,
                        int16_t nativeRace, int16_t ratioImp, int16_t happiness);

}  // namespace keldran::rules
