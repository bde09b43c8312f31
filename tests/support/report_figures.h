// The figures of a text report read back from its lines, under the names of
// the spreadsheet's columns: for the tests that the spreadsheet holds what
// the report shows.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace keldran::testing {

// Column name -> the figure or text as the report shows it (grouping commas
// and "%" marks dropped, texts trimmed and in UTF-8).
using ReportFigures = std::map<std::string, std::string>;

// For each planet id, the figures of its first full block in the report
// (the blocks after "Planetas nuevos").
std::map<int, ReportFigures> ReportFiguresByPlanet(std::string_view report);

// The columns whose figures only some blocks show, by the line that holds
// them: a planet whose block lacks the line has these fields empty.
const std::map<std::string, std::string>& OptionalColumns();

}  // namespace keldran::testing
