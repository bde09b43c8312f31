#include "planner/order_words.h"

namespace keldran::planner {
namespace {

bool InRanges(OrderWords words) {
  for (std::size_t i = 0; i < kOrderWords; ++i)
    if (words[i] < kOrderWordTable[i].Low || words[i] > kOrderWordTable[i].High) return false;
  return true;
}

// A rate counts only where its word says it is given.
int16_t GivenRate(int32_t given, int32_t rate) {
  return given != 0 ? static_cast<int16_t>(rate) : analysis::kKeepTax;
}

}  // namespace

std::optional<analysis::Orders> FromOrderWords(OrderWords words) {
  if (!InRanges(words)) return std::nullopt;
  analysis::Orders orders;
  orders.ColonistTax =
      GivenRate(words[OrderWord("colonos_impuesto_dado")], words[OrderWord("colonos_impuesto")]);
  orders.ColonistSteady = words[OrderWord("colonos_estable")] != 0;
  orders.NativeTax =
      GivenRate(words[OrderWord("nativos_impuesto_dado")], words[OrderWord("nativos_impuesto")]);
  orders.NativeBest = words[OrderWord("nativos_mejor")] != 0;
  orders.Factories = static_cast<int16_t>(words[OrderWord("factorias")]);
  orders.Mines = static_cast<int16_t>(words[OrderWord("minas")]);
  orders.Defenses = static_cast<int16_t>(words[OrderWord("defensas")]);
  orders.BuildOut = words[OrderWord("construir_todo")] != 0;
  orders.SellSupplies = words[OrderWord("vender_supplies")];
  orders.SellToBuild = words[OrderWord("vender_para_construir")] != 0;
  orders.ThisTurnOnly = words[OrderWord("solo_este_turno")] != 0;
  return orders;
}

}  // namespace keldran::planner
