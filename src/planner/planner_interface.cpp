#include "planner/planner_interface.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "planner/settings_words.h"

namespace {

using keldran::planner::PlannedCell;
using keldran::planner::PlanRefusal;

int32_t Refused(PlanRefusal refusal) { return static_cast<int32_t>(refusal); }

}  // namespace

extern "C" {

int32_t keldran_planner_columns() {
  return static_cast<int32_t>(keldran::analysis::kFigureColumnCount);
}

int32_t keldran_planner_cell_size() { return sizeof(PlannedCell); }

void* keldran_planner_alloc(int32_t bytes) {
  return bytes > 0 ? std::malloc(static_cast<std::size_t>(bytes)) : nullptr;
}

void keldran_planner_free(void* block) { std::free(block); }

int32_t keldran_planner_rows(const uint8_t* record, const int32_t* settings, int32_t race,
                             int32_t turn, int32_t turns, const int32_t* orders, PlannedCell* cells,
                             int32_t capacity) {
  namespace planner = keldran::planner;
  if (!record || !settings || !orders || !cells || capacity < 0)
    return Refused(PlanRefusal::MissingBlock);
  planner::SettingsWords words;
  std::copy(settings, settings + planner::kSettingsWords, words.begin());
  const std::optional<keldran::rules::Settings> decoded = planner::FromSettingsWords(words);
  if (!decoded) return Refused(PlanRefusal::BadSettings);
  const planner::PlanRequest request{
      std::span<const std::byte, keldran::record::kPlanetRecordSize>(
          reinterpret_cast<const std::byte*>(record), keldran::record::kPlanetRecordSize),
      *decoded,
      race,
      turn,
      turns,
      std::span<const int32_t, planner::kOrderWords>(orders, planner::kOrderWords)};
  return planner::WritePlannedRows(request, {cells, static_cast<std::size_t>(capacity)});
}
}
