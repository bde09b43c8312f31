#include "writers/web/page_builder.h"

#include <algorithm>

#include "analysis/colonist_values.h"
#include "analysis/forecast.h"
#include "planner/plannable.h"
#include "rules/shown_figure.h"
#include "rules/text_trim.h"
#include "writers/web/proposal_data.h"

namespace keldran::writers::web {

WebPageModelBuilder::WebPageModelBuilder(const rows::RowContext& context, char gameId)
    : context_(context) {
  model_.RaceName = rules::TrimBlanks(context.Game.RaceFullName(context.PlayerRace));
  model_.GameName = rules::TrimBlanks(context.Game.GameName);
  model_.GameId = gameId;
  model_.TurnNumber = context.Game.TurnNumber;
  model_.NueColClans = rules::ShownWhole(analysis::MinimumsLabelClans(context.Settings.NueCol));
  model_.MaxMin = context.Settings.MaxMin;
  model_.KeptTurns = context.Settings.HIS;
  model_.ForecastTurns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  // Needs ForecastTurns, set just above; the own planets' rows and the empire's totals both get
  // this step. A horizon of 33 turns leaves 23 after the first ten; 23 / 4 rounded up is 6, and
  // rounded up to a multiple of 5 that makes a step of 10.
  model_.LaterStep = LaterStep(static_cast<std::size_t>(model_.ForecastTurns));
  model_.PlayerRace = context.PlayerRace;
  model_.PlannerSettings = planner::ToSettingsWords(context.Settings);
}

void WebPageModelBuilder::Add(const rows::RowView& row) {
  if (row.Turn < 0) {  // an own planet's earlier turns come before its current row
    past_.push_back(row.Row);
    return;
  }
  // Turn 0 opens the planet's block. An own planet's forecast rows must follow it, since
  // AddForecast below goes through current_, which StartPlanet fills.
  if (row.Turn == 0) StartPlanet(row);
  // Planets of others give their current row alone: their other turns are dropped here and stay
  // out of the empire's totals.
  if (!row.Planet.Own) return;
  if (row.Turn > 0) current_->AddForecast(row.Row);
  AddToEmpire(row);
}

void WebPageModelBuilder::StartPlanet(const rows::RowView& row) {
  EndPlanet();
  if (!row.Planet.Own) {
    model_.Others.emplace_back(row.Row, row.Texts);
    return;
  }
  own_.emplace(row.Planet.Planet, model_.Own.size());
  current_.emplace(row.Row, row.Texts, model_.LaterStep, past_);
  currentRecord_ = row.Planet.Planet;
  past_.clear();
}

void WebPageModelBuilder::AddToEmpire(const rows::RowView& row) {
  const auto turn = static_cast<std::size_t>(row.Turn);
  const int64_t turnNumber = row.Row[analysis::FigureColumn("turno")].Integer;
  if (empire_.size() <= turn) empire_.push_back({turnNumber});
  empire_[turn].Colonists += row.Row[analysis::FigureColumn("colonos")].Integer;
  empire_[turn].Megacredits += row.Row[analysis::FigureColumn("mc")].Integer;
  if (!planner::CanPlan(*currentRecord_)) AddUnplanned(row, turn, turnNumber);
}

void WebPageModelBuilder::AddUnplanned(const rows::RowView& row, std::size_t turn,
                                       int64_t turnNumber) {
  UnplannedPlanets& unplanned = model_.Unplanned;
  if (unplanned.Sums.size() <= turn) {
    unplanned.Turns.push_back(turnNumber);
    unplanned.Sums.emplace_back();
  }
  for (std::size_t i = 0; i < kEmpirePlanColumns.size(); ++i)
    unplanned.Sums[turn][i] += row.Row[kEmpirePlanColumns[i]].Integer;
}

void WebPageModelBuilder::EndPlanet() {
  // Does nothing when no own planet is open, as before the first one or after a planet of others.
  if (!current_) return;
  model_.Own.push_back(current_->Finish());
  // The record is encoded only now, so the planet behind currentRecord_ must live until its block
  // is closed.
  model_.Own.back().Record = record::EncodePlanetRecord(*currentRecord_);
  current_.reset();
}

// Each route with its own planets, each once, in the order of their first
// block under it.
void WebPageModelBuilder::AddRoutes() {
  std::vector<WebRoute>& routes = model_.Routes;
  gamedata::RunRoutePass(
      context_.Routes, context_.Game,
      [&routes](std::string_view name) {
        routes.push_back({std::string(name), {}});
      },
      [&routes, this](const record::PlanetRecord& planet) {
        auto found = own_.find(&planet);
        // A planet without an own block has no index to list and is passed over.
        if (found == own_.end()) return;
        std::vector<std::size_t>& listed = routes.back().Planets;
        // A planet can come up several times under one route but is listed once there; under
        // another route it is listed again.
        if (std::find(listed.begin(), listed.end(), found->second) == listed.end())
          listed.push_back(found->second);
      });
}

WebPageModel WebPageModelBuilder::Finish(const std::vector<rows::ListedWarning>& warnings,
                                         const std::vector<rows::PlanetProposal>& proposals) {
  EndPlanet();
  for (std::size_t i = 0; i < proposals.size() && i < model_.Own.size(); ++i)
    model_.Own[i].Proposal = WebProposalOf(proposals[i]);
  model_.Warnings = warnings;
  for (const rows::ListedWarning& listed : warnings) {
    if (listed.OwnPlanet && *listed.OwnPlanet < model_.Own.size())
      model_.Own[*listed.OwnPlanet].Warnings.push_back(listed.Warning);
  }
  AddRoutes();
  ShownTurnList<EmpireTurn> empire(model_.LaterStep);
  for (std::size_t turn = 0; turn < empire_.size(); ++turn) empire.Add(turn, false, empire_[turn]);
  model_.Empire = empire.Take();
  model_.Memory = rows::ViewTurnMemory(context_);
  return std::move(model_);
}

}  // namespace keldran::writers::web
