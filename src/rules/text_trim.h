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

// The game's fixed-width texts end in blanks or NUL bytes; neither is part
// of the text.
inline std::string_view TrimTrailingBlanksAndNuls(std::string_view text) {
  const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

inline std::string UpperCaseLetters(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace keldran::rules
