// Which short texts occur in the planet lists of the routes: the test of
// "No asignada" is a text search for a planet's three-character form
// ("012" for planet 12, "7" for -993, "-5" for -1005), anywhere in a list,
// so «012045» names 012, 120, 204 and 045. Every text of one to three digits
// and "-" that some list holds is marked in a table of 1,463 entries, so the
// lists need not be kept for it.
#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

namespace keldran::gamedata {

class ListedFragments {
 public:
  // Marks every fragment of one list (not across lists).
  void Mark(std::string_view list);
  // Whether `fragment`, one to three digits or "-", occurs in a marked list;
  // false for any other text.
  bool Contains(std::string_view fragment) const;

 private:
  // 11 symbols (the digits and "-") in 1, 2 or 3 places.
  static constexpr std::size_t kKeys = 11 + 11 * 11 + 11 * 11 * 11;
  std::bitset<kKeys> marked_;
};

}  // namespace keldran::gamedata
