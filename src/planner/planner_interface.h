// The planner module's C interface, for the page's script: the script
// allocates the blocks in the module's memory, fills the record, the
// settings and the orders, and reads the cells back (planned_rows.h gives
// their layout). Every export here is one of the module's.
#pragma once

#include <cstdint>

#include "planner/planned_rows.h"

extern "C" {

// The cells of one row (analysis::kFigureColumnCount), and one cell's bytes.
int32_t keldran_planner_columns();
int32_t keldran_planner_cell_size();

// A block of the module's memory, 8-byte aligned; 0 when there is no room.
void* keldran_planner_alloc(int32_t bytes);
void keldran_planner_free(void* block);

// The planet of the 85-byte record at turn `turn` and each of the `turns`
// turns after it, for the player's race, with the settings'
// planner::kSettingsWords words and the orders' planner::kOrderWords words:
// writes the rows into `cells` (room for `capacity` cells) and returns their
// count, or a refusal of planner::kRefusalTable (negative).
int32_t keldran_planner_rows(const uint8_t* record, const int32_t* settings, int32_t race,
                             int32_t turn, int32_t turns, const int32_t* orders,
                             keldran::planner::PlannedCell* cells, int32_t capacity);

// What the orders do to the planet at turn `turn`: writes the
// planner::kThisTurnWords words of planner::WriteThisTurn into `outcome` and
// returns 0, or a refusal of planner::kRefusalTable (negative).
int32_t keldran_planner_this_turn(const uint8_t* record, const int32_t* settings, int32_t race,
                                  int32_t turn, const int32_t* orders, int32_t* outcome);

// The planet's proposal over `turns` turns from `turn`, with the limits of
// the settings' words: writes planner::kProposalAnswerWords words (its
// orders' planner::kOrderWords words, then planner::kProposalWords) into
// `words` and returns 0, or a refusal of planner::kRefusalTable (negative).
int32_t keldran_planner_propose(const uint8_t* record, const int32_t* settings, int32_t race,
                                int32_t turn, int32_t turns, int32_t* words);
}
