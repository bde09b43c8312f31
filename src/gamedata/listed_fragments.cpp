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

void ListedFragments::Mark(std::string_view list) {
  for (std::size_t start = 0; start < list.size(); ++start) {
    std::size_t key = 0;
    for (std::size_t length = 1; length <= 3 && start + length <= list.size(); ++length) {
      int symbol = SymbolOf(list[start + length - 1]);
      if (symbol == kNotASymbol) break;
      key = key * kSymbols + static_cast<std::size_t>(symbol);
      marked_[kFirstKey[length] + key] = true;
    }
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
