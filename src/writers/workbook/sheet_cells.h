// The cells and columns every sheet of the workbook writes alike.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "writers/workbook/workbook_file.h"

namespace keldran::writers::workbook {

// Room for the header, and for a short figure under a short header.
inline double WidthFor(std::string_view header) {
  return static_cast<double>(std::max<std::size_t>(header.size(), 6)) + 2;
}

template <std::size_t N>
std::array<Column, N> ColumnsOf(const std::array<std::string_view, N>& headers) {
  std::array<Column, N> columns{};
  for (std::size_t i = 0; i < N; ++i) columns[i] = {headers[i], WidthFor(headers[i])};
  return columns;
}

inline void Integer(Sheet& file, int64_t value) {
  file.Number(static_cast<double>(value), NumberFormat::Integer);
}

inline void IntegerOrEmpty(Sheet& file, std::optional<int64_t> value) {
  if (value)
    Integer(file, *value);
  else
    file.Empty();
}

// An empty text is an empty cell.
inline void TextOrEmpty(Sheet& file, std::string_view text) {
  if (text.empty())
    file.Empty();
  else
    file.Text(text);
}

}  // namespace keldran::writers::workbook
