// How many threads the run computes the forecasts and the proposals on.
#pragma once

#include <optional>
#include <string_view>

namespace keldran::driver {

// "KELDRAN_HILOS"=n: n threads. Unset, 0 or not a number: the machine's
// hardware threads (at least 1). setting is the variable's value, nothing
// when it is unset; hardware what std::thread::hardware_concurrency() says.
int ThreadCount(std::optional<std::string_view> setting, unsigned hardware);

// The same from the environment and this machine.
int ThreadCountOfThisRun();

}  // namespace keldran::driver
