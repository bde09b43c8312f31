// A warning's sentence, in UTF-8, its figures written the Spanish way.
#pragma once

#include <string>

#include "analysis/warnings.h"

namespace keldran::writers::rows {

std::string WarningSentence(const analysis::Warning& warning);

}  // namespace keldran::writers::rows
