// Helpers shared by the colonist and native figures of the block.
#pragma once

#include <cstdint>

#include "rules/numeric.h"

namespace keldran::analysis {

inline constexpr int16_t kHighestHappiness = 100;
inline constexpr int16_t kLowestHappiness = -300;

// Happiness next turn: the 16-bit sum of today's and the change, held within
// -300 to 100 as the game holds it.
constexpr int16_t HappinessNextTurn(int16_t happiness, int16_t change) {
  const int16_t next = rules::Add16(happiness, change);
  if (next > kHighestHappiness) return kHighestHappiness;
  if (next < kLowestHappiness) return kLowestHappiness;
  return next;
}

// A count of persons shown in clans: a real division, so that the template
// field rounds it (halves away from zero) rather than an integer division.
inline double InClans(int32_t persons) {
  return rules::StoreDouble(static_cast<rules::Extended>(persons) / 100);
}

// The whole clans the block shows for a count of persons, as an exact
// integer division: InClans is within a few units of its 16th digit of the
// two-decimal quotient, so its 16 digits read that quotient, rounded halves
// away from zero (a test compares the two).
constexpr int64_t ShownClans(int32_t persons) { return rules::DivideRoundHalfAway(persons, 100); }

}  // namespace keldran::analysis
