#include "writers/rows/proposals.h"

#include "analysis/figure_columns.h"
#include "analysis/forecast.h"
#include "analysis/planet_row.h"
#include "writers/rows/start_threads.h"

namespace keldran::writers::rows {
namespace {

using analysis::FigureColumn;

std::optional<int64_t> Filled(const analysis::Cell& cell) {
  if (cell.Kind != analysis::CellKind::Integer) return std::nullopt;
  return cell.Integer;
}

HorizonFigures AtHorizon(const std::vector<analysis::PlanetAnalysis>& forecast) {
  const analysis::PlanetRow row = analysis::MakePlanetRow(forecast.back());
  HorizonFigures figures;
  figures.Turn = static_cast<int16_t>(row[FigureColumn("turno")].Integer);
  figures.Megacredits = row[FigureColumn("mc")].Integer;
  figures.Supplies = row[FigureColumn("supplies")].Integer;
  figures.Minerals += row[FigureColumn("neutronium_superficie")].Integer +
                      row[FigureColumn("duranium_superficie")].Integer +
                      row[FigureColumn("tritanium_superficie")].Integer +
                      row[FigureColumn("molybdenum_superficie")].Integer;
  figures.ColonistHappiness = Filled(row[FigureColumn("colonos_felicidad")]);
  figures.NativeHappiness = Filled(row[FigureColumn("nativos_felicidad")]);
  return figures;
}

}  // namespace

PlanetProposal ProposeFor(const RowContext& context, const record::PlanetRecord& planet) {
  const analysis::AnalysisContext now = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  PlanetProposal proposal;
  proposal.Proposal = analysis::ProposePlan(planet, now, turns);
  proposal.MegacreditsNow = planet.Megacredits;
  proposal.Plain = AtHorizon(analysis::ForecastPlanet(planet, now, turns));
  if (!proposal.Proposal.Plannable) return proposal;
  const analysis::Orders& orders = proposal.Proposal.Orders;
  proposal.Now = analysis::ApplyTurnOrders(planet, orders, context.Settings,
                                           analysis::FirstPlanTurn(planet, now.TurnNumber));
  const std::vector<analysis::PlanetAnalysis> planned =
      analysis::ForecastPlanet(planet, now, turns, orders);
  const analysis::PlanetRow first = analysis::MakePlanetRow(planned.front());
  proposal.ColonistTaxNow = Filled(first[FigureColumn("colonos_impuesto")]);
  proposal.NativeTaxNow = Filled(first[FigureColumn("nativos_impuesto")]);
  proposal.Planned = AtHorizon(planned);
  return proposal;
}

ProposalRun::ProposalRun(const RowContext& context)
    : context_(context),
      planets_(OwnRowPlanets(context.Routes, context.Game, context.PlayerRace)),
      proposals_(planets_.size()),
      ready_(planets_.size(), false) {
  // Without workers (one thread, or none the system gives) Get searches.
  if (context.Threads > 1) StartThreads(workers_, context.Threads, [this] { Search(); });
}

ProposalRun::~ProposalRun() {
  stop_ = true;  // a run that ends early does not wait for the rest
  workers_.clear();
}

// Planets taken one at a time, each proposal in its own place: the order in
// which the threads take them changes nothing.
void ProposalRun::Search() {
  for (;;) {
    if (stop_) return;
    const std::size_t i = next_++;
    if (i >= planets_.size()) return;
    proposals_[i] = ProposeFor(context_, *planets_[i].Planet);
    std::lock_guard lock(mutex_);
    ready_[i] = true;
    made_.notify_all();
  }
}

// With one thread the caller searches, up to the planet it asks for.
const PlanetProposal& ProposalRun::Get(std::size_t planet) {
  if (workers_.empty()) {
    while (next_ <= planet) {
      const std::size_t i = next_++;
      proposals_[i] = ProposeFor(context_, *planets_[i].Planet);
    }
    return proposals_[planet];
  }
  std::unique_lock lock(mutex_);
  made_.wait(lock, [&] { return ready_[planet]; });
  return proposals_[planet];
}

const std::vector<PlanetProposal>& ProposalRun::Wait() {
  for (std::size_t i = 0; i < planets_.size(); ++i) Get(i);
  return proposals_;
}

}  // namespace keldran::writers::rows
