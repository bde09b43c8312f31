// Work over the planets on worker threads, handed back in the planets'
// order: each item is computed on any thread, each result consumed on the
// calling thread in the order of the items, so that what is written never
// depends on the number of threads.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "writers/rows/start_threads.h"

namespace keldran::writers::rows {

// Items computed ahead of the one being consumed, per thread and in all:
// enough to keep the workers busy, few enough that memory grows neither with
// the game nor with the machine.
inline constexpr std::size_t kItemsAheadPerThread = 2;
inline constexpr std::size_t kMostItemsAhead = 32;

template <typename Result>
void ComputeAndConsumeInTurn(std::size_t count, const std::function<Result(std::size_t)>& compute,
                             const std::function<void(std::size_t, Result&)>& consume) {
  for (std::size_t i = 0; i < count; ++i) {
    Result result = compute(i);
    consume(i, result);
  }
}

// compute(i) for every i below count, then consume(i, result) in order of i.
// With one thread, or where the system gives none, both on the calling
// thread, one item after the other. compute must not throw; consume may, and
// then the workers stop.
template <typename Result>
void ForEachInOrder(std::size_t count, int threads,
                    const std::function<Result(std::size_t)>& compute,
                    const std::function<void(std::size_t, Result&)>& consume) {
  if (threads <= 1 || count <= 1) return ComputeAndConsumeInTurn(count, compute, consume);
  const std::size_t window =
      std::min(kItemsAheadPerThread * static_cast<std::size_t>(threads), kMostItemsAhead);
  std::vector<std::optional<Result>> slots(window);
  std::mutex mutex;
  std::condition_variable filled;  // the calling thread waits for its next item
  std::condition_variable room;    // the workers wait for a slot in the window
  std::size_t next = 0;            // the next item a worker takes
  std::size_t consumed = 0;        // items handed to consume
  bool stopped = false;
  auto work = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      room.wait(lock, [&] { return stopped || next >= count || next < consumed + window; });
      if (stopped || next >= count) return;
      const std::size_t item = next++;
      lock.unlock();
      Result result = compute(item);
      lock.lock();
      slots[item % window].emplace(std::move(result));
      if (item == consumed) filled.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  // The workers stop before the slots they fill go out of scope.
  struct Stop {
    std::mutex& Mutex;
    std::condition_variable& Room;
    bool& Stopped;
    std::vector<std::jthread>& Workers;
    ~Stop() {
      {
        std::lock_guard lock(Mutex);
        Stopped = true;
      }
      Room.notify_all();
      Workers.clear();
    }
  } stop{mutex, room, stopped, workers};
  if (StartThreads(workers, threads, work) == 0)
    return ComputeAndConsumeInTurn(count, compute, consume);
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<Result>& slot = slots[i % window];
    {
      std::unique_lock lock(mutex);
      filled.wait(lock, [&] { return slot.has_value(); });
    }
    consume(i, *slot);
    std::lock_guard lock(mutex);
    slot.reset();
    ++consumed;
    room.notify_one();
  }
}

}  // namespace keldran::writers::rows
