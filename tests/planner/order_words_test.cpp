// The orders' words as the page fills them: each word lands in its field of
// the orders, and a word out of its range is refused, here and by the C
// interface, which then writes nothing.
#include "planner/order_words.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "planner/planner_interface.h"
#include "planner/settings_words.h"
#include "record/planet_record.h"
#include "support/game_folder.h"

namespace keldran::testing {
namespace {

using planner::kOrderWords;
using Words = std::array<int32_t, kOrderWords>;

constexpr int32_t kMostCount = planner::kMostCount;
constexpr int32_t kMostSale = planner::kMostSale;

// The words with the named ones set, the others 0.
Words With(std::initializer_list<std::pair<std::string_view, int32_t>> named) {
  Words words{};
  for (const auto& [name, value] : named) {
    const std::size_t at = planner::PositionOf(planner::kOrderWordTable, name);
    EXPECT_LT(at, kOrderWords) << name;
    if (at < kOrderWords) words[at] = value;
  }
  return words;
}

// A refusal is recorded as a failure and default orders are returned, so the loop over the cases
// goes on instead of reading an empty optional.
analysis::Orders Mapped(const Words& words) {
  const std::optional<analysis::Orders> orders = planner::FromOrderWords(words);
  EXPECT_TRUE(orders);
  return orders.value_or(analysis::Orders{});
}

bool GivesEveryRateItFills(const Words& words) {
  using planner::OrderWord;
  return (words[OrderWord("colonos_impuesto_dado")] != 0 ||
          words[OrderWord("colonos_impuesto")] == 0) &&
         (words[OrderWord("nativos_impuesto_dado")] != 0 ||
          words[OrderWord("nativos_impuesto")] == 0);
}

TEST(OrderWords, EachWordLandsInItsField) {
  struct Case {
    const char* what;
    Words words;
    analysis::Orders expected;
  };
  auto orders = [](auto change) {
    analysis::Orders value;
    change(value);
    return value;
  };
  const Case cases[] = {
      {"all zero: as it is", {}, {}},
      {"a colonist rate given", With({{"colonos_impuesto_dado", 1}, {"colonos_impuesto", 37}}),
       orders([](auto& o) { o.ColonistTax = 37; })},
      {"a colonist rate of 0 given", With({{"colonos_impuesto_dado", 1}}),
       orders([](auto& o) { o.ColonistTax = 0; })},
      {"a colonist rate not given", With({{"colonos_impuesto", 37}}), {}},
      {"«estable» with a rate",
       With({{"colonos_impuesto_dado", 1}, {"colonos_impuesto", 20}, {"colonos_estable", 1}}),
       orders([](auto& o) { o.ColonistTax = 20, o.ColonistSteady = true; })},
      {"a native rate given", With({{"nativos_impuesto_dado", 1}, {"nativos_impuesto", 100}}),
       orders([](auto& o) { o.NativeTax = 100; })},
      {"a native rate not given", With({{"nativos_impuesto", 100}}), {}},
      {"«mejor»", With({{"nativos_mejor", 1}}), orders([](auto& o) { o.NativeBest = true; })},
      {"the counts", With({{"factorias", 3}, {"minas", kMostCount}, {"defensas", 7}}),
       orders([](auto& o) { o.Factories = 3, o.Mines = 32767, o.Defenses = 7; })},
      {"the build-out", With({{"construir_todo", 1}}), orders([](auto& o) { o.BuildOut = true; })},
      {"the largest sale", With({{"vender_supplies", kMostSale}}),
       orders([](auto& o) { o.SellSupplies = kMostSale; })},
      {"«vender para construir»", With({{"vender_para_construir", 1}}),
       orders([](auto& o) { o.SellToBuild = true; })},
      {"«solo este turno»", With({{"solo_este_turno", 1}}),
       orders([](auto& o) { o.ThisTurnOnly = true; })},
      {"the floors", With({{"colonos_suelo", 1}, {"nativos_suelo", 1}}),
       orders([](auto& o) { o.ColonistFloor = true, o.NativeFloor = true; })},
      {"growing first", With({{"colonos_crecer_hasta", 50}}),
       orders([](auto& o) { o.ColonistGrowUntil = 50; })},
      {"one structure's build-out each",
       With({{"factorias_todas", 1}, {"minas_todas", 1}, {"defensas_todas", 1}}),
       orders([](auto& o) { o.FactoriesOut = o.MinesOut = o.DefensesOut = true; })},
      {"within the limits", With({{"respetar_limites", 1}}),
       orders([](auto& o) { o.KeepLimits = true; })},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Mapped(test.words), test.expected) << test.what;
    // The words of the orders are those a script fills, but a rate's word
    // without its «_dado».
    if (GivesEveryRateItFills(test.words)) {
      EXPECT_EQ(planner::ToOrderWords(test.expected), test.words) << test.what;
    }
  }
}

// Growing first ends at a turn after the current one, within the rows.
TEST(OrderWords, AGrowthTurnOutsideTheRowsIsRefused) {
  const std::array<std::byte, record::kPlanetRecordSize> planet =
      record::EncodePlanetRecord(MakePlanet(12));
  const auto* bytes = reinterpret_cast<const uint8_t*>(planet.data());
  const planner::SettingsWords settings = planner::ToSettingsWords(rules::DefaultSettings(3));
  std::vector<planner::PlannedCell> cells(11 * analysis::kFigureColumnCount);
  for (const auto& [until, result] : {std::pair{45, planner::Refused("orden_fuera")},
                                      {46, 11},
                                      {55, 11},
                                      {56, planner::Refused("orden_fuera")}}) {
    const Words orders = With({{"colonos_crecer_hasta", until}});
    EXPECT_EQ(keldran_planner_rows(bytes, settings.data(), 3, 45, 10, orders.data(), cells.data(),
                                   static_cast<int32_t>(cells.size())),
              result)
        << until;
  }
}

TEST(OrderWords, WordsOutOfTheirRangeAreRefused) {
  for (std::size_t i = 0; i < kOrderWords; ++i) {
    const planner::InterfaceWord& word = planner::kOrderWordTable[i];
    Words words{};
    words[i] = word.High;
    EXPECT_TRUE(planner::FromOrderWords(words)) << word.Name << " = " << word.High;
    words[i] = word.Low - 1;
    EXPECT_FALSE(planner::FromOrderWords(words)) << word.Name << " = " << words[i];
    if (word.High == kMostSale) continue;
    words[i] = word.High + 1;
    EXPECT_FALSE(planner::FromOrderWords(words)) << word.Name << " = " << words[i];
  }
}

// The C interface on a refused order word and a planet out of the
// temperatures planned: the refusal, and the caller's blocks untouched.
TEST(OrderWords, InterfaceRefusesAndWritesNothing) {
  const std::array<std::byte, record::kPlanetRecordSize> planet =
      record::EncodePlanetRecord(MakePlanet(12));
  std::array<std::byte, record::kPlanetRecordSize> hot = planet;
  hot[81] = std::byte{0xFF}, hot[82] = std::byte{0xFF};  // temperature 101
  const planner::SettingsWords settings = planner::ToSettingsWords(rules::DefaultSettings(3));
  const Words refused = With({{"colonos_impuesto", 101}});
  const Words valid = With({{"colonos_impuesto_dado", 1}, {"colonos_impuesto", 10}});
  struct Case {
    const char* what;
    const std::array<std::byte, record::kPlanetRecordSize>& record;
    const Words& orders;
    int32_t result;
  };
  const Case cases[] = {
      {"a rate of 101", planet, refused, planner::Refused("orden_fuera")},
      {"a temperature of 101", hot, valid, planner::Refused("temperatura_fuera")},
  };
  for (const Case& test : cases) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(test.record.data());
    std::vector<planner::PlannedCell> cells(11 * analysis::kFigureColumnCount);
    cells[0].Integer = 77;
    EXPECT_EQ(keldran_planner_rows(bytes, settings.data(), 3, 45, 10, test.orders.data(),
                                   cells.data(), static_cast<int32_t>(cells.size())),
              test.result)
        << test.what;
    EXPECT_EQ(cells[0].Integer, 77) << test.what;
    std::array<int32_t, planner::kThisTurnWords> outcome;
    outcome.fill(77);
    EXPECT_EQ(keldran_planner_this_turn(bytes, settings.data(), 3, 45, test.orders.data(),
                                        outcome.data()),
              test.result)
        << test.what;
    EXPECT_EQ(outcome[0], 77) << test.what;
  }
}

}  // namespace
}  // namespace keldran::testing
