#include "analysis/population_figures.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "rules/shown_figure.h"

namespace keldran::analysis {
namespace {

// The integer division must read as the real one shown without decimals.
TEST(PopulationFiguresTest, ShownClansAsTheRealDivisionShows) {
  auto expectSame = [](int32_t persons) {
    ASSERT_EQ(ShownClans(persons), rules::ShownWhole(InClans(persons))) << persons;
  };
  for (int32_t persons = -1'000'000; persons <= 1'000'000; ++persons) expectSame(persons);
  std::mt19937 random(100);
  for (int i = 0; i < 200'000; ++i) {
    const auto persons = static_cast<int32_t>(random());
    expectSame(persons);
    // The halves, far from zero too.
    const int64_t half = int64_t{persons} / 100 * 100 + (persons < 0 ? -50 : 50);
    if (half >= std::numeric_limits<int32_t>::min() && half <= std::numeric_limits<int32_t>::max())
      expectSame(static_cast<int32_t>(half));
  }
  expectSame(std::numeric_limits<int32_t>::max());
  expectSame(std::numeric_limits<int32_t>::min());
}

}  // namespace
}  // namespace keldran::analysis
