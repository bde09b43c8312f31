// The most profitable native tax rate that keeps the natives content.
#pragma once

#include <cstdint>

#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

// Natives at a happiness below this one start to grow unhappy with the tax.
inline constexpr int16_t kContentNativeHappiness = 70;
// The highest rate tried: a corrupt record must not keep the search going.
inline constexpr int16_t kHighestTrialNativeTax = 100;

struct NativeTaxChoice {
  int16_t BestNativeTax = 0;
  int32_t BestNativeIncome = 0;
  int16_t FutureNativeHappiness = 0;  // at most 100, no lower bound
};

// The planet's native tax income and happiness change at the rate tax.
int32_t NativeIncomeAt(const record::PlanetRecord& planet, const rules::Settings& settings,
                       int16_t tax);
int16_t NativeHappinessChangeAt(const record::PlanetRecord& planet, int16_t tax);

// Climbs from rate 1 one point at a time and keeps the last rate that still
// raised the income and left the natives at a happiness of 70 or more.
NativeTaxChoice SearchNativeTax(const record::PlanetRecord& planet,
                                const rules::Settings& settings);

}  // namespace keldran::analysis
