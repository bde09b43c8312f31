/*
 * Writes the planet's first line, the starbase offer and the rows on base, owner, defence,
 * structures, money and supplies. Three functions are open to callers, and the helpers above them
 * each write one group of rows. The figures come from the planet record and from the finished
 * analysis, and go into the templates by position. The helpers for owner, defence and money end
 * with an empty line of their own, so the spacing stays right when an optional row is left out.
 */
#include <string_view>

#include "analysis/starbase.h"
#include "printer/line_printer.h"
#include "printer/line_template.h"
#include "rules/cp850.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {
using analysis::PlanetAnalysis;
using printer::Adjacent;
using printer::EndOfLine;
using printer::LineStatement;
using rules::operator""_cp850;

// The conversion to code page 850 makes the degree sign a single byte, so it takes one column in
// the report.
const printer::LineTemplate kPlanetLineTemplate{"Planeta : ### & ###°  FC &"_cp850};
constexpr std::string_view kStarbaseLine = "Se puede construir la ¡¡¡ STARBASE !!!"_cp850;
// The same sentence as kStarbaseLine with an open end: the missing amount and "MCs" are put after
// it.
constexpr std::string_view kStarbaseLineShort =
    "Se puede construir la ¡¡¡ STARBASE !!!, pero faltan"_cp850;
constexpr std::string_view kOwnerLabel = "Propietario ...................................: ";
// A doubled backslash in the source is one character in the template, so the type field is two
// backslashes with five blanks between them, seven characters in all.
const printer::LineTemplate kDefenceTemplate{
    "Nº Lásers, tipo, nº cazas, nº bahías ..........: ###,### \\     \\ ### ###"_cp850};
const printer::LineTemplate kStructuresTemplate{
    "Minas, Factorías y Defensas ...................: ###/### ###/### ###/###"_cp850};
const printer::LineTemplate kMoneyTemplate{
    "MCs y Supplies en el planeta ..................: ###,###  ##,###"};
const printer::LineTemplate kSuppliesNextTemplate{
    "Supplies en el siguiente turno, nuevas.........: ###,###  ##,###"};

void WriteOwnerLine(const record::PlanetRecord& planet, const gamedata::GameData& game,
                    platform::TextOutput& report) {
  LineStatement(report)
      .PutText(kOwnerLabel, Adjacent)
      .PutText(game.RaceFullName(planet.Owner), EndOfLine);
  printer::WriteEmptyLine(report);
}

// The planet has no lasers and no type of its own: those columns stay 0 and
// blank; its fighters and its bays both show the fighter figure.
void WriteDefenceLine(float fighters, platform::TextOutput& report) {
  // The 0 and the blank text must be put although they tell nothing: fields are filled in order,
  // and without them the fighter figure would land in the laser or type column.
  LineStatement(report)
      .SetTemplate(kDefenceTemplate)
      .PutInteger(0, Adjacent)
      .PutText("", Adjacent)
      .PutSingle(fighters, Adjacent)
      .PutSingle(fighters, EndOfLine);
  printer::WriteEmptyLine(report);
}

// Each pair is the present number and then its limit, the first from the planet record and the
// second from the analysis: 20 mines with a limit of 150 fill the first pair as 20 and 150.
void WriteStructuresLine(const PlanetAnalysis& block, platform::TextOutput& report) {
  const record::PlanetRecord& planet = block.Planet;
  LineStatement(report)
      .SetTemplate(kStructuresTemplate)
      .PutInteger(planet.Mines, Adjacent)
      .PutInteger(block.Limits.MaxMines, Adjacent)
      .PutInteger(planet.Factories, Adjacent)
      .PutInteger(block.Limits.MaxFactories, Adjacent)
      .PutInteger(planet.Defenses, Adjacent)
      .PutInteger(block.Limits.MaxDefenses, EndOfLine);
}

// The first line shows what the planet has now, straight from its record; the second shows the
// supplies the analysis expects next turn and how many of them are new.
void WriteMoneyLines(const PlanetAnalysis& block, platform::TextOutput& report) {
  LineStatement(report)
      .SetTemplate(kMoneyTemplate)
      .PutLong(block.Planet.Megacredits, Adjacent)
      .PutLong(block.Planet.Supplies, EndOfLine);
  LineStatement(report)
      .SetTemplate(kSuppliesNextTemplate)
      .PutLong(block.Supplies.SuppliesNext, Adjacent)
      .PutLong(block.Supplies.NewSupplies, EndOfLine);
  printer::WriteEmptyLine(report);
}

}  // namespace

// The temperature is a parameter of its own and not read from the record here, so the caller
// decides which figure the line shows.
void WritePlanetLine(const record::PlanetRecord& planet, int16_t temperature,
                     const gamedata::GameData& game, platform::TextOutput& report) {
  // The view takes the field's full size instead of looking for an end mark, so the code is
  // printed at its full length, blanks included. It points into the planet's record and copies
  // nothing.
  std::string_view friendlyCode(planet.FriendlyCode.data(), planet.FriendlyCode.size());
  LineStatement(report)
      .SetTemplate(kPlanetLineTemplate)
      .PutInteger(planet.PlanetId, Adjacent)
      .PutText(game.PlanetName(planet.PlanetId), Adjacent)
      .PutInteger(temperature, Adjacent)
      .PutText(friendlyCode, EndOfLine);
}

// The argument is the funds at hand, not the shortfall, which is worked out here. If 120
// megacredits are missing, the line is the open sentence followed by 120 and "MCs"; if none are,
// it is the plain sentence alone.
void WriteStarbaseLine(int32_t starbaseFunds, platform::TextOutput& report) {
  const int32_t missing = analysis::StarbaseMissingMegacredits(starbaseFunds);
  if (missing == 0) {
    printer::WriteLine(report, kStarbaseLine);
    return;
  }
  LineStatement(report)
      .PutText(kStarbaseLineShort, Adjacent)
      .PutLong(missing, Adjacent)
      .PutText("MCs", EndOfLine);
}

void WriteStructureRows(const PlanetAnalysis& block, const gamedata::GameData& game,
                        platform::TextOutput& report) {
  // The base and owner rows are the optional ones, and each brings its own empty line, so a block
  // without them starts directly with the defence row.
  if (block.Holds(analysis::BlockRow::BaseOnPlanet)) {
    printer::WriteLine(report, "Starbase en el Planeta");
    printer::WriteEmptyLine(report);
  }
  if (block.Holds(analysis::BlockRow::Owner)) WriteOwnerLine(block.Planet, game, report);
  WriteDefenceLine(block.FighterFigure, report);
  WriteStructuresLine(block, report);
  WriteMoneyLines(block, report);
}

}  // namespace keldran::writers::text
