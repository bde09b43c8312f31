#include "analysis/searches/plan_walk.h"

#include <algorithm>
#include <utility>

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

PlanRows::PlanRows(const PlanetRecord& planet, const rules::Settings& settings)
    : settings_(&settings),
      reserveHeld_(planet.Megacredits >= settings.Reserva),
      before_(planet),
      last_(planet) {}

bool PlanRows::Judge(const PlanetAnalysis& block, const OrdersOutcome& applied) {
  held_.Note(applied);
  const bool keeps = RowKeepsLimits(before_, block, *settings_, reserveHeld_);
  keepsLimits_ = keepsLimits_ && keeps;
  last_ = block.Planet;
  before_ = NextTurnState(block);
  ++rows_;
  return keeps;
}

PlanOutcome PlanRows::Outcome(int rowsWalked) const {
  return {keepsLimits_, PlanValue(last_, *settings_), last_.ColonistClans, held_.HeldBy(),
          rowsWalked};
}

PlanOutcome WalkPlan(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                     const Orders& orders, WalkEnd end) {
  PlanRows rows(planet, context.Settings);
  WalkForecast(planet, context, turns, orders,
               [&rows, end](const PlanetAnalysis& block, const OrdersOutcome& applied) {
                 return rows.Judge(block, applied) || end == WalkEnd::AtHorizon;
               });
  return rows.Outcome(rows.Rows());
}

GrowthPlans::GrowthPlans(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                         const Orders& others)
    : context_(context),
      turns_(turns),
      others_(others),
      before_{PlanRows(planet, context.Settings)} {
  // Growing until the horizon: tax 0 on every row before it, the rows
  // before any growth turn, as far as they keep the limits.
  if (turns < 1) return;
  Orders growing = others;
  growing.ColonistGrowUntil = static_cast<int16_t>(context.TurnNumber + turns);
  WalkForecast(planet, context, turns - 1, growing,
               [this](const PlanetAnalysis& block, const OrdersOutcome& applied) {
                 PlanRows next = before_.back();
                 const bool keeps = next.Judge(block, applied);
                 before_.push_back(next);
                 return keeps;
               });
  unreported_ = static_cast<int>(before_.size()) - 1;
}

PlanOutcome GrowthPlans::Walk(int16_t until) {
  const auto start = static_cast<std::size_t>(until - context_.TurnNumber);
  const int rowsBefore = std::exchange(unreported_, 0);
  // A row that breaks a limit while growing breaks every plan that grows past it.
  if (start >= before_.size() || !before_[start].KeepsLimits())
    return {false, 0, 0, {}, rowsBefore};
  PlanRows rows = before_[start];
  Orders orders = others_;
  orders.ColonistGrowUntil = until;
  WalkForecast(rows.Next(), ForecastContext(context_, static_cast<int>(start)),
               turns_ - static_cast<int>(start), orders,
               [&rows](const PlanetAnalysis& block, const OrdersOutcome& applied) {
                 return rows.Judge(block, applied);
               });
  return rows.Outcome(rowsBefore + rows.Rows() - static_cast<int>(start));
}

}  // namespace keldran::analysis
