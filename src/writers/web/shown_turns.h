// Which turns of a forecast the page shows: every turn for the first
// kEveryTurn turns ahead, then every step-th (at most kLaterTurns of them,
// and never closer than kLeastStep), a marked one and the last. A hundred
// turns of 500 planets, each shown, would make a page of many megabytes;
// the spreadsheet has them all.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace keldran::writers::web {

inline constexpr std::size_t kEveryTurn = 10;
inline constexpr std::size_t kLeastStep = 5;
inline constexpr std::size_t kLaterTurns = 4;

// The step between the shown turns after kEveryTurn, for a forecast of
// horizon turns: 5 up to 30 turns, 10 up to 50, 15 up to 70, 20 up to 90, 25
// for 100.
constexpr std::size_t LaterStep(std::size_t horizon) {
  const std::size_t later = horizon > kEveryTurn ? horizon - kEveryTurn : 0;
  const std::size_t step = (later + kLaterTurns - 1) / kLaterTurns;
  return step <= kLeastStep ? kLeastStep : (step + kLeastStep - 1) / kLeastStep * kLeastStep;
}

// The shown turns' values, chosen as the turns come (0 now, 1, 2, ... ahead):
// the latest turn is kept as the last until a later one takes its place.
template <typename T>
class ShownTurnList {
 public:
  explicit ShownTurnList(std::size_t step) : step_(step) {}

  void Add(std::size_t turn, bool marked, T value) {
    if (lastOnly_)
      items_.back() = std::move(value);
    else
      items_.push_back(std::move(value));
    lastOnly_ = !(marked || turn <= kEveryTurn || turn % step_ == 0);
  }
  std::size_t Size() const { return items_.size(); }
  std::vector<T> Take() {
    lastOnly_ = false;
    return std::move(items_);
  }

 private:
  std::size_t step_;
  std::vector<T> items_;
  bool lastOnly_ = false;
};

}  // namespace keldran::writers::web
