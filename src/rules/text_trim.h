// Trimming and upper-casing, as the game's texts take them: trimming
// removes blanks (code 32) only, upper-casing changes the letters a to z
// only, so accented letters and tabs stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace keldran::rules {

inline std::string_view TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::string UpperCaseLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace keldran::rules
