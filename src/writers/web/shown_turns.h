// Which turns of a forecast the page shows: every turn for the first
// kEveryTurn turns ahead, then every kLaterStep-th, a marked one and the
// last. A hundred turns of 500 planets, each shown, would make a page of many
// megabytes; the spreadsheet has them all.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace keldran::writers::web {

inline constexpr std::size_t kEveryTurn = 10;
inline constexpr std::size_t kLaterStep = 5;

// turn: 0 now, 1, 2, ... ahead.
constexpr bool ShownForItself(std::size_t turn, bool marked) {
  return marked || turn <= kEveryTurn || turn % kLaterStep == 0;
}

// The shown turns' values, chosen as the turns come: the latest turn is kept
// as the last until a later one takes its place.
template <typename T>
class ShownTurnList {
 public:
  void Add(std::size_t turn, bool marked, T value) {
    if (lastOnly_)
      items_.back() = std::move(value);
    else
      items_.push_back(std::move(value));
    lastOnly_ = !ShownForItself(turn, marked);
  }
  std::size_t Size() const { return items_.size(); }
  std::vector<T> Take() {
    lastOnly_ = false;
    return std::move(items_);
  }

 private:
  std::vector<T> items_;
  bool lastOnly_ = false;
};

}  // namespace keldran::writers::web
