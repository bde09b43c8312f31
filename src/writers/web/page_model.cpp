/*
 * Looks up a sheet row's fields by column name and reads them as numbers. A missing column gives
 * an empty field instead of an error, so callers must be ready for empty text.
 */
#include "writers/web/page_model.h"

#include <charconv>

namespace keldran::writers::web {

SheetColumns::SheetColumns(std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) index_.emplace(names[i], i);
}

std::string_view SheetColumns::Field(const SheetFields& row, std::string_view name) const {
  auto found = index_.find(name);
  // A row can be shorter than the heading; its absent fields read as empty, like those of an
  // unknown name.
  if (found == index_.end() || found->second >= row.size()) return {};
  return row[found->second];
}

SheetFields TurnFields(const SheetColumns& columns, const SheetFields& row) {
  SheetFields fields;
  fields.reserve(kTurnColumns.size());
  // Missing columns still take their place, so a field's position matches kTurnColumns.
  for (std::string_view name : kTurnColumns) fields.emplace_back(columns.Field(row, name));
  return fields;
}

std::optional<long long> FieldInteger(std::string_view field) {
  long long value = 0;
  auto result = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be a number in range: "12" gives 12, while "12a", "+12" and an empty
  // field give none.
  if (result.ec != std::errc() || result.ptr != field.data() + field.size()) return std::nullopt;
  return value;
}

double FieldNumber(std::string_view field) {
  double value = 0;
  // Less strict than FieldInteger: "12a" gives 12, and text that starts with no number gives 0.
  // The decimal sign is a point whatever the locale, so "3,5" gives 3.
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

}  // namespace keldran::writers::web
