#include "tools/planner_native_orders.h"

#include <bit>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/figure_columns.h"
#include "analysis/orders.h"
#include "planner/planner_interface.h"
#include "planner/settings_words.h"

namespace keldran::tools {
namespace {

using planner::PlannedCell;

int32_t Pick(std::mt19937& random, int32_t low, int32_t high) {
  return std::uniform_int_distribution<int32_t>(low, high)(random);
}

// Pick takes in both ends, so there are 100 equal draws: with 60, the draws 0 to 59 give true and
// 60 to 99 false.
bool Chance(std::mt19937& random, int percent) { return Pick(random, 0, 99) < percent; }

// None, a few, many, or the most a word takes.
int32_t RandomCount(std::mt19937& random) {
  switch (Pick(random, 0, 3)) {
    case 0:
      return 0;
    case 1:
      return Pick(random, 1, 20);
    case 2:
      return Pick(random, 21, 2000);
    default:
      return std::numeric_limits<int16_t>::max();
  }
}

int32_t RandomSale(std::mt19937& random, int32_t supplies) {
  // Negative supplies count as none, since Pick needs low <= high. With 300 supplies the cases
  // give 0, 0 to 300, 301 to 1300, or the largest int32_t.
  const int32_t held = std::max(supplies, 0);
  switch (Pick(random, 0, 3)) {
    case 0:
      return 0;
    case 1:
      return Pick(random, 0, held);
    case 2:
      return held + Pick(random, 1, 1000);
    default:
      return std::numeric_limits<int32_t>::max();
  }
}

std::string Words(const int32_t* words, std::size_t count) {
  std::string json = "[";
  for (std::size_t i = 0; i < count; ++i) json += (i == 0 ? "" : ",") + std::to_string(words[i]);
  return json + "]";
}

std::string CellCode(const PlannedCell& cell) {
  switch (static_cast<analysis::CellKind>(cell.Kind)) {
    case analysis::CellKind::Empty:
      return "";
    case analysis::CellKind::Integer:
      return std::to_string(cell.Integer);
    case analysis::CellKind::Real: {
      char bits[20];
      // The bit pattern loses nothing to decimal rounding and keeps -0.0 apart from 0.0; 1.0
      // becomes r3ff0000000000000.
      std::snprintf(bits, sizeof bits, "r%016llx",
                    static_cast<unsigned long long>(std::bit_cast<uint64_t>(cell.Real)));
      return bits;
    }
    case analysis::CellKind::Text:
      return "t" + std::to_string(cell.Text);
  }
  return "?";
}

std::string PlannedJson(const PlanetCall& call, const OrderWordArray& orders) {
  const auto record = record::EncodePlanetRecord(call.Planet);
  const planner::SettingsWords settings = planner::ToSettingsWords(call.Settings);
  return NativeRowsJson({reinterpret_cast<const uint8_t*>(record.data()), record.size()}, settings,
                        {call.Race, call.Turn, call.Turns}, orders);
}

// From the analysis itself, not the interface: the module's export is
// checked against the function it stands for.
std::string ThisTurnJson(const PlanetCall& call, const OrderWordArray& words) {
  const std::optional<analysis::Orders> orders = planner::FromOrderWords(words);
  if (!orders) return std::to_string(planner::Refused("orden_fuera"));
  const analysis::OrdersOutcome applied =
      analysis::ApplyTurnOrders(call.Planet, *orders, call.Settings);
  int32_t outcome[planner::kThisTurnWords] = {};
  outcome[planner::ThisTurnWord("factorias")] = applied.FactoriesBuilt;
  outcome[planner::ThisTurnWord("minas")] = applied.MinesBuilt;
  outcome[planner::ThisTurnWord("defensas")] = applied.DefensesBuilt;
  outcome[planner::ThisTurnWord("vendidas")] = applied.SuppliesSold;
  outcome[planner::ThisTurnWord("vendidas_para_construir")] = applied.SuppliesSoldToBuild;
  outcome[planner::ThisTurnWord("colonos_impuesto")] = applied.Planet.ColonistTax;
  outcome[planner::ThisTurnWord("nativos_impuesto")] = applied.Planet.NativeTax;
  return Words(outcome, std::size(outcome));
}

}  // namespace

OrderWordArray RandomOrderWords(std::mt19937& random, const PlanetCall& call) {
  const record::PlanetRecord& planet = call.Planet;
  using planner::OrderWord;
  OrderWordArray words{};
  words[OrderWord("colonos_impuesto_dado")] = Chance(random, 60);
  words[OrderWord("colonos_impuesto")] = Pick(random, 0, 100);  // read only when given
  words[OrderWord("colonos_estable")] = Chance(random, 20);
  words[OrderWord("nativos_impuesto_dado")] = Chance(random, 60);
  words[OrderWord("nativos_impuesto")] = Pick(random, 0, 100);
  words[OrderWord("nativos_mejor")] = Chance(random, 20);
  words[OrderWord("factorias")] = RandomCount(random);
  words[OrderWord("minas")] = RandomCount(random);
  words[OrderWord("defensas")] = RandomCount(random);
  words[OrderWord("construir_todo")] = Chance(random, 15);
  words[OrderWord("vender_supplies")] = RandomSale(random, planet.Supplies);
  words[OrderWord("vender_para_construir")] = Chance(random, 40);
  words[OrderWord("solo_este_turno")] = Chance(random, 30);
  words[OrderWord("colonos_suelo")] = Chance(random, 30);
  if (call.Turns > 0 && Chance(random, 30))
    words[OrderWord("colonos_crecer_hasta")] = call.Turn + Pick(random, 1, call.Turns);
  words[OrderWord("nativos_suelo")] = Chance(random, 30);
  words[OrderWord("factorias_todas")] = Chance(random, 15);
  words[OrderWord("minas_todas")] = Chance(random, 15);
  words[OrderWord("defensas_todas")] = Chance(random, 15);
  words[OrderWord("respetar_limites")] = Chance(random, 40);
  const int32_t last = static_cast<int32_t>(planner::kOrderWords) - 1;
  if (Chance(random, 5)) words[static_cast<std::size_t>(Pick(random, 0, last))] = -1;
  return words;
}

std::string NativeProposalJson(const PlanetCall& call) {
  const auto record = record::EncodePlanetRecord(call.Planet);
  const planner::SettingsWords settings = planner::ToSettingsWords(call.Settings);
  std::array<int32_t, planner::kProposalAnswerWords> words{};
  const int32_t status =
      keldran_planner_propose(reinterpret_cast<const uint8_t*>(record.data()), settings.data(),
                              call.Race, call.Turn, call.Turns, words.data());
  return ",\"proposal\":" +
         (status < 0 ? std::to_string(status) : Words(words.data(), words.size()));
}

std::string NativeOrdersJson(const PlanetCall& call, const OrderWordArray& orders) {
  return ",\"orders\":" + Words(orders.data(), orders.size()) +
         ",\"planned\":" + PlannedJson(call, orders) +
         ",\"thisTurn\":" + ThisTurnJson(call, orders);
}

std::string NativePlannedJson(const PlanetCall& call, const OrderWordArray& orders) {
  return PlannedJson(call, orders);
}

std::string NativeRowsJson(std::span<const uint8_t> record, std::span<const int32_t> settings,
                           const PlanTurns& at, const OrderWordArray& orders) {
  constexpr std::size_t columns = analysis::kFigureColumnCount;
  std::vector<PlannedCell> cells(static_cast<std::size_t>(at.Turns + 1) * columns);
  const int32_t rows =
      keldran_planner_rows(record.data(), settings.data(), at.Race, at.Turn, at.Turns,
                           orders.data(), cells.data(), static_cast<int32_t>(cells.size()));
  if (rows < 0) return std::to_string(rows);
  std::string json = "[";
  for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row) {
    std::string codes;
    for (std::size_t column = 0; column < columns; ++column)
      codes += (column == 0 ? "" : ",") + CellCode(cells[row * columns + column]);
    json += (row == 0 ? "\"" : ",\"") + codes + "\"";
  }
  return json + "]";
}

}  // namespace keldran::tools
