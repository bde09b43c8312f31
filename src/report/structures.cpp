/*
 * Works out how many mines, factories and defence posts the colonists can run, and prints the
 * planet's base, ownership, defence, structures, money and supplies. The limits are computed
 * separately and handed to WriteStructureLines, as is the Bovinoid supply figure, so both must
 * exist before the lines are written. Lines that apply only to some planets write their own empty
 * line after them, and so leave no gap when they are skipped.
 */
#include "report/structures.h"

#include <string_view>

#include "printer/line_printer.h"
#include "rules/cp850.h"
#include "rules/numeric.h"

namespace keldran::report {
namespace {
using printer::Adjacent;
using printer::EndOfLine;
using printer::LineStatement;
using rules::Extended;
using rules::operator""_cp850;

// The clan counts up to which each clan runs one structure of the kind; above them StructureLimit
// switches to the square root.
constexpr int32_t kMinesThreshold = 200;
constexpr int32_t kFactoriesThreshold = 100;
constexpr int32_t kDefensesThreshold = 50;

constexpr std::string_view kOwnerLabel = "Propietario ...................................: ";
constexpr std::string_view kDefenceTemplate =
    "Nº Lásers, tipo, nº cazas, nº bahías ..........: ###,### \\     \\ ### ###"_cp850;
constexpr std::string_view kStructuresTemplate =
    "Minas, Factorías y Defensas ...................: ###/### ###/### ###/###"_cp850;
constexpr std::string_view kMoneyTemplate =
    "MCs y Supplies en el planeta ..................: ###,###  ##,###";
constexpr std::string_view kSuppliesNextTemplate =
    "Supplies en el siguiente turno, nuevas.........: ###,###  ##,###";

void WriteBaseLine(const gamedata::PlanetRecord& planet, platform::TextOutput& report) {
  if (planet.BaseFlag != 1) return;
  printer::WriteLine(report, "Starbase en el Planeta");
  printer::WriteEmptyLine(report);
}

void WriteOwnerLine(const gamedata::PlanetRecord& planet, const ReportContext& context) {
  // On the player's own planet the owner is not named, and the empty line goes with it.
  if (planet.Owner == context.PlayerRace) return;
  LineStatement(context.Report)
      .PutText(kOwnerLabel, Adjacent)
      .PutText(context.Game.RaceFullName(planet.Owner), EndOfLine);
  printer::WriteEmptyLine(context.Report);
}

// The planet has no lasers and no type of its own: those columns stay 0 and
// blank; its fighters and its bays both show the fighter figure.
void WriteDefenceLine(const gamedata::PlanetRecord& planet, platform::TextOutput& report) {
  float fighters = FighterFigure(planet.Defenses);
  LineStatement(report)
      .SetTemplate(kDefenceTemplate)
      .PutInteger(0, Adjacent)
      .PutText("", Adjacent)
      .PutSingle(fighters, Adjacent)
      .PutSingle(fighters, EndOfLine);
  printer::WriteEmptyLine(report);
}

void WriteStructuresLine(const gamedata::PlanetRecord& planet, const StructureLimits& limits,
                         platform::TextOutput& report) {
  // Each pair is the number present and its limit. Nothing is clamped, so a planet whose colonists
  // have dwindled can show more structures than it can run.
  LineStatement(report)
      .SetTemplate(kStructuresTemplate)
      .PutInteger(planet.Mines, Adjacent)
      .PutInteger(limits.MaxMines, Adjacent)
      .PutInteger(planet.Factories, Adjacent)
      .PutInteger(limits.MaxFactories, Adjacent)
      .PutInteger(planet.Defenses, Adjacent)
      .PutInteger(limits.MaxDefenses, EndOfLine);
}

void WriteMoneyLine(const gamedata::PlanetRecord& planet, platform::TextOutput& report) {
  // No empty line follows, which keeps the money and the supplies of next turn together as one
  // block.
  LineStatement(report)
      .SetTemplate(kMoneyTemplate)
      .PutLong(planet.Megacredits, Adjacent)
      .PutLong(planet.Supplies, EndOfLine);
}

// Every factory makes one supply a turn; the Bovinoids' supplies count as new
// but are left out of next turn's stock.
void WriteSuppliesNextLine(const gamedata::PlanetRecord& planet, int32_t bovinoidSupplyClans,
                           platform::TextOutput& report) {
  // With 300 supplies, 80 factories and 120 Bovinoid supplies the columns read 380 and 200.
  LineStatement(report)
      .SetTemplate(kSuppliesNextTemplate)
      .PutLong(rules::Add32(planet.Supplies, planet.Factories), Adjacent)
      .PutLong(rules::Add32(planet.Factories, bovinoidSupplyClans), EndOfLine);
  printer::WriteEmptyLine(report);
}

}  // namespace

int16_t StructureLimit(int32_t colonistClans, int32_t threshold) {
  // Here the count is below a threshold of at most 200, so narrowing a count of 0 or more to 16
  // bits does not change it.
  if (colonistClans < threshold) return rules::Wrap16(colonistClans);
  // The early return guarantees a difference of 0 or more under the root. At 600 clans the limits
  // are 200 + 20 = 220 mines, 100 + 22.36 = 122 factories and 50 + 23.45 = 73 defence posts.
  Extended root = rules::CountRoot(static_cast<Extended>(colonistClans - threshold));
  return rules::RoundToInt16(static_cast<Extended>(threshold) + root);
}

StructureLimits ComputeStructureLimits(const gamedata::PlanetRecord& planet) {
  // The values fill the struct by position. All its fields have the same type, so a swapped order
  // would still compile and would mix up the limits.
  return {StructureLimit(planet.ColonistClans, kMinesThreshold),
          StructureLimit(planet.ColonistClans, kFactoriesThreshold),
          StructureLimit(planet.ColonistClans, kDefensesThreshold)};
}

float FighterFigure(int16_t defenses) {
  // The root keeps its fraction: 50 defence posts give about 7.07.
  return rules::StoreSingle(rules::CountRoot(static_cast<Extended>(defenses)));
}

void WriteStructureLines(const gamedata::PlanetRecord& planet, const StructureLimits& limits,
                         int32_t bovinoidSupplyClans, const ReportContext& context) {
  // The order of the calls is the order of the rows in the report.
  WriteBaseLine(planet, context.Report);
  WriteOwnerLine(planet, context);
  WriteDefenceLine(planet, context.Report);
  WriteStructuresLine(planet, limits, context.Report);
  WriteMoneyLine(planet, context.Report);
  WriteSuppliesNextLine(planet, bovinoidSupplyClans, context.Report);
}

}  // namespace keldran::report
