// Warnings and advice of an own planet: what needs the player's attention
// this turn, read from the planet's rows (its current one and its
// forecast), each kind with the figures its sentence names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/planet_row.h"

namespace keldran::analysis {

// In the order the page lists them within a group.
enum class WarningKind : uint8_t {
  ColonistsLost = 1,       // pierde-colonos
  AmorphousEat,            // amorfos
  NativesStopPaying,       // nativos-sin-pagar
  ColonistsStopGrowing,    // colonos-sin-crecer
  ColonistHappinessFalls,  // felicidad-colonos (within the forecast)
  NativeHappinessFalls,    // felicidad-nativos (within the forecast)
  ColonistTax,             // impuesto-colonos
  NativeTax,               // impuesto-nativos
  Structures,              // estructuras
  Depletion,               // agotamiento (one per mineral)
  Starbase,                // starbase
};
inline constexpr std::size_t kWarningKindCount = 11;

enum class WarningGroup : uint8_t { Urgent, Gain, Notice };

// "pierde-colonos", "amorfos", ...: the key the outputs mark a warning with.
std::string_view WarningKey(WarningKind kind);
WarningGroup GroupOf(WarningKind kind);

struct Warning {
  WarningKind Kind = WarningKind::ColonistsLost;
  int16_t PlanetId = 0;
  // The figures the sentence names, in its order:
  //   ColonistsLost          N lost, C clans, M the limit
  //   AmorphousEat           N eaten
  //   NativesStopPaying      F happiness next turn
  //   ColonistsStopGrowing   F happiness next turn
  //   ColonistHappinessFalls t the turn
  //   NativeHappinessFalls   t the turn
  //   ColonistTax            R rate, Y income at it, Z income now
  //   NativeTax              R rate, Y income at it, Z income now, F happiness next turn
  //   Structures             count, limit of each structure over its limit (see
  //                          Detail), mines first, then factories, then defences
  //   Depletion              t the turn
  std::array<int64_t, 6> Figures{};
  // ColonistTax: 1 when the colonists still grow (the sentence adds that
  // more tax means less growth). Structures: bit 0 mines, bit 1 factories,
  // bit 2 defences over their limits. Depletion: the mineral, 0 neutronium
  // to 3 molybdenum, in the report's order.
  uint8_t Detail = 0;
};

// Fed a planet's current row, then its forecast rows in turn order. A
// comparison with an empty cell never holds.
class PlanetWarningScan {
 public:
  explicit PlanetWarningScan(const PlanetRow& current);
  void AddForecast(const PlanetRow& row);
  // The planet's warnings, in kind order (depletion in the minerals' order).
  std::vector<Warning> Finish() const;

 private:
  PlanetRow current_;
  int64_t colonistHappinessTurn_ = 0;  // first forecast turn below 70; 0 none yet
  int64_t nativeHappinessTurn_ = 0;    // first forecast turn with natives below 30
};

// The page's order: by group, by kind within it (the kinds are numbered
// group by group), then as given (the spreadsheet's planet order), for a
// stable sort.
inline bool ListedBefore(const Warning& a, const Warning& b) { return a.Kind < b.Kind; }

}  // namespace keldran::analysis
