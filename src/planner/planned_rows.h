// A planet's rows turn by turn, as the planner module writes them for the
// page's script: each turn's row of typed cells, in the row's column order,
// laid out in plain memory that a script reads with fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "analysis/planet_row.h"
#include "planner/order_words.h"
#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::planner {

// One cell: Kind is analysis::CellKind, Text the analysis::PlanetText of a
// text cell (the script has the texts); Integer and Real as the row's cell
// holds them. Little-endian, 24 bytes.
struct PlannedCell {
  uint8_t Kind = 0;
  uint8_t Text = 0;
  uint8_t Unused[6] = {};
  int64_t Integer = 0;
  double Real = 0;
};
static_assert(sizeof(PlannedCell) == 24 && offsetof(PlannedCell, Integer) == 8 &&
              offsetof(PlannedCell, Real) == 16);

struct PlanRequest {
  std::span<const std::byte, record::kPlanetRecordSize> Record;
  rules::Settings Settings;
  int32_t PlayerRace = 0;
  int32_t TurnNumber = 0;
  int32_t Turns = 0;  // turns ahead, after the row of the current turn
  std::span<const int32_t, kOrderWords> Orders;
};

// Writes Turns + 1 rows of analysis::kFigureColumnCount cells into cells and
// returns how many rows, or the refusal's (negative) value (kRefusalTable).
int32_t WritePlannedRows(const PlanRequest& request, std::span<PlannedCell> cells);

// A planet's proposal over the request's turns: the words of its orders
// (kOrderWordTable), then those of kProposalWordTable; the request's
// orders are not read. Returns 0, or the refusal's (negative) value.
inline constexpr std::size_t kProposalAnswerWords = kOrderWords + kProposalWords;
int32_t WriteProposal(const PlanRequest& request, std::span<int32_t, kProposalAnswerWords> words);

// What this turn's orders do at the request's turn, as the words of
// kThisTurnWordTable; Turns is not read. Returns 0, or the refusal's
// (negative) value.
int32_t WriteThisTurn(const PlanRequest& request, std::span<int32_t, kThisTurnWords> outcome);

}  // namespace keldran::planner
