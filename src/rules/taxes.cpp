// PLACEHOLDER until the tax rules are built.
#include "rules/taxes.h"
namespace keldran::rules {
int16_t ColonistHappinessChange(int32_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int16_t NativeHappinessChange(int16_t, int32_t, int16_t, int16_t, int16_t, int16_t) { return 0; }
int32_t ColonistTaxIncome(int32_t, int16_t) { return 0; }
int32_t NativeTaxIncome(int32_t, float, int16_t, int32_t, int16_t, int16_t, int16_t) { return 0; }
}  // namespace keldran::rules
