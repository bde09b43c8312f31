// The analysis of one planet as a value: every figure its full block shows,
// and which rows the block holds. Pure: it writes nothing.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>

#include "analysis/analysis_context.h"
#include "analysis/colonist_values.h"
#include "analysis/minerals.h"
#include "analysis/native_races.h"
#include "analysis/native_values.h"
#include "analysis/searches/native_tax_search.h"
#include "analysis/starbase_turn.h"
#include "analysis/structures.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// The rows of a full block, in the order they are written.
enum class BlockRow {
  PlanetLine = 1,
  EmptyAfterPlanetLine,
  StarbaseLine,
  BaseOnPlanet,
  Owner,
  Defence,
  Structures,
  Money,
  SuppliesNext,
  ColonistPopulation,
  ColonistTaxes,
  GrowthMinimums,
  NativeLines,
  NativeTaxSearch,
  BovinoidSupplies,
  Amorphous,
  StarbaseTurn,
  Minerals,
  Depletion,
  DashLine,
};
inline constexpr int kBlockRows = 20;

struct PlanetAnalysis {
  record::PlanetRecord Planet;  // the record analysed
  int16_t TurnNumber = 0;
  int16_t Temperature = 0;
  StructureLimits Limits;
  float FighterFigure = 0;
  SupplyFigures Supplies;
  ColonistValues Colonists;
  NativeValues Natives;                      // all 0 on a planet without natives
  NativeTaxChoice NativeTax;                 // row 14
  std::optional<int16_t> AssimilationTurns;  // row 14: none when the count cannot end
  int32_t BovinoidLineClans = 0;             // row 15: capped by the colonist limit
  AmorphousFigures Amorphous;                // row 16
  bool StarbaseCandidate = false;
  int32_t StarbaseFunds = 0;
  StarbaseTurn Starbase;  // row 17
  MiningTable Mining;     // rows 18 and 19

  std::bitset<kBlockRows + 1> Rows;  // indexed by BlockRow
  bool Holds(BlockRow row) const { return Rows.test(static_cast<std::size_t>(row)); }
};

// The full block's figures, computed in the order the game's rules need
// them: the natives' assimilation changes the new colonists, the growth
// minimums come after the natives, the starbase test last.
PlanetAnalysis AnalyseBlock(const record::PlanetRecord& planet, const AnalysisContext& context);

// The starbase-candidate listing of the player's planets: given only for a
// planet that passes the starbase test.
struct CandidateListing {
  int16_t Temperature = 0;
  int32_t StarbaseFunds = 0;
  bool HasNatives = false;  // by NativeRace, not by the clans
  int16_t NativeRace = 0;
  int16_t NativeGovernment = 0;
  float TaxSharePercent = 0;  // of the government
};
std::optional<CandidateListing> AnalyseCandidate(const record::PlanetRecord& planet);

}  // namespace keldran::analysis
