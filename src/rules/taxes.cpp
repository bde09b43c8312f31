/*
 * Works out how happiness changes and what taxes bring in, for colonists and for natives. Apart
 * from the colonists' income, each result is made in two steps: a base that does not depend on the
 * tax rate, then the inline AtRate function that applies the rate. Code that tries many rates with
 * one base therefore gets the same figures as these functions.
 */
#include "rules/taxes.h"

#include "rules/numeric.h"
#include "rules/tables.h"

namespace keldran::rules {
namespace {

// Converting before dividing keeps the fraction: 5000 clans give 0.5, not 0.
Extended SquareRootOfClans(int32_t clans) { return CountRoot(Extended(clans) / 10000.0); }

}  // namespace

// Temperatures of 17 and 83 both lie 33 from the ideal 50 and cost one point, as do 300
// structures.
Extended ColonistHappinessBase(int32_t colonistClans, int16_t temperature, int16_t mines,
                               int16_t factories) {
  const int16_t climate = Abs16(Sub16(temperature, 50));
  const int16_t structures = Add16(mines, factories);
  return Extended{10.0} - SquareRootOfClans(colonistClans) - Extended(climate) / 33.0f -
         Extended(structures) / 300.0f;
}

int16_t ColonistHappinessChange(int32_t colonistClans, int16_t temperature, int16_t mines,
                                int16_t factories, int16_t tax) {
  return ColonistHappinessChangeAtRate(
      ColonistHappinessBase(colonistClans, temperature, mines, factories), tax);
}

// Government 9 starts at 4.5, and 200 structures cost one point.
Extended NativeHappinessBase(int16_t government, int32_t nativeClans, int16_t mines,
                             int16_t factories) {
  const int16_t structures = Add16(mines, factories);
  return Extended(government) / 2.0f - SquareRootOfClans(nativeClans) -
         Extended(structures) / 200.0f;
}

int16_t NativeHappinessChange(int16_t government, int32_t nativeClans, int16_t mines,
                              int16_t factories, int16_t tax, int16_t nativeRace) {
  return NativeHappinessChangeAtRate(NativeHappinessBase(government, nativeClans, mines, factories),
                                     tax, nativeRace);
}

// 25000 colonists at a tax of 10 come to slightly over 2.5, which gives 3.
int32_t ColonistTaxIncome(int32_t colonists, int16_t tax) {
  return RoundToInt32(Extended(colonists) * (Extended(tax) / 100.0f) * kIncomeScale);
}

Extended NativeIncomeBase(int32_t natives, float taxFactor) {
  return Extended(natives) * taxFactor;
}

// With 100000 natives, factor 1.0 and tax 10, the income is 10, but 6 colonist clans cut it to 6.
int32_t NativeTaxIncome(int32_t natives, float taxFactor, int16_t tax, int32_t colonistClans,
                        int16_t nativeRace, int16_t ratioImp, int16_t happiness) {
  return NativeTaxIncomeAtRate(NativeIncomeBase(natives, taxFactor), tax, colonistClans, nativeRace,
                               ratioImp, happiness);
}

}  // namespace keldran::rules
