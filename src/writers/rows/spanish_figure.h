// Figures as a Spanish reader reads them: "," before the decimals, "."
// between groups of three digits once the whole part has five digits or
// more («9840», «-1500», «46.661», «-12.500», «1,67», «0,00»).
#pragma once

#include <cstdint>
#include <string>

#include "analysis/planet_row.h"

namespace keldran::writers::rows {

void AppendSpanishInteger(std::string& out, int64_t value);
// With two decimals, rounded as the report rounds.
void AppendSpanishReal(std::string& out, double value);
// A number cell as above; nothing for an empty or a text cell.
void AppendSpanishFigure(std::string& out, const analysis::Cell& cell);
std::string SpanishFigure(const analysis::Cell& cell);

}  // namespace keldran::writers::rows
