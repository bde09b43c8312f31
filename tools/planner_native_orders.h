// The native side of the planner module's checks under orders: random
// orders for a planet, and what the native build makes of them (its rows
// through the same C interface, this turn's outcome straight from the
// analysis), as JSON fields for the module's harness (tests/planner).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>

#include "planner/order_words.h"
#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::tools {

using OrderWordArray = std::array<int32_t, planner::kOrderWords>;

struct PlanetCall {
  const record::PlanetRecord& Planet;
  const rules::Settings& Settings;
  int16_t Race;
  int16_t Turn;
  int Turns;
};

// Orders of every kind and flag: rates given or not, counts from none to
// 32,767, sales within, past and far past the supplies, growth first until
// a turn of the forecast; one in twenty with a word out of its range.
OrderWordArray RandomOrderWords(std::mt19937& random, const PlanetCall& call);

// ,"orders":[...],"planned":ROWS or a refusal,"thisTurn":[its words] or a
// refusal. A row is its cells' codes joined by commas: "" empty, the digits
// of an integer, "r" and the 16 hex digits of a real's bits, "t" and a
// text's slot.
std::string NativeOrdersJson(const PlanetCall& call, const OrderWordArray& orders);

// The native rows alone for those orders, as "planned" above.
std::string NativePlannedJson(const PlanetCall& call, const OrderWordArray& orders);

struct PlanTurns {
  int32_t Race;
  int32_t Turn;
  int32_t Turns;
};

// The same from the bytes and words the module takes: a record as the
// game file holds it and the settings as the planner's words.
std::string NativeRowsJson(std::span<const uint8_t> record, std::span<const int32_t> settings,
                           const PlanTurns& at, const OrderWordArray& orders);

// ,"proposal":[the words of planner::WriteProposal] or a refusal: the
// native build's search, for the module's to be checked against.
std::string NativeProposalJson(const PlanetCall& call);

}  // namespace keldran::tools
