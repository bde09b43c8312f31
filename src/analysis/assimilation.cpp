#include "analysis/assimilation.h"

#include <algorithm>
#include <limits>

#include "rules/numeric.h"

namespace keldran::analysis {
namespace {

// numerator / 100 to the nearest integer, halves to the even neighbour.
int64_t DivideBy100NearestEven(int64_t numerator) {
  int64_t quotient = numerator / 100;
  const int64_t remainder = numerator % 100;  // takes the numerator's sign
  const bool odd = quotient % 2 != 0;
  if (remainder > 50 || (remainder == 50 && odd)) ++quotient;
  if (remainder < -50 || (remainder == -50 && odd)) --quotient;
  return quotient;
}

int64_t HeldInLong(int64_t value) {
  return std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max());
}

}  // namespace

int64_t AssimilatedInTurn(int16_t car, int64_t colonists, int64_t natives) {
  const int64_t absorbable = DivideBy100NearestEven(int64_t{car} * colonists);
  return HeldInLong(absorbable > natives ? natives : absorbable);
}

std::optional<int16_t> AssimilationTurns(int16_t car, int32_t colonists, int32_t natives) {
  // 64-bit counts: colonists and natives together always fit.
  int64_t remainingColonists = colonists;
  int64_t remainingNatives = natives;
  int16_t turns = 0;
  do {
    const int64_t absorbed = AssimilatedInTurn(car, remainingColonists, remainingNatives);
    remainingColonists += absorbed;
    remainingNatives -= absorbed;
    turns = rules::Add16(turns, 1);
    // Without progress the natives would never be gone.
    if (absorbed <= 0 && remainingNatives != 0) return std::nullopt;
  } while (remainingNatives != 0);
  return turns;
}

}  // namespace keldran::analysis
