#include "planner/planner_interface.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "planner/settings_words.h"

namespace {

namespace planner = keldran::planner;
using planner::PlannedCell;
using planner::Refused;

// Reads kSettingsWords words whatever the block's real length.
std::optional<keldran::rules::Settings> DecodeSettings(const int32_t* settings) {
  planner::SettingsWords words;
  std::copy(settings, settings + planner::kSettingsWords, words.begin());
  return planner::FromSettingsWords(words);
}

// The record and the orders are viewed, not copied, so both blocks must stay allocated and
// unchanged until the call returns.
planner::PlanRequest Request(const uint8_t* record, const keldran::rules::Settings& settings,
                             int32_t race, int32_t turn, int32_t turns, const int32_t* orders) {
  return {std::span<const std::byte, keldran::record::kPlanetRecordSize>(
              reinterpret_cast<const std::byte*>(record), keldran::record::kPlanetRecordSize),
          settings,
          race,
          turn,
          turns,
          planner::OrderWords(orders, planner::kOrderWords)};
}

}  // namespace

extern "C" {

int32_t keldran_planner_columns() {
  return static_cast<int32_t>(keldran::analysis::kFigureColumnCount);
}

int32_t keldran_planner_cell_size() { return sizeof(PlannedCell); }

// A negative size must not reach the cast, where it would become a huge unsigned one.
void* keldran_planner_alloc(int32_t bytes) {
  return bytes > 0 ? std::malloc(static_cast<std::size_t>(bytes)) : nullptr;
}

void keldran_planner_free(void* block) { std::free(block); }

int32_t keldran_planner_rows(const uint8_t* record, const int32_t* settings, int32_t race,
                             int32_t turn, int32_t turns, const int32_t* orders, PlannedCell* cells,
                             int32_t capacity) {
  if (!record || !settings || !orders || !cells || capacity < 0) return Refused("bloque_nulo");
  const std::optional<keldran::rules::Settings> decoded = DecodeSettings(settings);
  if (!decoded) return Refused("ajuste_fuera");
  return planner::WritePlannedRows(Request(record, *decoded, race, turn, turns, orders),
                                   {cells, static_cast<std::size_t>(capacity)});
}

int32_t keldran_planner_this_turn(const uint8_t* record, const int32_t* settings, int32_t race,
                                  int32_t turn, const int32_t* orders, int32_t* outcome) {
  if (!record || !settings || !orders || !outcome) return Refused("bloque_nulo");
  const std::optional<keldran::rules::Settings> decoded = DecodeSettings(settings);
  if (!decoded) return Refused("ajuste_fuera");
  return planner::WriteThisTurn(
      Request(record, *decoded, race, turn, 0, orders),
      std::span<int32_t, planner::kThisTurnWords>(outcome, planner::kThisTurnWords));
}

int32_t keldran_planner_propose(const uint8_t* record, const int32_t* settings, int32_t race,
                                int32_t turn, int32_t turns, int32_t* words) {
  if (!record || !settings || !words) return Refused("bloque_nulo");
  const std::optional<keldran::rules::Settings> decoded = DecodeSettings(settings);
  if (!decoded) return Refused("ajuste_fuera");
  static constexpr planner::OrderWordArray kNoOrders{};
  return planner::WriteProposal(
      Request(record, *decoded, race, turn, turns, kNoOrders.data()),
      std::span<int32_t, planner::kProposalAnswerWords>(words, planner::kProposalAnswerWords));
}
}
