#include "driver/thread_count.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <thread>

namespace keldran::driver {
namespace {

// More threads than this only cost memory: each holds a window of planets.
constexpr int kMostThreads = 256;

}  // namespace

int ThreadCount(std::optional<std::string_view> setting, unsigned hardware) {
  const int machine = static_cast<int>(std::clamp(hardware, 1U, unsigned{kMostThreads}));
  if (!setting) return machine;
  int count = 0;
  const char* end = setting->data() + setting->size();
  const auto [stop, error] = std::from_chars(setting->data(), end, count);
  if (error == std::errc::result_out_of_range && !setting->starts_with('-')) return kMostThreads;
  if (error != std::errc() || stop != end || count <= 0) return machine;
  return std::min(count, kMostThreads);
}

int ThreadCountOfThisRun() {
  const char* setting = std::getenv("KELDRAN_HILOS");
  return ThreadCount(setting ? std::optional<std::string_view>(setting) : std::nullopt,
                     std::thread::hardware_concurrency());
}

}  // namespace keldran::driver
