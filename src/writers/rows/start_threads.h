// Starting worker threads where the system may refuse some: a run that gets
// fewer threads than it asked for, or none, still ends with its outputs.
#pragma once

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace keldran::writers::rows {

// Starts up to `count` threads running `work`, stopping at the first the
// system refuses: how many `threads` holds then.
template <typename Work>
int StartThreads(std::vector<std::jthread>& threads, int count, const Work& work) {
  threads.reserve(threads.size() + static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the threads started do the work, or the caller alone
    }
  }
  return static_cast<int>(threads.size());
}

}  // namespace keldran::writers::rows
