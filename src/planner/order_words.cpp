#include "planner/order_words.h"

#include <algorithm>

namespace keldran::planner {
namespace {

bool InRanges(OrderWords words) {
  for (std::size_t i = 0; i < kOrderWords; ++i)
    if (words[i] < kOrderWordTable[i].Low || words[i] > kOrderWordTable[i].High) return false;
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
  orders.ColonistFloor = words[OrderWord("colonos_suelo")] != 0;
  orders.ColonistGrowUntil = static_cast<int16_t>(words[OrderWord("colonos_crecer_hasta")]);
  orders.NativeFloor = words[OrderWord("nativos_suelo")] != 0;
  orders.FactoriesOut = words[OrderWord("factorias_todas")] != 0;
  orders.MinesOut = words[OrderWord("minas_todas")] != 0;
  orders.DefensesOut = words[OrderWord("defensas_todas")] != 0;
  orders.KeepLimits = words[OrderWord("respetar_limites")] != 0;
  return orders;
}

OrderWordArray ToOrderWords(const analysis::Orders& orders) {
  OrderWordArray words{};
  const bool colonistRate = analysis::IsRate(orders.ColonistTax);
  const bool nativeRate = analysis::IsRate(orders.NativeTax);
  words[OrderWord("colonos_impuesto_dado")] = colonistRate;
  words[OrderWord("colonos_impuesto")] = colonistRate ? orders.ColonistTax : 0;
  words[OrderWord("colonos_estable")] = orders.ColonistSteady;
  words[OrderWord("nativos_impuesto_dado")] = nativeRate;
  words[OrderWord("nativos_impuesto")] = nativeRate ? orders.NativeTax : 0;
  words[OrderWord("nativos_mejor")] = orders.NativeBest;
  words[OrderWord("factorias")] = std::max<int16_t>(orders.Factories, 0);
  words[OrderWord("minas")] = std::max<int16_t>(orders.Mines, 0);
  words[OrderWord("defensas")] = std::max<int16_t>(orders.Defenses, 0);
  words[OrderWord("construir_todo")] = orders.BuildOut;
  words[OrderWord("vender_supplies")] = std::max(orders.SellSupplies, 0);
  words[OrderWord("vender_para_construir")] = orders.SellToBuild;
  words[OrderWord("solo_este_turno")] = orders.ThisTurnOnly;
  words[OrderWord("colonos_suelo")] = orders.ColonistFloor;
  words[OrderWord("colonos_crecer_hasta")] = std::max<int16_t>(orders.ColonistGrowUntil, 0);
  words[OrderWord("nativos_suelo")] = orders.NativeFloor;
  words[OrderWord("factorias_todas")] = orders.FactoriesOut;
  words[OrderWord("minas_todas")] = orders.MinesOut;
  words[OrderWord("defensas_todas")] = orders.DefensesOut;
  words[OrderWord("respetar_limites")] = orders.KeepLimits;
  return words;
}

}  // namespace keldran::planner
