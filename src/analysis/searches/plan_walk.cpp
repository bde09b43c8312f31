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

PlanOutcome Broken(int rowsWalked) { return {false, 0, 0, {}, rowsWalked}; }

}  // namespace

int64_t PlanValue(const PlanetRecord& planet, const rules::Settings& settings) {
  const int64_t minerals = int64_t{planet.SurfaceNeutronium} + planet.SurfaceDuranium +
                           planet.SurfaceTritanium + planet.SurfaceMolybdenum;
  return int64_t{planet.Megacredits} + planet.Supplies + settings.ValorMin * minerals;
}

void HeldBuilds::Note(const OrdersOutcome& outcome) {
  built_[0] += outcome.FactoriesBuilt;
  built_[1] += outcome.MinesBuilt;
  built_[2] += outcome.DefensesBuilt;
  for (std::size_t limit = 0; limit < kPlanLimits; ++limit)
    for (std::size_t structure = 0; structure < kStructures && !held_[limit].Held; ++structure)
      if (outcome.HeldBack[structure][limit])
        held_[limit] = {true, static_cast<Structure>(structure), 0};
}

std::array<HeldBuild, kPlanLimits> HeldBuilds::HeldBy() const {
  std::array<HeldBuild, kPlanLimits> held = held_;
  for (HeldBuild& build : held)
    if (build.Held) build.Built = built_[static_cast<std::size_t>(build.Of)];
  return held;
}

PlanWalk::PlanWalk(const PlanetRecord& planet, const AnalysisContext& context)
    : context_(&context),
      first_(FirstPlanTurn(planet, context.TurnNumber)),
      reserveHeld_(planet.Megacredits >= context.Settings.Reserva),
      before_(planet),
      last_(planet) {}

bool PlanWalk::Step(const Orders& orders) {
  const rules::Settings& settings = context_->Settings;
  const AnalysisContext at{settings, context_->PlayerRace,
                           static_cast<int16_t>(context_->TurnNumber + rows_)};
  const OrdersOutcome applied =
      ApplyTurnOrders(before_, orders, settings, first_.At(at.TurnNumber));
  held_.Note(applied);
  const PlanetAnalysis block = AnalyseBlock(applied.Planet, at);
  const bool keeps = RowKeepsLimits(before_, block, settings, reserveHeld_);
  keepsLimits_ = keepsLimits_ && keeps;
  last_ = block.Planet;
  before_ = NextTurnState(block);
  ++rows_;
  return keeps;
}

PlanOutcome PlanWalk::Outcome(int rowsWalked) const {
  return {keepsLimits_, PlanValue(last_, context_->Settings), last_.ColonistClans, held_.HeldBy(),
          rowsWalked};
}

PlanOutcome WalkPlan(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                     const Orders& orders, WalkEnd end) {
  PlanWalk walk(planet, context);
  while (walk.Rows() <= turns)
    if (!walk.Step(orders) && end == WalkEnd::AtFirstBreak) return Broken(walk.Rows());
  return walk.Outcome(walk.Rows());
}

GrowthPlans::GrowthPlans(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                         const Orders& others)
    : context_(context), turns_(turns), growing_(others), before_{PlanWalk(planet, context)} {
  // A growth turn past the horizon: tax 0 on every row.
  growing_.ColonistGrowUntil = static_cast<int16_t>(context.TurnNumber + turns + 1);
}

PlanOutcome GrowthPlans::Walk(int16_t until) {
  const auto start = static_cast<std::size_t>(until - context_.TurnNumber);
  int rowsWalked = 0;
  while (before_.size() <= start && before_.back().KeepsLimits()) {
    PlanWalk next = before_.back();
    next.Step(growing_);
    ++rowsWalked;
    before_.push_back(next);
  }
  // A row that breaks a limit while growing breaks every plan that grows past it.
  if (before_.size() <= start || !before_[start].KeepsLimits()) return Broken(rowsWalked);
  PlanWalk walk = before_[start];
  Orders orders = growing_;
  orders.ColonistGrowUntil = until;
  while (walk.Rows() <= turns_) {
    ++rowsWalked;
    if (!walk.Step(orders)) return Broken(rowsWalked);
  }
  return walk.Outcome(rowsWalked);
}

}  // namespace keldran::analysis
