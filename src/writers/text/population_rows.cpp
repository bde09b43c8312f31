/*
 * Writes the population rows of a planet's block, first the colonists and then the natives. The
 * figures come from the planet record, where populations are already in clans, and from the
 * analysis, whose limits, increases and minimums pass through InClans before they are put. Each
 * helper sets a template and fills its fields from left to right, so template and Put calls must
 * be changed together. WriteColonistRows always writes its three lines, while WriteNativeRows asks
 * the block which groups it holds.
 */
#include <string_view>

#include "analysis/population_figures.h"
#include "printer/line_printer.h"
#include "printer/line_template.h"
#include "rules/cp850.h"
#include "rules/tables.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {
using analysis::BlockRow;
using analysis::InClans;
using analysis::PlanetAnalysis;
using printer::EndOfLine;
using printer::LineStatement;
using rules::operator""_cp850;

// The figure part of this template is the same as in kNativePopulationTemplate, so colonists and
// natives stand in the same columns; the two tax templates agree in the same way.
const printer::LineTemplate kColonistPopulationTemplate{
    "Col. actuales, Máximos, % Crecimiento, Nuevos .: ###,### ###,###  ##.## ##,###"_cp850};
const printer::LineTemplate kColonistTaxTemplate{
    "% Impuestos, Felicidad, MCs, Fel. S turno .....:     ###    #### ##,###   ####"};
// The first field stands inside the label, before "clanes", so the number of clans it names has to
// be put before the four minimums.
const printer::LineTemplate kMinimumsTemplate{
    "Mínimos crecimiento 1, 5, 10 y ### clanes .....: ###,###  ##,### ##,### ##,###"_cp850};
// The two texts have no fixed width, so what follows them moves with their length.
const printer::LineTemplate kRaceTemplate{
    "Nat., Raza, tipo de gobierno, % recaudación ...: & - & - ###"_cp850};
const printer::LineTemplate kTraitTemplate{
    "Característica de los nativos .................: &"_cp850};
const printer::LineTemplate kNativePopulationTemplate{
    "Nat. actuales, Máximos, % Crecimiento, Nuevos .: ###,### ###,###  ##.## ##,###"_cp850};
const printer::LineTemplate kNativeTaxTemplate{
    "% Impuestos, Felicidad, MCs y Fel. s. turno ...:     ###    #### ##,###   ####"};
const printer::LineTemplate kTaxSearchTemplate{
    "Imp., MCs y Felicidad Futuras .................: ###,###        ###,### ##,###"};
const printer::LineTemplate kAssimilationTemplate{
    "Nº de turnos para asimilar los nativos ........: ###,###"_cp850};
const printer::LineTemplate kBovinoidTemplate{
    "Clanes necesarios para suplies Bovinoides .....: ###,###"};
const printer::LineTemplate kNoGrowthTemplate{
    "Los colonos no crecen, clanes devorados .......: ###,###"};
const printer::LineTemplate kAmorphousTemplate{
    "Col. mínimos para Amorfos, clanes devorados ...: ###,### ##,###"_cp850};

// Only the limit and the new colonists need InClans; ColonistClans is in clans already, and
// converting it too would make the columns disagree.
void WriteColonistPopulationLine(const PlanetAnalysis& block, platform::TextOutput& report) {
  LineStatement line(report);
  line.SetTemplate(kColonistPopulationTemplate);
  line.PutLong(block.Planet.ColonistClans)
      .PutDouble(InClans(block.Colonists.ColonistLimit))
      .PutSingle(block.Colonists.ColonistGrowthPct)
      .PutDouble(InClans(block.Colonists.NewColonists), EndOfLine);
}

void WriteColonistTaxLine(const PlanetAnalysis& block, platform::TextOutput& report) {
  LineStatement line(report);
  line.SetTemplate(kColonistTaxTemplate);
  line.PutInteger(block.Planet.ColonistTax)
      .PutInteger(block.Planet.ColonistHappiness)
      .PutLong(block.Colonists.ColonistTaxIncome)
      .PutInteger(block.Colonists.ColonistHappinessNext, EndOfLine);
}

// Puts five figures: the clans named in the label, then the minimums for growth of 1, 5, 10 and
// that many clans. GrowthMinimums must therefore hold four entries in that order.
void WriteMinimumsLine(const PlanetAnalysis& block, platform::TextOutput& report) {
  LineStatement line(report);
  line.SetTemplate(kMinimumsTemplate);
  line.PutSingle(block.Colonists.MinimumsLabelClans);
  const auto& minimums = block.Colonists.GrowthMinimums;
  // Stops one short of the end because the last minimum also has to end the line: with four
  // entries the loop puts 0, 1 and 2, and back() supplies the fourth. Writing the test as i + 1
  // avoids subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < minimums.size(); ++i) line.PutDouble(InClans(minimums[i]));
  line.PutDouble(InClans(minimums.back()), EndOfLine);
}

