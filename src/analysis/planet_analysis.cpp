/*
 * Builds the complete block of figures for one planet at one turn, and a shorter listing for
 * starbase candidates. AnalyseBlock runs the calculations in order of dependency, since later ones
 * read the colonist, native and mining results stored in the block. The native parts run only when
 * NativeClans is not 0. ChooseRows then marks which rows apply, and NextTurnState relies on that
 * mark for the Amorphous natives.
 */
#include "analysis/planet_analysis.h"

#include "analysis/assimilation.h"
#include "analysis/starbase.h"
#include "rules/tables.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

// Which rows of the block a planet's figures call for.
void ChooseRows(PlanetAnalysis& block, int16_t playerRace) {
  const PlanetRecord& planet = block.Planet;
  const bool natives = planet.NativeClans != 0;
  auto hold = [&block](BlockRow row, bool held) {
    block.Rows.set(static_cast<std::size_t>(row), held);
  };
  // All rows start held, numbered from 1, and the calls below then decide the conditional ones; a
  // row not named there stays held.
  for (int row = 1; row <= kBlockRows; ++row) block.Rows.set(static_cast<std::size_t>(row));
  hold(BlockRow::StarbaseLine, block.StarbaseCandidate);
  hold(BlockRow::BaseOnPlanet, planet.BaseFlag == 1);
  hold(BlockRow::Owner, planet.Owner != playerRace);
  hold(BlockRow::NativeLines, natives);
  // Matches the condition under which AnalyseNativeRows runs SearchNativeTax, so the row is held
  // only when the search has been made.
  hold(BlockRow::NativeTaxSearch, natives && planet.ColonistClans != 0);
  hold(BlockRow::BovinoidSupplies, natives && planet.NativeRace == rules::native_race::kBovinoid);
  hold(BlockRow::Amorphous, natives && planet.NativeRace == rules::native_race::kAmorphous);
  // Leaves out both the planets that have a base and those that already pass StarbaseTest.
  hold(BlockRow::StarbaseTurn, planet.BaseFlag != 1 && !block.StarbaseCandidate);
}

// The figures that only the native rows show.
void AnalyseNativeRows(PlanetAnalysis& block, const AnalysisContext& context) {
  const PlanetRecord& planet = block.Planet;
  if (planet.ColonistClans != 0) {  // taxes and assimilation need colonists
    block.NativeTax = SearchNativeTax(planet, context.Settings);
    block.AssimilationTurns =
        AssimilationTurns(context.Settings.CAR, record::Colonists(planet), record::Natives(planet));
  }
  if (planet.NativeRace == rules::native_race::kBovinoid)
    // The cap is the colonist limit itself, a count of persons.
    block.BovinoidLineClans =
        BovinoidSupplies(record::Natives(planet), block.Colonists.ColonistLimit);
  if (planet.NativeRace == rules::native_race::kAmorphous)
    block.Amorphous = ComputeAmorphousFigures(planet, block.Colonists, context);
}

}  // namespace

PlanetAnalysis AnalyseBlock(const PlanetRecord& planet, const AnalysisContext& context) {
  PlanetAnalysis block;
  block.Planet = planet;
  block.TurnNumber = context.TurnNumber;
  block.Temperature = record::Temperature(planet);
  block.Limits = ComputeStructureLimits(planet);
  block.Colonists = ComputeColonistValues(planet, context);
  // The native values may add absorbed natives to block.Colonists, so they come after the colonist
  // values and before the growth minimums.
  if (planet.NativeClans != 0)
    block.Natives = ComputeNativeValues(planet, context, block.Colonists);
  ComputeGrowthMinimums(planet, context, block.Colonists);
  block.StarbaseCandidate = StarbaseTest(planet);
  block.StarbaseFunds = StarbaseFunds(planet);
  block.FighterFigure = FighterFigure(planet.Defenses);
  // Needs the native values first, for the supplies that Bovinoids deliver.
  block.Supplies = ComputeSupplies(planet, block.Natives.BovinoidSupplyClans);
  if (planet.NativeClans != 0) AnalyseNativeRows(block, context);
  block.Mining = ComputeMining(planet, context.Settings, context.TurnNumber);
  // Takes the mining table just computed, so these two lines cannot be swapped.
  block.Starbase = ComputeStarbaseTurn(planet, block.Mining, context.TurnNumber);
  // Reads StarbaseCandidate, so it has to run after StarbaseTest has set it.
  ChooseRows(block, context.PlayerRace);
  return block;
}

std::optional<CandidateListing> AnalyseCandidate(const PlanetRecord& planet) {
  // A planet that fails the test gets no listing at all, rather than one with empty figures.
  if (!StarbaseTest(planet)) return std::nullopt;
  CandidateListing listing;
  listing.Temperature = record::Temperature(planet);
  listing.StarbaseFunds = StarbaseFunds(planet);
  listing.HasNatives = planet.NativeRace != 0;
  listing.NativeRace = planet.NativeRace;
  listing.NativeGovernment = planet.NativeGovernment;
  listing.TaxSharePercent =
      rules::TaxSharePercent(rules::LookupGovernment(planet.NativeGovernment).TaxFactor);
  return listing;
}

}  // namespace keldran::analysis
