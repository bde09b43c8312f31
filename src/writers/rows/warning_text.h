// A warning's sentence, in UTF-8, its figures written the Spanish way, and
// its short label.
#pragma once

#include <string>
#include <string_view>

#include "analysis/warnings.h"

namespace keldran::writers::rows {

std::string WarningSentence(const analysis::Warning& warning);
// A few words that name a kind («Pierde colonos»), for the lines that
// count a kind's warnings.
std::string_view KindLabel(analysis::WarningKind kind);
// A few words that name the warning («Pierde colonos», «Se agota el
// tritanium»), where its sentence stands elsewhere.
std::string WarningLabel(const analysis::Warning& warning);

}  // namespace keldran::writers::rows
