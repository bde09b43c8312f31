// The page's order of a run's warnings: the groups apart, the gains by
// the MCs they bring.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/warnings.h"

namespace keldran::analysis {

// The MCs a turn that a gain brings; 0 for any other warning.
int64_t GainOf(const Warning& warning);

// The page's order of a run's warnings, as places in the list given: by
// group, the urgent kinds and the notices in their order; each gains
// kind's warnings by the MCs they bring, the kind that brings more in all
// first; otherwise, and on ties, as given (the spreadsheet's planet order).
std::vector<std::size_t> PageOrder(const std::vector<const Warning*>& warnings);

}  // namespace keldran::analysis
