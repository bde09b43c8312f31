/*
 * Checks code page 850 text both ways: UTF-8 source literals become single bytes, and such bytes
 * are appended to a string as UTF-8.
 */
#include "rules/cp850.h"

#include <gtest/gtest.h>

#include <string>

namespace keldran::rules {
namespace {

TEST(Cp850Test, LiteralsBecomeCodePageBytes) {
  EXPECT_EQ("á"_cp850, "\xA0");
  EXPECT_EQ("º"_cp850, "\xA7");
  EXPECT_EQ("°"_cp850, "\xF8");
  EXPECT_EQ("¡"_cp850, "\xAD");
  EXPECT_EQ("Nº Lásers"_cp850, "N\xA7 L\xA0sers");
  EXPECT_EQ("plain"_cp850, "plain");
}

TEST(Cp850Test, ConvertsToUtf8) {
  std::string utf8;
  AppendCp850AsUtf8("N\xA7 L\xA0sers \xF8 \xB0", utf8);
  EXPECT_EQ(utf8, "Nº Lásers ° ░");
}

TEST(Cp850Test, EveryHighByteRoundTrips) {
  for (int byte = 0x80; byte < 0x100; ++byte) {
    std::string utf8;
    AppendCp850AsUtf8(std::string(1, static_cast<char>(byte)), utf8);
    // Code points from U+0080 up need at least two UTF-8 bytes, so a byte copied through unchanged
    // fails here.
    EXPECT_GE(utf8.size(), 2u) << byte;
  }
}

}  // namespace
}  // namespace keldran::rules