// The record holds only codes for race and government, and the lookups turn them into names, the
// trait and the tax factor.
void WriteRaceLines(const record::PlanetRecord& planet, platform::TextOutput& report) {
  const rules::NativeRaceEntry race = rules::LookupNativeRace(planet.NativeRace);
  const rules::GovernmentEntry government = rules::LookupGovernment(planet.NativeGovernment);
  LineStatement raceLine(report);
  raceLine.SetTemplate(kRaceTemplate);
  // The names lose their trailing blanks because " - " follows each of them in the template;
  // padding would push the dash away from the name.
  raceLine.PutText(rules::TrimTrailingBlanks(race.Name))
      .PutText(rules::TrimTrailingBlanks(government.Name))
      .PutSingle(rules::TaxSharePercent(government.TaxFactor), EndOfLine);
  LineStatement traitLine(report);
  traitLine.SetTemplate(kTraitTemplate);
  traitLine.PutText(race.Trait, EndOfLine);  // all 30 characters
}

// Two lines laid out like the colonists' population and tax lines, with the natives' figures. As
// there, only the limit and the increase are converted to clans.
void WriteNativePopulationLines(const PlanetAnalysis& block, platform::TextOutput& report) {
  LineStatement population(report);
  population.SetTemplate(kNativePopulationTemplate);
  population.PutLong(block.Planet.NativeClans)
      .PutDouble(InClans(block.Natives.NativeLimit))
      .PutSingle(block.Natives.NativeGrowthPct)
      .PutDouble(InClans(block.Natives.NewNatives), EndOfLine);
  LineStatement taxes(report);
  taxes.SetTemplate(kNativeTaxTemplate);
  taxes.PutInteger(block.Planet.NativeTax)
      .PutInteger(block.Planet.NativeHappiness)
      .PutLong(block.Natives.NativeTaxIncome)
      .PutInteger(block.Natives.NativeHappinessNext, EndOfLine);
}

// The best native tax and, when the count can end, the assimilation turns.
void WriteNativeTaxSearchLines(const PlanetAnalysis& block, platform::TextOutput& report) {
  printer::WriteEmptyLine(report);
  LineStatement line(report);
  line.SetTemplate(kTaxSearchTemplate);
  line.PutInteger(block.NativeTax.BestNativeTax)
      .PutLong(block.NativeTax.BestNativeIncome)
      .PutInteger(block.NativeTax.FutureNativeHappiness, EndOfLine);
  // This asks whether there is a count, not whether it is above 0: a count of 0 is still printed.
  // Without one, neither the empty line nor the row is written.
  if (!block.AssimilationTurns) return;
  printer::WriteEmptyLine(report);
  LineStatement turns(report);
  turns.SetTemplate(kAssimilationTemplate);
  turns.PutInteger(*block.AssimilationTurns, EndOfLine);
}

// BovinoidLineClans goes out as it is, without InClans, because the analysis gives it in clans.
void WriteBovinoidLines(const PlanetAnalysis& block, platform::TextOutput& report) {
  printer::WriteEmptyLine(report);
  LineStatement line(report);
  line.SetTemplate(kBovinoidTemplate);
  line.PutLong(block.BovinoidLineClans, EndOfLine);
}

// One of two rows follows the empty line. Both show the clans eaten; the minimum number of
// colonists appears only when the colonists grow, so MinColonistClans is not read in the other
// case.
void WriteAmorphousLines(const PlanetAnalysis& block, platform::TextOutput& report) {
  const analysis::AmorphousFigures& amorphous = block.Amorphous;
  printer::WriteEmptyLine(report);
  LineStatement line(report);
  if (!amorphous.ColonistsGrow) {
    line.SetTemplate(kNoGrowthTemplate);
    line.PutInteger(amorphous.ClansEaten, EndOfLine);
    return;
  }
  line.SetTemplate(kAmorphousTemplate);
  line.PutLong(amorphous.MinColonistClans).PutInteger(amorphous.ClansEaten, EndOfLine);
}

}  // namespace

// Writes no empty line before or after its three rows; the space before the natives comes from
// WriteNativeRows.
void WriteColonistRows(const PlanetAnalysis& block, platform::TextOutput& report) {
  WriteColonistPopulationLine(block, report);
  WriteColonistTaxLine(block, report);
  WriteMinimumsLine(block, report);
}

// NativeLines governs the whole group: without it the other three rows are not even asked for.
// Those three are tested one by one, so each can appear without the others, and each writer starts
// with its own empty line.
void WriteNativeRows(const PlanetAnalysis& block, platform::TextOutput& report) {
  if (!block.Holds(BlockRow::NativeLines)) return;
  printer::WriteEmptyLine(report);
  WriteRaceLines(block.Planet, report);
  WriteNativePopulationLines(block, report);
  if (block.Holds(BlockRow::NativeTaxSearch)) WriteNativeTaxSearchLines(block, report);
  if (block.Holds(BlockRow::BovinoidSupplies)) WriteBovinoidLines(block, report);
  if (block.Holds(BlockRow::Amorphous)) WriteAmorphousLines(block, report);
}

}  // namespace keldran::writers::text
