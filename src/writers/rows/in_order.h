// Work over the planets on worker threads, handed back in the planets'
// order: each item is computed on any thread, each result consumed on the
// calling thread in the order of the items, so that what is written never
// depends on the number of threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace keldran::writers::rows {

// Items computed ahead of the one being consumed, per thread and in all:
// enough to keep the workers busy, few enough that memory grows neither with
// the game nor with the machine.
inline constexpr std::size_t kItemsAheadPerThread = 2;
inline constexpr std::size_t kMostItemsAhead = 32;

// compute(i) for every i below count, then consume(i, result) in order of i.
// With one thread, both on the calling thread, one item after the other.
// compute must not throw; consume may, and then the workers stop.
template <typename Result>
void ForEachInOrder(std::size_t count, int threads,
                    const std::function<Result(std::size_t)>& compute,
                    const std::function<void(std::size_t, Result&)>& consume) {
  if (threads <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      Result result = compute(i);
      consume(i, result);
    }
    return;
  }
  const std::size_t window =
      std::min(kItemsAheadPerThread * static_cast<std::size_t>(threads), kMostItemsAhead);
  // Slot i % window holds item i once its mark is i + 1. Items are claimed,
  // marked and consumed through atomics alone: a lock shared by every
  // worker costs more in waking threads than the work of a planet.
  struct Slot {
    std::optional<Result> Value;
    std::atomic<std::size_t> Mark = 0;
  };
  std::vector<Slot> slots(window);
  std::atomic<std::size_t> next = 0;      // the next item a worker takes
  std::atomic<std::size_t> consumed = 0;  // items handed to consume
  std::atomic<bool> stopped = false;
  auto work = [&] {
    for (;;) {
      const std::size_t item = next.fetch_add(1);
      if (item >= count || stopped) return;
      Result result = compute(item);
      // Its slot is free once the item a window before it is consumed.
      for (std::size_t done = consumed.load(); item >= done + window; done = consumed.load()) {
        if (stopped) return;
        consumed.wait(done);
      }
      if (stopped) return;
      Slot& slot = slots[item % window];
      slot.Value.emplace(std::move(result));
      slot.Mark.store(item + 1);
      slot.Mark.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  // The workers stop before the slots they fill go out of scope.
  struct Stop {
    std::atomic<bool>& Stopped;
    std::atomic<std::size_t>& Consumed;
    std::vector<std::jthread>& Workers;
    ~Stop() {
      Stopped = true;
      Consumed.fetch_add(1);  // wakes the workers that wait for room
      Consumed.notify_all();
      Workers.clear();
    }
  } stop{stopped, consumed, workers};
  for (int i = 0; i < threads; ++i) workers.emplace_back(work);
  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = slots[i % window];
    for (std::size_t mark = slot.Mark.load(); mark != i + 1; mark = slot.Mark.load())
      slot.Mark.wait(mark);
    consume(i, *slot.Value);
    slot.Value.reset();
    consumed.store(i + 1);
    consumed.notify_all();
  }
}

}  // namespace keldran::writers::rows
