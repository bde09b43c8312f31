#include "gamedata/listed_fragments.h"

namespace keldran::gamedata {
namespace {

constexpr int kNotASymbol = -1;
constexpr std::size_t kSymbols = 11;
// Where the keys of each length begin.
constexpr std::size_t kFirstKey[] = {0, 0, kSymbols, kSymbols + kSymbols* kSymbols};

int SymbolOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return c == '-' ? 10 : kNotASymbol;
}

}  // namespace

// Each character ends up to three fragments: itself and the one or two
// symbols before it, while they run unbroken.
void ListedFragments::Mark(std::string_view list) {
  std::size_t run = 0;
  std::size_t previous = 0;  // the symbols of the two characters before
  std::size_t beforePrevious = 0;
  for (char c : list) {
    int symbol = SymbolOf(c);
    if (symbol == kNotASymbol) {
      run = 0;
      continue;
    }
    const auto s = static_cast<std::size_t>(symbol);
    marked_[kFirstKey[1] + s] = true;
    if (run >= 1) marked_[kFirstKey[2] + previous * kSymbols + s] = true;
    if (run >= 2)
      marked_[kFirstKey[3] + (beforePrevious * kSymbols + previous) * kSymbols + s] = true;
    beforePrevious = previous;
    previous = s;
    ++run;
  }
}

bool ListedFragments::Contains(std::string_view fragment) const {
  if (fragment.empty() || fragment.size() > 3) return false;
  std::size_t key = 0;
  for (char c : fragment) {
    int symbol = SymbolOf(c);
    if (symbol == kNotASymbol) return false;
    key = key * kSymbols + static_cast<std::size_t>(symbol);
  }
  return marked_[kFirstKey[fragment.size()] + key];
}

}  // namespace keldran::gamedata
