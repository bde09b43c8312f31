// What the turn memory tells the player: the planets won and lost since the
// newest earlier turn read, the empire's totals then and now, and how far
// the forecast made then was from what the game files hold now.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

struct ForecastMiss {
  NamedPlanet Planet;
  std::vector<analysis::FieldDifference> Fields;
};

struct TurnMemoryView {
  std::vector<std::string> LeftOut;    // the planet copies of the turns not read, "PDATA3.00045"
  std::optional<int16_t> EarlierTurn;  // P, the newest earlier turn read; none without one
  std::vector<NamedPlanet> Gained;     // own now, not at P
  std::vector<NamedPlanet> Lost;       // own at P, not now
  TurnTotals AtEarlier, Now;
  bool GapTooLong = false;           // the forecast is not checked over more than 100 turns
  std::vector<ForecastMiss> Misses;  // planets own at both with a field that differs
  std::size_t Matched = 0;           // planets own at both whose every field matched
};

TurnMemoryView ViewTurnMemory(const RowContext& context);

}  // namespace keldran::writers::rows
