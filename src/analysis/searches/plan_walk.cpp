#include "analysis/searches/plan_walk.h"

#include <algorithm>

#include "analysis/forecast.h"
#include "analysis/planet_analysis.h"
#include "analysis/searches/floor_taxes.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

bool KeepsHappiness(int16_t next, int16_t now, int16_t atTaxZero, int32_t floor) {
  return next >= std::min({floor, int32_t{now}, int32_t{atTaxZero}});
}

// before: the turn's record before its orders; block: the row after them.
bool RowKeepsLimits(const PlanetRecord& before, const PlanetAnalysis& block,
                    const rules::Settings& settings, bool reserveHeld) {
  const PlanetRecord& row = block.Planet;
  if (!KeepsHappiness(block.Colonists.ColonistHappinessNext, row.ColonistHappiness,
                      ColonistHappinessNextAt(before, 0), settings.FelCol))
    return false;
  if (row.NativeClans != 0 &&
      !KeepsHappiness(block.Natives.NativeHappinessNext, row.NativeHappiness,
                      NativeHappinessNextAt(before, 0), settings.FelNat))
    return false;
  return !reserveHeld || row.Megacredits >= settings.Reserva;
}

// The first build each limit held back, and the units built in all.
class HeldBuilds {
 public:
  void Note(const OrdersOutcome& outcome) {
    built_[0] += outcome.FactoriesBuilt;
    built_[1] += outcome.MinesBuilt;
    built_[2] += outcome.DefensesBuilt;
    for (std::size_t limit = 0; limit < kPlanLimits; ++limit)
      for (std::size_t structure = 0; structure < kStructures && !held_[limit].Held; ++structure)
        if (outcome.HeldBack[structure][limit])
          held_[limit] = {true, static_cast<Structure>(structure), 0};
  }
  std::array<HeldBuild, kPlanLimits> HeldBy() const {
    std::array<HeldBuild, kPlanLimits> held = held_;
    for (HeldBuild& build : held)
      if (build.Held) build.Built = built_[static_cast<std::size_t>(build.Of)];
    return held;
  }

 private:
  std::array<HeldBuild, kPlanLimits> held_{};
  std::array<int32_t, kStructures> built_{};
};

}  // namespace

int64_t PlanValue(const PlanetRecord& planet, const rules::Settings& settings) {
  const int64_t minerals = int64_t{planet.SurfaceNeutronium} + planet.SurfaceDuranium +
                           planet.SurfaceTritanium + planet.SurfaceMolybdenum;
  return int64_t{planet.Megacredits} + planet.Supplies + settings.ValorMin * minerals;
}

PlanOutcome WalkPlan(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                     const Orders& orders, WalkEnd end) {
  const rules::Settings& settings = context.Settings;
  const PlanTurn first = FirstPlanTurn(planet, context.TurnNumber);
  const bool reserveHeld = planet.Megacredits >= settings.Reserva;
  HeldBuilds held;
  PlanOutcome outcome;
  PlanetRecord record = planet;
  for (int turn = 0; turn <= turns; ++turn) {
    const AnalysisContext at{settings, context.PlayerRace,
                             static_cast<int16_t>(context.TurnNumber + turn)};
    const OrdersOutcome applied =
        ApplyTurnOrders(record, orders, settings, first.At(at.TurnNumber));
    held.Note(applied);
    const PlanetAnalysis block = AnalyseBlock(applied.Planet, at);
    if (outcome.KeepsLimits && !RowKeepsLimits(record, block, settings, reserveHeld)) {
      outcome.KeepsLimits = false;
      if (end == WalkEnd::AtFirstBreak) return {false, 0, 0, {}, turn + 1};
    }
    if (turn == turns) {
      outcome.Value = PlanValue(block.Planet, settings);
      outcome.ColonistClans = block.Planet.ColonistClans;
    }
    record = NextTurnState(block);
  }
  outcome.HeldBy = held.HeldBy();
  outcome.RowsWalked = turns + 1;
  return outcome;
}

}  // namespace keldran::analysis
