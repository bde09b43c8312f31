// The sheet «Órdenes»: one row per own planet, its proposal's orders as
// named cells, what they do at the current turn, its value and its words.
#pragma once

#include <array>
#include <vector>

#include "writers/rows/proposal_text.h"
#include "writers/workbook/workbook_file.h"

namespace keldran::writers::workbook {

std::array<Column, 25> OrderColumns();
void AddOrderRows(Sheet& sheet, const std::vector<rows::ProposalLine>& proposals);

}  // namespace keldran::writers::workbook
