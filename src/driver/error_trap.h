// The error trap: the numbered Spanish message of a failed operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace keldran::driver {

// The message of error n; "Error no definido." for a number not in the table.
std::string_view ErrorMessage(int16_t number);

// Prints an empty line, the red line "Error Nº : ### &" and an empty line
// in grey on black.
void ReportError(int16_t number, platform::Console& console);

}  // namespace keldran::driver
