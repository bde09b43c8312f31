// What the turn memory tells the player: the planets won and lost since the
// newest earlier turn read, the empire's totals then and now, and how far
// the forecast made then was from what the game files hold now.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/figure_columns.h"
#include "analysis/planet_row.h"
#include "analysis/turn_comparison.h"
#include "writers/rows/row_walk.h"

namespace keldran::writers::rows {

// The empire's totals at one turn, each own planet once.
struct TurnTotals {
  int64_t Planets = 0;
  int64_t Colonists = 0;  // clans
  int64_t Natives = 0;    // clans
  int64_t Megacredits = 0;
  int64_t Supplies = 0;
  int64_t Income = 0;  // the colonists' and the natives' taxes a turn
  int64_t Mines = 0;
  int64_t Factories = 0;
};
inline constexpr std::array<const char*, 8> kTotalLabels = {"Planetas propios",
                                                            "Colonos (clanes)",
                                                            "Nativos (clanes)",
                                                            "MCs",
                                                            "Supplies",
                                                            "MCs ganados por turno",
                                                            "Minas",
                                                            "Factor\xC3\xAD"
                                                            "as"};
inline std::array<int64_t, 8> TotalFigures(const TurnTotals& t) {
  return {t.Planets,  t.Colonists, t.Natives, t.Megacredits,
          t.Supplies, t.Income,    t.Mines,   t.Factories};
}

struct NamedPlanet {
  int16_t PlanetId = 0;
  std::string Name;  // UTF-8
};

// Who holds a planet the player lost: the owner's name in the current game
// files, «Ninguno» for owner 0, «desconocido» when they hold no record of it.
struct LostPlanet {
  NamedPlanet Planet;
  std::string HeldBy;  // UTF-8
};

// The figures compared planet by planet between P and now.
inline constexpr std::array<std::size_t, 8> kChangeColumns = {
    analysis::FigureColumn("colonos"),  analysis::FigureColumn("nativos"),
    analysis::FigureColumn("mc"),       analysis::FigureColumn("supplies"),
    analysis::FigureColumn("minas"),    analysis::FigureColumn("factorias"),
    analysis::FigureColumn("defensas"), analysis::FigureColumn("colonos_felicidad")};

// A planet own at both turns with a compared figure that differs: its
// cells of kChangeColumns at P and now, as the spreadsheet writes them.
struct PlanetChange {
  NamedPlanet Planet;
  std::array<analysis::Cell, kChangeColumns.size()> Before, Now;
};

struct ForecastMiss {
  NamedPlanet Planet;
  std::vector<analysis::FieldDifference> Fields;
};

struct TurnMemoryView {
  std::vector<std::string> LeftOut;    // the planet copies of the turns not read, "PDATA3.00045"
  std::optional<int16_t> EarlierTurn;  // P, the newest earlier turn read; none without one
  std::vector<NamedPlanet> Gained;     // own now, not at P
  std::vector<LostPlanet> Lost;        // own at P, not now
  // Planets own at both whose compared figures differ: the largest loss of
  // colonist clans first, then in the current table's order.
  std::vector<PlanetChange> Changes;
  TurnTotals AtEarlier, Now;
  bool GapTooLong = false;           // the forecast is not checked over more than 100 turns
  std::vector<ForecastMiss> Misses;  // planets own at both with a field that differs
  std::size_t Matched = 0;           // planets own at both whose every field matched
};

TurnMemoryView ViewTurnMemory(const RowContext& context);

}  // namespace keldran::writers::rows
