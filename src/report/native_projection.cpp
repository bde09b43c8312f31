/*
 * Projects a planet's natives one turn ahead and prints the result as report rows.
 * ComputeNativeValues derives the limit, growth, happiness and supplies from the planet record and
 * the settings, and the write functions then only read those values. It also changes the caller's
 * ColonistValues when the player race absorbs natives, so NewColonists must already hold the
 * colonists' own growth before the call, and must be printed only after it. Counts are kept in
 * persons and turned into clans at the point of printing.
 */
#include "report/native_projection.h"

#include "printer/line_printer.h"
#include "report/assimilation.h"
#include "report/native_race_lines.h"
#include "report/native_tax_search.h"
#include "report/population_figures.h"
#include "rules/cp850.h"
#include "rules/numeric.h"
#include "rules/population.h"
#include "rules/tables.h"

namespace keldran::report {
namespace {

using gamedata::PlanetRecord;
using printer::EndOfLine;
using rules::operator""_cp850;

// The only player race whose colonists absorb natives within one turn.
constexpr int16_t kAssimilatingRace = 6;

// For the assimilating race: the natives its colonists absorb in one turn
// move from the natives' growth to the colonists'.
void Assimilate(const PlanetRecord& planet, const ReportContext& context, ColonistValues& colonists,
                NativeValues& natives) {
  // For any other race both structs stay as they were, so AssimilatedNatives keeps its default of
  // 0.
  if (context.PlayerRace != kAssimilatingRace) return;
  natives.AssimilatedNatives = static_cast<int32_t>(AssimilatedInTurn(
      context.Settings.CAR, gamedata::Colonists(planet), gamedata::Natives(planet)));
  // The same number goes on one side and comes off the other. With growths of 500 colonists and
  // 300 natives and 1,000 absorbed, the results are 1,500 and -700, so NewNatives can turn
  // negative. A second run on the same values would move the natives twice.
  colonists.NewColonists = rules::Add32(colonists.NewColonists, natives.AssimilatedNatives);
  natives.NewNatives = rules::Sub32(natives.NewNatives, natives.AssimilatedNatives);
}

void WriteRaceLines(const PlanetRecord& planet, platform::TextOutput& report) {
  const rules::NativeRaceEntry race = rules::LookupNativeRace(planet.NativeRace);
  const rules::GovernmentEntry government = rules::LookupGovernment(planet.NativeGovernment);
  printer::LineStatement raceLine(report);
  raceLine.SetTemplate("Nat., Raza, tipo de gobierno, % recaudación ...: & - & - ###"_cp850);
  // Both names lose their trailing blanks here so that padding does not widen the gap before the
  // dashes; the trait below is printed untrimmed.
  raceLine.PutText(rules::TrimTrailingBlanks(race.Name))
      .PutText(rules::TrimTrailingBlanks(government.Name))
      .PutSingle(rules::TaxSharePercent(government.TaxFactor), EndOfLine);
  printer::LineStatement traitLine(report);
  traitLine.SetTemplate("Característica de los nativos .................: &"_cp850);
  traitLine.PutText(race.Trait, EndOfLine);  // all 30 characters
}

void WritePopulationLine(const PlanetRecord& planet, const NativeValues& natives,
                         platform::TextOutput& report) {
  printer::LineStatement line(report);
  line.SetTemplate(
      "Nat. actuales, Máximos, % Crecimiento, Nuevos .: ###,### ###,###  ##.## ##,###"_cp850);
  // NativeClans is already a count of clans, while the limit and the growth are persons and need
  // InClans. The growth shown has the absorbed natives taken off.
  line.PutLong(planet.NativeClans)
      .PutDouble(InClans(natives.NativeLimit))
      .PutSingle(natives.NativeGrowthPct)
      .PutDouble(InClans(natives.NewNatives), EndOfLine);
}

void WriteTaxLine(const PlanetRecord& planet, const NativeValues& natives,
                  const ReportContext& context) {
  printer::LineStatement line(context.Report);
  line.SetTemplate(
      "% Impuestos, Felicidad, MCs y Fel. s. turno ...:     ###    #### ##,###   ####");
  // The income uses the function that the tax search also calls, so this figure at today's rate
  // can be compared directly with the best income printed further down.
  line.PutInteger(planet.NativeTax)
      .PutInteger(planet.NativeHappiness)
      .PutLong(NativeIncomeAt(planet, context, planet.NativeTax))
      .PutInteger(natives.NativeHappinessNext, EndOfLine);
}

}  // namespace

NativeValues ComputeNativeValues(const PlanetRecord& planet, const ReportContext& context,
                                 ColonistValues& colonists) {
  const int16_t temperature = gamedata::Temperature(planet);
  const int32_t present = gamedata::Natives(planet);
  NativeValues values;
  values.NativeLimit = rules::MaxNatives(temperature, context.Settings);
  // The percentage and the head count come from two separate calls, which must get the same limit,
  // temperature, tax and happiness or the two columns would contradict each other.
  values.NativeGrowthPct = rules::NativeGrowthRate(present, values.NativeLimit, temperature,
                                                   planet.NativeTax, planet.NativeHappiness);
  values.NewNatives = rules::NativeGrowth(present, values.NativeLimit, temperature,
                                          planet.NativeTax, planet.NativeHappiness);
  values.NativeHappinessNext =
      HappinessNextTurn(planet.NativeHappiness, NativeHappinessChangeAt(planet, planet.NativeTax));
  // This has to follow the assignment of NewNatives, because it subtracts from that value; placed
  // earlier, its result would be overwritten.
  Assimilate(planet, context, colonists, values);
  // The cap is the clans living on the planet now. For example, 1,500,000 natives could yield 150
  // supplies, but 120 colonist clans hold that down to 120.
  if (planet.NativeRace == rules::native_race::kBovinoid)
    values.BovinoidSupplyClans = BovinoidSupplies(present, planet.ColonistClans);
  return values;
}

void WriteNativeLines(const PlanetRecord& planet, const ColonistValues& colonists,
                      const NativeValues& natives, const ReportContext& context) {
  printer::WriteEmptyLine(context.Report);
  WriteRaceLines(planet, context.Report);
  WritePopulationLine(planet, natives, context.Report);
  WriteTaxLine(planet, natives, context);
  if (planet.ColonistClans != 0) {  // taxes and assimilation need colonists
    WriteNativeTaxSearchLines(planet, context);
    WriteAssimilationLines(planet, context);
  }
  // The race blocks stand outside the colonist check, so they are printed for a planet without
  // colonists too.
  if (planet.NativeRace == rules::native_race::kBovinoid)
    WriteBovinoidLines(planet, colonists, context);
  if (planet.NativeRace == rules::native_race::kAmorphous)
    WriteAmorphousLines(planet, colonists, context);
}

}  // namespace keldran::report
