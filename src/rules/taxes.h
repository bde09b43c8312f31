// Taxes and happiness.
#pragma once

#include <cstdint>

#include "rules/numeric.h"

namespace keldran::rules {

int16_t ColonistHappinessChange(int32_t colonistClans, int16_t temperature, int16_t mines,
                                int16_t factories, int16_t tax);
int16_t NativeHappinessChange(int16_t government, int32_t nativeClans, int16_t mines,
                              int16_t factories, int16_t tax, int16_t nativeRace);

// The same changes and income from the terms that no tax rate changes,
// formed once for a search over the rates: the sums are made in the same
// order, so every result is the same.
Extended ColonistHappinessBase(int32_t colonistClans, int16_t temperature, int16_t mines,
                               int16_t factories);
int16_t ColonistHappinessChangeAtRate(Extended base, int16_t tax);
Extended NativeHappinessBase(int16_t government, int32_t nativeClans, int16_t mines,
                             int16_t factories);
int16_t NativeHappinessChangeAtRate(Extended base, int16_t tax, int16_t nativeRace);
Extended NativeIncomeBase(int32_t natives, float taxFactor);
int32_t NativeTaxIncomeAtRate(Extended base, int16_t tax, int32_t colonistClans, int16_t nativeRace,
                              int16_t ratioImp, int16_t happiness);

// Megacredits a turn.
int32_t ColonistTaxIncome(int32_t colonists, int16_t tax);
int32_t NativeTaxIncome(int32_t natives, float taxFactor, int16_t tax, int32_t colonistClans,
                        int16_t nativeRace, int16_t ratioImp, int16_t happiness);

// The smaller of two long integers: b when a > b, else a.
constexpr int32_t MinLong(int32_t a, int32_t b) { return a > b ? b : a; }

}  // namespace keldran::rules
