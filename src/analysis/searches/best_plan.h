// The proposal search's plans: the races a planet has, the orders a plan
// gives for each dimension the search moves along, and the best plan met.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/orders.h"
#include "analysis/searches/plan_walk.h"
#include "analysis/searches/proposal.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// Which races the planet has at the first turn: orders for a race it
// lacks are left out.
struct Races {
  bool Colonists = false;
  bool Natives = false;
};

// Each race's floor tax, where the planet has that race; nothing else.
Orders FloorTaxes(const Races& races);

// The plan with the colonists' tax order replaced: a rate, or their floor
// after growing first until a turn (0: the floor alone).
Orders WithColonistRate(Orders orders, int16_t rate);
Orders WithGrowthUntil(Orders orders, int16_t turn);
// The plan with the natives' tax order replaced by a rate.
Orders WithNativeRate(Orders orders, int16_t rate);

// The builds a proposal may give: none, or factories, mines or both built
// out within the limits, each with or without supplies sold to build.
inline constexpr int kBuildChoices = 7;
Orders WithBuilds(Orders orders, int choice);

// The orders a plan gives: of equal values, fewer win.
int OrderCount(const Orders& orders);

// The best plan met so far: the highest value among those that keep the
// limits, the fewest orders of equal values, the first met of equal both.
class BestPlan {
 public:
  BestPlan(const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
           SearchEffort& effort)
      : planet_(planet), context_(context), turns_(turns), effort_(effort) {}

  // Whether the plan is the best one now. A plan that builds must not lose
  // clans to its builds: it ends with no fewer than its taxes alone.
  bool Try(const Orders& orders);
  bool Consider(const Orders& orders, const PlanOutcome& outcome);
  // Whether the plan was met already: the walks are pure and the best only
  // gets better, so meeting it again could not make it the best.
  bool Tried(const Orders& orders) const;

  bool Found() const { return found_; }
  const PlanOutcome& Outcome() const { return best_; }
  const Orders& BestOrders() const { return orders_; }

 private:
  const record::PlanetRecord& planet_;
  const AnalysisContext& context_;
  int turns_;
  SearchEffort& effort_;
  // Whether a plan that would win ends with fewer clans than its taxes
  // alone.
  bool BuildsCostClans(const Orders& orders, const PlanOutcome& outcome);
  bool Wins(const Orders& orders, const PlanOutcome& outcome) const;

  bool found_ = false;
  int count_ = 0;
  PlanOutcome best_;
  Orders orders_;
  std::vector<Orders> tried_;  // a few hundred at most
};

}  // namespace keldran::analysis
