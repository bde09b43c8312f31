// The rows of every output but the text report, in the spreadsheet's order:
// one walk that the outputs share, so that the forecast is computed once
// however many of them the run writes. The rows of each planet are computed
// on the run's worker threads and handed to the visitor in order, on the
// calling thread.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/orders.h"
#include "analysis/planet_analysis.h"
#include "analysis/planet_row.h"
#include "gamedata/game_data.h"
#include "gamedata/routes.h"
#include "rules/settings.h"
#include "writers/rows/planet_texts.h"
#include "writers/rows/planets.h"

namespace keldran::writers::rows {

// An earlier turn that the turn memory kept: its planet records.
struct EarlierTurn {
  int16_t TurnNumber = 0;
  std::span<const record::PlanetRecord> Planets;
};

struct RowContext {
  const gamedata::GameData& Game;
  const gamedata::RouteTable& Routes;
  const rules::Settings& Settings;
  int16_t PlayerRace;
  std::span<const EarlierTurn> Earlier = {};              // oldest first
  std::span<const int32_t> LeftOut = {};                  // earlier turns that could not be read
  std::span<const rules::SettingText> SettingTexts = {};  // each numeric key's line in effect
  int Threads = 1;  // that compute the rows (and the proposals); 1: the calling thread alone
};

// One row as the walk hands it over.
struct RowView {
  const RowPlanet& Planet;
  const Utf8Texts& Texts;  // the planet's texts, converted once
  int Turn;  // turns from the current one: below 0 an earlier turn's, then 0, then 1, 2, ... ahead
  const analysis::PlanetRow& Row;
};

using RowVisitor = std::function<void(const RowView&)>;

// A walk over rows, handing each to the visitor given.
using RowWalk = std::function<void(const RowVisitor&)>;

// A writer's rows as text, formatted on the worker threads: Format appends
// a row's text (it must keep no state), Write takes each planet's text in
// order, on the calling thread.
struct RowText {
  std::function<void(const RowView&, std::string&)> Format;
  std::function<void(std::string_view)> Write;
};

// The run's settings and player at the turn given.
analysis::AnalysisContext AnalysisAt(const RowContext& context, int16_t turn);

// Every planet that gets a full block, once (see RowPlanets); each of the
// player's with first its rows of the earlier turns at which it was the
// player's, then the current one, then the forecast of "TURNOSANALISIS".
// visit may be empty, and text null, when no writer asks for it.
void ForEachRow(const RowContext& context, const RowVisitor& visit, const RowText* text = nullptr);

// The orders of an own planet's plan, by its place in the list of own
// planets walked; nothing: the planet has no plan. Called on the walk's
// threads.
using PlanOf = std::function<const analysis::Orders*(std::size_t ownIndex)>;

// Of the player's planets (OwnRowPlanets, in the order of ForEachRow), those
// that have a plan, each with its planned rows from the current turn
// (Turn 0) to the horizon; no earlier turns, and no planets of others.
void ForEachPlannedRow(const RowContext& context, const std::vector<RowPlanet>& own,
                       const PlanOf& plan, const RowVisitor& visit);

}  // namespace keldran::writers::rows
