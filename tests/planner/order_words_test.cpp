// The orders' words as the page fills them: each word lands in its field of
// the orders, and a word out of its range is refused, here and by the C
// interface, which then writes nothing.
#include "planner/order_words.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "planner/planner_interface.h"
#include "planner/settings_words.h"
#include "record/planet_record.h"
#include "support/game_folder.h"

namespace keldran::testing {
namespace {

using planner::kOrderWords;
using planner::PlanRefusal;
using Words = std::array<int32_t, kOrderWords>;

// The counts must fit 16 signed bits, so 32767 is accepted below and 32768 refused. A sale may use
// the whole 32-bit word, which leaves no larger value to refuse.
constexpr int32_t kMostCount = std::numeric_limits<int16_t>::max();
constexpr int32_t kMostSale = std::numeric_limits<int32_t>::max();

// A refusal is recorded as a failure and default orders are returned, so the loop over the cases
// goes on instead of reading an empty optional.
analysis::Orders Mapped(const Words& words) {
  const std::optional<analysis::Orders> orders = planner::FromOrderWords(words);
  EXPECT_TRUE(orders);
  return orders.value_or(analysis::Orders{});
}

// Words 0 and 3 say whether the rate in the next word is given. That is how a rate of 0 differs
// from no rate: {1, 0} sets the colonist tax to 0, while {0, 37} drops the 37 and leaves the
// orders as they were by default.
TEST(OrderWords, EachWordLandsInItsField) {
  struct Case {
    const char* what;
    Words words;
    analysis::Orders expected;
  };
  // Starts from default orders and sets only the fields a case names. The comparison covers the
  // whole value, so a word that also reached a second field would fail the case.
  auto orders = [](auto change) {
    analysis::Orders value;
    change(value);
    return value;
  };
  // Words left out of a list are zero. {0, 0, 0, 0, 0, 0, 3, kMostCount, 7} therefore fills words
  // 6, 7 and 8, the factories, mines and defenses, and nothing else.
  const Case cases[] = {
      {"all zero: as it is", {}, {}},
      {"a colonist rate given", {1, 37}, orders([](auto& o) { o.ColonistTax = 37; })},
      {"a colonist rate of 0 given", {1, 0}, orders([](auto& o) { o.ColonistTax = 0; })},
      {"a colonist rate not given", {0, 37}, {}},
      {"«estable» with a rate", {1, 20, 1}, orders([](auto& o) {
         o.ColonistTax = 20, o.ColonistSteady = true;
       })},
      {"a native rate given", {0, 0, 0, 1, 100}, orders([](auto& o) { o.NativeTax = 100; })},
      {"a native rate not given", {0, 0, 0, 0, 100}, {}},
      {"«mejor»", {0, 0, 0, 0, 0, 1}, orders([](auto& o) { o.NativeBest = true; })},
      {"the counts", {0, 0, 0, 0, 0, 0, 3, kMostCount, 7}, orders([](auto& o) {
         o.Factories = 3, o.Mines = 32767, o.Defenses = 7;
       })},
      {"the build-out", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, orders([](auto& o) { o.BuildOut = true; })},
      {"the largest sale", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kMostSale}, orders([](auto& o) {
         o.SellSupplies = kMostSale;
       })},
      {"«vender para construir»", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, orders([](auto& o) {
         o.SellToBuild = true;
       })},
      {"«solo este turno»", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, orders([](auto& o) {
         o.ThisTurnOnly = true;
       })},
  };
  for (const Case& test : cases) EXPECT_EQ(Mapped(test.words), test.expected) << test.what;
}

TEST(OrderWords, WordsOutOfTheirRangeAreRefused) {
  struct Case {
    std::size_t word;
    int32_t value;
  };
  // A rate is checked even when its flag is 0: word 1 = 101 is refused although word 0 says that
  // no rate is given. Flags take 0 or 1, rates 0 to 100, and words 13 to 15 must stay zero.
  const Case cases[] = {
      {0, 2},  {0, -1},    {1, 101}, {1, -1},  {2, 2},
      {3, 2},  {4, 101},   {4, -1},  {5, -1},  {6, kMostCount + 1},
      {6, -1}, {7, 40000}, {8, -1},  {9, 2},   {10, -1},
      {11, 2}, {12, 2},    {13, 1},  {14, -1}, {15, 1},
  };
  for (const Case& test : cases) {
    // Fresh zeros for each case leave one bad word at a time, so the refusal can only come from
    // that word.
    Words words{};
    words[test.word] = test.value;
    EXPECT_FALSE(planner::FromOrderWords(words)) << "word " << test.word << " = " << test.value;
  }
}

// The C interface on a refused order word and a planet out of the
// temperatures planned: the refusal, and the caller's blocks untouched.
TEST(OrderWords, InterfaceRefusesAndWritesNothing) {
  const std::array<std::byte, record::kPlanetRecordSize> planet =
      record::EncodePlanetRecord(MakePlanet(12));
  std::array<std::byte, record::kPlanetRecordSize> hot = planet;
  // The record holds 100 minus the temperature as a 16-bit number, low byte at 81. FF FF is -1,
  // and 100 - (-1) = 101, one degree above the highest planned.
  hot[81] = std::byte{0xFF}, hot[82] = std::byte{0xFF};  // temperature 101
  const planner::SettingsWords settings = planner::ToSettingsWords(rules::DefaultSettings(3));
  Words refused{};
  refused[1] = 101;
  const Words valid{1, 10};
  struct Case {
    const char* what;
    const std::array<std::byte, record::kPlanetRecordSize>& record;
    const Words& orders;
    int32_t result;
  };
  // Each case spoils one input and keeps the other good, so the number returned tells which check
  // refused. The cases hold references, so the arrays above must outlive them.
  const Case cases[] = {
      {"a rate of 101", planet, refused, static_cast<int32_t>(PlanRefusal::BadOrders)},
      {"a temperature of 101", hot, valid, static_cast<int32_t>(PlanRefusal::TemperatureOutside)},
  };
  for (const Case& test : cases) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(test.record.data());
    // Ten turns ahead need 11 rows, this turn's included. The block is large enough, so a lack of
    // room cannot be the reason for the refusal.
    std::vector<planner::PlannedCell> cells(11 * analysis::kFigureColumnCount);
    // A mark that a written row would probably replace; finding 77 afterwards shows that the cell
    // was left alone.
    cells[0].Integer = 77;
    EXPECT_EQ(keldran_planner_rows(bytes, settings.data(), 3, 45, 10, test.orders.data(),
                                   cells.data(), static_cast<int32_t>(cells.size())),
              test.result)
        << test.what;
    EXPECT_EQ(cells[0].Integer, 77) << test.what;
    std::array<int32_t, planner::kThisTurnWords> outcome;
    outcome.fill(77);
    // This call takes no number of turns and no block size, but must refuse with the same number
    // as the call for the rows. Its block is filled with 77 beforehand, because zeros could pass
    // for a real outcome.
    EXPECT_EQ(keldran_planner_this_turn(bytes, settings.data(), 3, 45, test.orders.data(),
                                        outcome.data()),
              test.result)
        << test.what;
    EXPECT_EQ(outcome[0], 77) << test.what;
  }
}

}  // namespace
}  // namespace keldran::testing
