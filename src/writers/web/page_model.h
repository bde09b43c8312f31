// What the web page shows, gathered before a byte of it is written: the
// typed rows of every reported planet (so that every figure of the page is
// the spreadsheet's), only the turns the page shows, the warnings, the
// routes and the heading's texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/figure_columns.h"
#include "analysis/planet_row.h"
#include "analysis/warnings.h"
#include "planner/order_words.h"
#include "planner/settings_words.h"
#include "record/planet_record.h"
#include "writers/rows/planet_texts.h"
#include "writers/rows/turn_memory.h"
#include "writers/rows/warning_list.h"

namespace keldran::writers::web {

// The columns of a planet's chart and forecast table, the only ones kept of
// its forecast turns (whole rows of a hundred turns of 500 planets would not
// be small).
inline constexpr std::array<std::size_t, 13> kTurnColumns = {
    analysis::FigureColumn("turno"),
    analysis::FigureColumn("colonos"),
    analysis::FigureColumn("nativos"),
    analysis::FigureColumn("mc"),
    analysis::FigureColumn("supplies"),
    analysis::FigureColumn("colonos_felicidad"),
    analysis::FigureColumn("nativos_felicidad"),
    analysis::FigureColumn("neutronium_superficie"),
    analysis::FigureColumn("duranium_superficie"),
    analysis::FigureColumn("tritanium_superficie"),
    analysis::FigureColumn("molybdenum_superficie"),
    analysis::FigureColumn("starbase_posible"),
    analysis::FigureColumn("starbase_faltan_mc")};

// The position of a figure column among kTurnColumns; one not kept does not
// compile.
consteval std::size_t TurnColumn(std::string_view name) {
  for (std::size_t i = 0; i < kTurnColumns.size(); ++i)
    if (kTurnColumns[i] == analysis::FigureColumn(name)) return i;
  throw "not a turn column";
}

using TurnCells = std::array<analysis::Cell, kTurnColumns.size()>;

// An own planet's proposed plan as the page's «proponer» takes it: its
// orders as the planner's words and the limits that held its builds back;
// the page says its sentence from the plan's rows.
struct WebProposal {
  planner::OrderWordArray Words{};           // in the order words' table order
  std::vector<std::array<int32_t, 3>> Held;  // [limit, structure, built] where one held
};

struct WebPlanet {
  WebPlanet() = default;
  WebPlanet(const analysis::PlanetRow& now, const rows::Utf8Texts& texts)
      : Now(now), Texts(texts) {}

  analysis::PlanetRow Now;  // the current turn
  rows::Utf8Texts Texts;
  // Own planets: the earlier turns the turn memory kept (the first
  // PastTurns), then the turns the page shows from now on (see ShownTurnList).
  std::vector<TurnCells> Turns;
  std::size_t PastTurns = 0;
  // The first turn with a starbase's minerals and its money, an index into
  // Turns; none within the forecast.
  std::optional<std::size_t> ReadyTurn;
  bool EverCandidate = false;               // a starbase's minerals on some turn
  std::vector<analysis::Warning> Warnings;  // in kind order
  // An own planet's record of the current turn, which the page's planner
  // plans from.
  std::array<std::byte, record::kPlanetRecordSize> Record = {};
  // The run's proposal, where the run made one (/XLS, /WEB) and it plans.
  std::optional<WebProposal> Proposal;

  const analysis::Cell& Cell(std::size_t column) const { return Now[column]; }
  const std::string& Text(analysis::PlanetText text) const { return rows::TextOf(Texts, text); }
};

// The empire's totals of one turn, over every own planet.
struct EmpireTurn {
  int64_t Turn = 0;
  int64_t Colonists = 0;
  int64_t Megacredits = 0;
};

// The figures the empire's planner sums over the own planets, turn by turn.
inline constexpr std::array<std::size_t, 13> kEmpirePlanColumns = {
    analysis::FigureColumn("colonos"),
    analysis::FigureColumn("nativos"),
    analysis::FigureColumn("mc"),
    analysis::FigureColumn("supplies"),
    analysis::FigureColumn("colonos_mc"),
    analysis::FigureColumn("nativos_mc"),
    analysis::FigureColumn("minas"),
    analysis::FigureColumn("factorias"),
    analysis::FigureColumn("defensas"),
    analysis::FigureColumn("neutronium_superficie"),
    analysis::FigureColumn("duranium_superficie"),
    analysis::FigureColumn("tritanium_superficie"),
    analysis::FigureColumn("molybdenum_superficie")};

// The forecast of the own planets the page's planner cannot plan, summed
// turn by turn from now to the horizon: the empire's planner counts them as
// they are.
struct UnplannedPlanets {
  std::vector<int64_t> Turns;                                        // every turn, from now
  std::vector<std::array<int64_t, kEmpirePlanColumns.size()>> Sums;  // one per turn
};

struct WebRoute {
  std::string Name;                  // code page 850, as the routes file gives it
  std::vector<std::size_t> Planets;  // indices into WebPageModel::Own, each once
};

struct WebPageModel {
  std::string RaceName;  // the player's race, full name (code page 850)
  std::string GameName;  // the WinPlan game's name, or empty
  char GameId = '1';
  int16_t TurnNumber = 0;
  int64_t NueColClans = 0;  // the settings that some labels name, as the report shows them
  int16_t MaxMin = 0;
  int16_t KeptTurns = 0;  // HIS
  // What the page's planner plans with, besides each planet's record.
  int32_t PlayerRace = 0;
  int32_t ForecastTurns = 0;  // the horizon, in turns after the current one
  planner::SettingsWords PlannerSettings = {};
  std::size_t LaterStep = 5;       // between the shown turns after the first ten
  std::vector<WebPlanet> Others;   // the planets of others, in the report's order
  std::vector<WebPlanet> Own;      // each own planet once, by its first block
  std::vector<WebRoute> Routes;    // the routes' order, "No asignada" last
  std::vector<EmpireTurn> Empire;  // now and each forecast turn, the shown ones
  UnplannedPlanets Unplanned;
  // Every own planet's, in the page's order, with its sentence.
  std::vector<rows::ListedWarning> Warnings;
  rows::TurnMemoryView Memory;  // what changed since an earlier turn
};

}  // namespace keldran::writers::web
