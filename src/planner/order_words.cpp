/*
 * Turns the planner's order words into analysis::Orders. Every word is checked against the range
 * at its own index before any is converted, so one bad word refuses the whole set.
 */
#include "planner/order_words.h"

#include <limits>

namespace keldran::planner {
namespace {

struct Range {
  int32_t Low;
  int32_t High;
};

constexpr Range kFlag{0, 1};
constexpr Range kRate{0, 100};
constexpr Range kCount{0, std::numeric_limits<int16_t>::max()};
constexpr Range kSale{0, std::numeric_limits<int32_t>::max()};
constexpr Range kReserved{0, 0};

// Indexed like the words, so an entry moved here must move in FromOrderWords too.
constexpr Range kRanges[kOrderWords] = {kFlag,  kRate,     kFlag,     kFlag,    kRate, kFlag,
                                        kCount, kCount,    kCount,    kFlag,    kSale, kFlag,
                                        kFlag,  kReserved, kReserved, kReserved};

bool InRanges(OrderWords words) {
  for (std::size_t i = 0; i < kOrderWords; ++i)
    if (words[i] < kRanges[i].Low || words[i] > kRanges[i].High) return false;
  return true;
}

// A rate counts only where its word says it is given.
int16_t GivenRate(int32_t given, int32_t rate) {
  // A flag of 0 with rate 50 keeps the tax, while a flag of 1 with rate 0 sets it to 0.
  return given != 0 ? static_cast<int16_t>(rate) : analysis::kKeepTax;
}

}  // namespace

std::optional<analysis::Orders> FromOrderWords(OrderWords words) {
  if (!InRanges(words)) return std::nullopt;
  analysis::Orders orders;
  orders.ColonistTax = GivenRate(words[0], words[1]);
  orders.ColonistSteady = words[2] != 0;
  orders.NativeTax = GivenRate(words[3], words[4]);
  orders.NativeBest = words[5] != 0;
  // The range check makes this narrowing exact: 40,000 was refused above, not wrapped.
  orders.Factories = static_cast<int16_t>(words[6]);
  orders.Mines = static_cast<int16_t>(words[7]);
  orders.Defenses = static_cast<int16_t>(words[8]);
  orders.BuildOut = words[9] != 0;
  orders.SellSupplies = words[10];
  orders.SellToBuild = words[11] != 0;
  orders.ThisTurnOnly = words[12] != 0;
  return orders;
}

}  // namespace keldran::planner
