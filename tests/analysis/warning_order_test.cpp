#include "analysis/warning_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keldran::analysis {
namespace {

Warning Gain(int16_t planet, int64_t income, int64_t now, bool native = false) {
  if (native) return {planet, NativeTax{5, income, now, 80}};
  return {planet, ColonistTax{10, income, now, {}}};
}

// Beyond 16 warnings (where a sort may change its method): the planet
// order within a kind holds, the gains go by MCs, ties in planet order,
// and the richer gains kind comes first.
TEST(PageOrderTest, GroupsKindsAndGains) {
  std::vector<Warning> warnings;
  for (int16_t planet = 1; planet <= 20; ++planet) {
    warnings.push_back({planet, Starbase{}});
    warnings.push_back(Gain(planet, 10 + planet % 4, 10));  // gains 1, 2, 3, 0, 1, ...
    warnings.push_back({planet, ColonistsLost{1, 10, 20}});
  }
  warnings.push_back(Gain(5, 200, 100, true));  // one native gain of 100 beats 20 colonists' 30
  std::vector<const Warning*> all;
  for (const Warning& warning : warnings) all.push_back(&warning);
  std::vector<std::string> listed;
  for (std::size_t place : PageOrder(all)) {
    const Warning& w = warnings[place];
    listed.push_back(std::string(WarningKey(w.Kind())) + " " + std::to_string(w.PlanetId));
  }
  std::vector<std::string> expected;
  for (int planet = 1; planet <= 20; ++planet)
    expected.push_back("pierde-colonos " + std::to_string(planet));
  expected.push_back("impuesto-nativos 5");
  for (int gain : {3, 2, 1, 0})
    for (int planet = 1; planet <= 20; ++planet)
      if (planet % 4 == gain) expected.push_back("impuesto-colonos " + std::to_string(planet));
  for (int planet = 1; planet <= 20; ++planet)
    expected.push_back("starbase " + std::to_string(planet));
  EXPECT_EQ(listed, expected);
}

TEST(PageOrderTest, TheRicherGainsKindFirst) {
  std::vector<Warning> warnings = {Gain(1, 30, 10, true), Gain(2, 20, 10), Gain(3, 25, 10)};
  std::vector<const Warning*> all;
  for (const Warning& warning : warnings) all.push_back(&warning);
  EXPECT_EQ(PageOrder(all),
            (std::vector<std::size_t>{2, 1, 0}));  // colonists 25 against natives 20
}

}  // namespace
}  // namespace keldran::analysis
