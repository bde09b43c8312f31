/*
 * Holds CellText to std::to_string for integer cells, first at chosen edge values and then over a
 * long random run.
 */
#include "writers/rows/cell_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace keldran::writers::rows {
namespace {

std::string IntegerText(int64_t value) {
  const analysis::Cell cell{analysis::CellKind::Integer, analysis::PlanetText::Name, value, 0};
  return CellText(cell, Utf8Texts{});
}

TEST(CellTextTest, IntegersAsTheLibraryWritesThem) {
  // The values lie where the number of digits or the sign changes and at the 16, 32 and 64 bit
  // limits; the lowest int64_t has no positive counterpart, so negating it would overflow.
  for (int64_t value :
       {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{9}, int64_t{10}, int64_t{99}, int64_t{100},
        int64_t{-100}, int64_t{101}, int64_t{999}, int64_t{1000}, int64_t{32767}, int64_t{-32768},
        int64_t{2147483647}, int64_t{-2147483648LL}, std::numeric_limits<int64_t>::max(),
        std::numeric_limits<int64_t>::min()})
    EXPECT_EQ(IntegerText(value), std::to_string(value));
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    // Every width of number, not only the widest that uniform bits give.
    const auto value = static_cast<int64_t>(random()) >> (random() % 64);
    // ASSERT ends the test at the first mismatch, where EXPECT could report thousands.
    ASSERT_EQ(IntegerText(value), std::to_string(value));
  }
}

}  // namespace
}  // namespace keldran::writers::rows
