// Figures written in full, for the spreadsheet and the web page: rounded
// as the report's fields round them (halves away from zero at the last
// decimal shown), but with no field width, no "%" mark and no "-0".
#pragma once

#include <cstdint>
#include <string>

#include "printer/number_format.h"

namespace keldran::printer {

// number rounded to `decimals` decimals: "-12.35", "0.50", "1234"; with
// grouping, a "," between every three digits before the point.
void AppendFigure(std::string& out, const DecimalDigits& number, int decimals,
                  bool grouping = false);

// An integer or long as the report shows it.
std::string IntegerFigure(int32_t value, bool grouping = false);
// A single or double as a field with `decimals` decimals shows it.
std::string RealFigure(double value, int decimals, bool grouping = false);

}  // namespace keldran::printer
