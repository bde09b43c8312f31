// The sheet «Órdenes»: one row per own planet, its proposal's orders as
// named cells, what they do at the current turn, its value and its words.
#pragma once

#include <vector>

#include "writers/rows/proposal_text.h"
#include "writers/workbook/workbook_file.h"

namespace keldran::writers::workbook {

void AddOrdersSheet(WorkbookFile& file, const std::vector<rows::ProposalLine>& proposals);

}  // namespace keldran::writers::workbook
