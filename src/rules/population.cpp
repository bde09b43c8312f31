#include "rules/population.h"

#include <array>
#include <cmath>

#include "rules/hardware_extended.h"
#include "rules/numeric.h"
#include "rules/temperature_sines.h"

namespace keldran::rules {
namespace {

// Constants at the precision the game holds them in.
// pi, the single widened; unused where the extended type is in software and
// the hardware lacks one, which has no sine but the constants.
[[maybe_unused]] constexpr Extended kPi = 3.14159f;
constexpr double kTemperateMaxColonists = 10'000'000.0;
constexpr double kTemperateMaxNatives = 15'159'000.0;

// The race whose colonists like heat: its own maximum and hot-planet growth.
constexpr int16_t kHeatRace = 7;

bool IsTemperate(int16_t temperature) { return temperature >= 15 && temperature <= 84; }

// The hot and cold maximum: 100 x bracket / CDR, the bracket a 16-bit value
// widened to 32 bits before the product.
int32_t HotOrColdMaximum(int16_t bracket, int16_t cdr) {
  return RoundToInt32(Extended(Mul32(bracket, 100)) / cdr);
}

// The maximum the climate allows, before the races' own rules.
int32_t ClimateMaxColonists(int16_t temperature, const Settings& settings) {
  int32_t max = 0;
  if (IsTemperate(temperature))
    max = RoundToInt32(SineOfTemperature(temperature, 100.0f) * kTemperateMaxColonists);
  if (settings.CDR == 0) return max;
  const int16_t cdr = settings.CDR;
  if (temperature > 84)
    max = HotOrColdMaximum(Sub16(Sub16(20100, Mul16(200, temperature)), cdr), cdr);
  if (temperature < 15)
    max = HotOrColdMaximum(Sub16(Sub16(20100, Mul16(200, Sub16(99, temperature))), cdr), cdr);
  return max;
}

// (sin(T x pi / divisor) / (tax / 5 + 1)) x factor, stored as a single.
// A tax of -5 (only a corrupt record holds one) makes the divisor 0: no growth.
float SineGrowthRate(int16_t temperature, float divisor, int16_t tax, float factor) {
  const Extended taxDivisor = Extended(tax) / 5 + 1;
  if (taxDivisor == 0) return 0.0f;
  return StoreSingle(SineOfTemperature(temperature, divisor) / taxDivisor * factor);
}

// A sine of the table, as the build's extended type.
Extended TableSine(ExtendedBits bits) {
#if KELDRAN_SOFT_EXTENDED
  return SoftExtended::FromBits(bits);
#else
  return ToHardware(SoftExtended::FromBits(bits));
#endif
}

}  // namespace

bool TemperatureHasExactSine(int16_t temperature) {
  return temperature >= 0 && temperature <= kHottestExactSine;
}

// The expression itself, where the hardware has the x87 format; without it a
// corrupt temperature has no sine.
Extended DirectSineOfTemperature(int16_t temperature, float divisor) {
#if KELDRAN_SOFT_EXTENDED && KELDRAN_HARDWARE_EXTENDED
  return ToSoft(std::sin(ToHardware(Extended(temperature) * kPi / divisor)));
#elif KELDRAN_SOFT_EXTENDED
  (void)temperature;
  (void)divisor;
  return std::numeric_limits<Extended>::quiet_NaN();
#else
  return std::sin(Extended(temperature) * kPi / divisor);
#endif
}

// The temperatures a valid record holds take their sines from the table, in
// every build: it holds the GNU C library's bits, which MinGW-w64's sinl
// misses in the last bit for some temperatures, and WebAssembly has no x87.
// A corrupt temperature code can give any 16-bit temperature.
Extended SineOfTemperature(int16_t temperature, float divisor) {
  if (TemperatureHasExactSine(temperature)) {
    const auto index = static_cast<std::size_t>(temperature);
    if (divisor == 100.0f) return TableSine(kTemperatureSinesBy100[index]);
    if (divisor == 200.0f) return TableSine(kTemperatureSinesBy200[index]);
  }
  return DirectSineOfTemperature(temperature, divisor);
}

int32_t MaxColonists(int16_t race, int16_t temperature, const Settings& settings) {
  int32_t max = ClimateMaxColonists(temperature, settings);
  if (race == 10 && temperature < 20) max = 9'000'000;
  if ((race == 6 || race == 10) && temperature > 84) max = 6'000;
  if (race == kHeatRace && settings.CLD != 0) max = Mul32(temperature, 1000);
  if (settings.CLP == 0) max = 10'000'000;
  if (max == 0) max = 1;
  return max;
}

int32_t MaxNatives(int16_t temperature, const Settings& settings) {
  if (settings.CLP == 0) return 15'159'000;
  return RoundToInt32(SineOfTemperature(temperature, 100.0f) * kTemperateMaxNatives);
}

float ColonistGrowthRate(int32_t colonists, int32_t max, int16_t temperature, int16_t tax,
                         int16_t happiness, int16_t race, const Settings& settings) {
  const float divisor = race == kHeatRace ? 200.0f : 100.0f;
  float rate = SineGrowthRate(temperature, divisor, tax, 5.0f);
  if (happiness < 70) rate = 0.0f;
  if (colonists > max) rate = 0.0f;
  if (temperature < 15) rate = 0.0f;
  if (temperature > 84 && !(race == kHeatRace && settings.CLD == 1)) rate = 0.0f;
  return rate;
}

int32_t ColonistGrowth(int32_t colonists, int32_t max, int16_t temperature, int16_t tax,
                       int16_t happiness, int16_t race, const Settings& settings) {
  const float rate =
      ColonistGrowthRate(colonists, max, temperature, tax, happiness, race, settings);
  const float growth = StoreSingle(Extended(rate) * colonists / 100);
  int32_t persons = RoundHalfAway(growth);
  // Growth fills the planet up to its maximum; above it, the count falls back.
  if (Add32(colonists, persons) > max) persons = Sub32(max, colonists);
  return persons;
}

float NativeGrowthRate(int32_t natives, int32_t max, int16_t temperature, int16_t tax,
                       int16_t happiness) {
  float rate = SineGrowthRate(temperature, 100.0f, tax, 4.0f);
  if (happiness < 70) rate = 0.0f;
  if (natives >= max) rate = 0.0f;
  return rate;
}

int32_t NativeGrowth(int32_t natives, int32_t max, int16_t temperature, int16_t tax,
                     int16_t happiness) {
  const float rate = NativeGrowthRate(natives, max, temperature, tax, happiness);
  float growth = StoreSingle(Extended(rate) * natives / 100);
  if (Extended(growth) + natives > max) growth = StoreSingle(Sub32(max, natives));
  if (natives > max) growth = 0.0f;
  return RoundToInt32(growth);
}

int32_t MinClansForGrowth(int16_t target, int32_t max, int16_t temperature, int16_t tax,
                          int16_t happiness, int16_t race, const Settings& settings) {
  // The rate of a planet holding a single clan.
  const float rate = ColonistGrowthRate(100, max, temperature, tax, happiness, race, settings);
  if (rate == 0.0f) return 0;
  const int32_t persons = Sub32(Mul32(100, target), 5000);
  return RoundToInt32(Extended(persons) / rate + 50);
}

int32_t RoundHalfAway(float x) {
  if (x > 0) return TruncateToInt32(Extended(x) + 0.5);
  return TruncateToInt32(Extended(x) - 0.5);
}

}  // namespace keldran::rules
