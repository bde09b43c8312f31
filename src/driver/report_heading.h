// The heading of the report file and the short heading of the console.
#pragma once

#include <string>

#include "driver/run_context.h"
#include "platform/text_output.h"

namespace keldran::driver {

// "KELDRAN" + game + "." + the turn's last three digits, or "TXT".
std::string ReportFileName(const RunOptions& options, int16_t turnNumber);

void WriteReportHeading(const RunContext& run, platform::TextOutput& report);
void WriteConsoleHeading(const RunContext& run);

}  // namespace keldran::driver
