// The proposed plan of each of the player's planets, searched on the run's
// threads while the first outputs are written. The run keeps each planet's
// orders and the few figures its words need, not its rows: the «Plan» rows
// are computed again when they are written.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "analysis/orders.h"
#include "analysis/searches/proposal.h"
#include "writers/rows/planets.h"
#include "writers/rows/row_walk.h"

namespace keldran::writers::rows {

// The figures of a planet's row at the horizon that a plan's gain names;
// a happiness only where the row has that race.
struct HorizonFigures {
  int16_t Turn = 0;
  int64_t Megacredits = 0;
  int64_t Supplies = 0;
  int64_t Minerals = 0;  // the four on the surface, in kt
  std::optional<int64_t> ColonistHappiness;
  std::optional<int64_t> NativeHappiness;
};

struct PlanetProposal {
  analysis::Proposal Proposal;
  analysis::OrdersOutcome Now;  // what its orders do at the current turn
  // The taxes of the planned row at the current turn, where it has that race.
  std::optional<int64_t> ColonistTaxNow;
  std::optional<int64_t> NativeTaxNow;
  int32_t MegacreditsNow = 0;  // before any order
  HorizonFigures Planned;      // under the proposal
  HorizonFigures Plain;        // without orders
};

// The planet's proposal and its figures: pure, on any thread.
PlanetProposal ProposeFor(const RowContext& context, const record::PlanetRecord& planet);

class ProposalRun {
 public:
  // Starts the search over the player's planets (OwnRowPlanets) on the
  // context's threads; with one thread, Wait searches.
  explicit ProposalRun(const RowContext& context);
  ~ProposalRun();
  ProposalRun(const ProposalRun&) = delete;
  ProposalRun& operator=(const ProposalRun&) = delete;

  const std::vector<RowPlanet>& Planets() const { return planets_; }
  // The proposal of the planet at that place in Planets(), once it is made;
  // any thread may ask.
  const PlanetProposal& Get(std::size_t planet);
  // Each planet's proposal, by its place in Planets(), once all are made.
  const std::vector<PlanetProposal>& Wait();

 private:
  void Search();

  const RowContext& context_;
  std::vector<RowPlanet> planets_;
  std::vector<PlanetProposal> proposals_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::condition_variable made_;
  std::vector<bool> ready_;  // by planet, under mutex_
  std::vector<std::jthread> workers_;
};

}  // namespace keldran::writers::rows
