// Figures written in full, for the spreadsheet and the web page: rounded
// as the report's fields round them (halves away from zero at the last
// decimal shown), but with no field width, no "%" mark and no "-0".
#pragma once

#include <cstdint>
#include <string>

namespace keldran::printer {

// An integer or long as the report shows it; with grouping, a "," between
// every three digits.
std::string IntegerFigure(int32_t value, bool grouping = false);
// A single or double as a field with `decimals` decimals shows it.
std::string RealFigure(double value, int decimals, bool grouping = false);

}  // namespace keldran::printer
