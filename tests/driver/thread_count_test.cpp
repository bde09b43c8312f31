// "KELDRAN_HILOS": the threads of the outputs after the report.
#include "driver/thread_count.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace keldran::driver {
namespace {

struct ThreadCase {
  std::optional<std::string_view> setting;
  unsigned hardware;
  int threads;
};

TEST(ThreadCountTest, TheSettingOrTheMachinesThreads) {
  const ThreadCase cases[] = {
      {"1", 8, 1},
      {"3", 8, 3},
      {"64", 8, 64},  // what it says
      {std::nullopt, 8, 8},
      {"0", 8, 8},
      {"", 8, 8},  // unset, 0, empty
      {"dos", 8, 8},
      {"4 ", 8, 8},
      {"-2", 8, 8},  // not a number
      {"2.5", 8, 8},
      {std::nullopt, 0, 1},
      {"0", 0, 1},  // a machine that says 0
      {"99999999999", 8, 256},
      {"100000", 8, 256},
      {std::nullopt, 1000, 256},  // at most 256
  };
  for (const ThreadCase& c : cases)
    EXPECT_EQ(ThreadCount(c.setting, c.hardware), c.threads)
        << (c.setting ? *c.setting : "unset") << " on " << c.hardware;
}

}  // namespace
}  // namespace keldran::driver
