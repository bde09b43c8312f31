/*
 * Estimates the turn on which mining will have brought enough minerals to the surface for a
 * starbase. Each needed mineral is judged alone by TurnsForMineral, ComputeStarbaseTurn merges the
 * three answers into one state, and WriteStarbaseTurnLines prints that state behind a common
 * label. The estimate takes next turn's extraction from the mining table as constant, so the table
 * has to be computed beforehand.
 */
#include "report/starbase_turn.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "printer/line_printer.h"
#include "report/starbase_candidate.h"
#include "rules/cp850.h"
#include "rules/numeric.h"

namespace keldran::report {
namespace {
using printer::Adjacent;
using printer::EndOfLine;
using rules::operator""_cp850;

constexpr std::string_view kLabel = "Turno para Starbase, actual, nº turnos ........: "_cp850;
constexpr std::string_view kShort = "No hay mineral suficiente.";
constexpr std::string_view kUnavailable = "No disponible.";
constexpr std::string_view kTurnsFields = "### ### +##,###";

struct StarbaseMineral {
  Mineral Which;
  int32_t Cost;
};
constexpr std::array<StarbaseMineral, 3> kStarbaseMinerals = {{
    {Mineral::Duranium, kStarbaseDuranium},
    {Mineral::Tritanium, kStarbaseTritanium},
    {Mineral::Molybdenum, kStarbaseMolybdenum},
}};

// Whole turns until extraction a turn covers the shortfall (both above 0).
int16_t CeilingTurns(int64_t shortfall, int64_t extraction) {
  // Adding extraction - 1 rounds the quotient up: a shortfall of 250 at 100 a turn gives 349 / 100
  // = 3. The 64-bit operands keep the sum from overflowing.
  int64_t turns = (shortfall + extraction - 1) / extraction;
  return rules::Saturate<int16_t>(static_cast<rules::Extended>(turns));
}

}  // namespace

MineralTurns TurnsForMineral(int32_t cost, int32_t surface, int32_t ground, int32_t extraction) {
  using Kind = MineralTurns::Kind;
  // The order of the tests matters. A total below the cost can never be mined away, so it is
  // settled first; a covered cost needs no mining; and the extraction test keeps a zero divisor
  // out of CeilingTurns. With cost 402, surface 152, ground 500 and extraction 100, the last line
  // yields 3 turns.
  if (rules::Add32(surface, ground) < cost) return {Kind::Short, 0};
  if (surface >= cost) return {Kind::Turns, 0};
  if (extraction <= 0) return {Kind::NeverBroughtUp, 0};
  return {Kind::Turns, CeilingTurns(int64_t{cost} - surface, extraction)};
}

StarbaseTurn ComputeStarbaseTurn(const gamedata::PlanetRecord& planet, const MiningTable& mining) {
  bool shortMineral = false;
  bool neverBroughtUp = false;
  int16_t count = 0;
  // The loop runs through all three minerals without leaving early, because a shortage found in a
  // later one outranks a mineral that is merely never brought up.
  for (const StarbaseMineral& needed : kStarbaseMinerals) {
    MineralStock stock = StockOf(planet, needed.Which);
    int32_t extraction = mining[static_cast<std::size_t>(needed.Which)].MineralExtraction;
    MineralTurns turns = TurnsForMineral(needed.Cost, stock.Surface, stock.Ground, extraction);
    shortMineral |= turns.State == MineralTurns::Kind::Short;
    neverBroughtUp |= turns.State == MineralTurns::Kind::NeverBroughtUp;
    // The slowest mineral decides. The other two states carry a count of 0 and so leave the
    // maximum alone.
    count = std::max(count, turns.Count);
  }
  if (shortMineral) return {StarbaseTurn::Kind::Short, 0};
  // A count of 0 here means that the surface already covers all three costs, so there is no
  // waiting time to report.
  if (neverBroughtUp || count == 0) return {StarbaseTurn::Kind::Unavailable, 0};
  return {StarbaseTurn::Kind::Turns, count};
}

void WriteStarbaseTurnLines(const StarbaseTurn& turn, int16_t turnNumber,
                            platform::TextOutput& report) {
  printer::WriteEmptyLine(report);
  switch (turn.State) {
    case StarbaseTurn::Kind::Short:
      printer::WriteLine(report, std::string(kLabel) + std::string(kShort));
      return;
    case StarbaseTurn::Kind::Unavailable:
      printer::WriteLine(report, std::string(kLabel) + std::string(kUnavailable));
      return;
    case StarbaseTurn::Kind::Turns:
      break;
  }
  // Turn 42 with a count of 3 prints 45, 42 and a difference of 3.
  int16_t starbaseTurn = rules::Add16(turn.Count, turnNumber);
  printer::LineStatement(report)
      .SetTemplate(std::string(kLabel) + std::string(kTurnsFields))
      .PutInteger(starbaseTurn, Adjacent)
      .PutInteger(turnNumber, Adjacent)
      .PutInteger(rules::Sub16(starbaseTurn, turnNumber), EndOfLine);
}

}  // namespace keldran::report
