/*
 * Projects a planet's colonists one turn ahead and prints the result as three lines.
 * ComputeColonistValues comes first; ComputeGrowthMinimums then needs the limit and growth
 * percentage it stored, and WriteColonistLines prints what both have left in ColonistValues. The
 * caller may change NewColonists between these steps to add assimilated natives. Populations are
 * kept in persons and turned into clans at printing, except the present colony, which the record
 * already holds in clans.
 */
#include "report/colonist_projection.h"

#include "printer/line_printer.h"
#include "report/population_figures.h"
#include "rules/cp850.h"
#include "rules/numeric.h"
#include "rules/population.h"
#include "rules/taxes.h"

namespace keldran::report {
namespace {

using gamedata::PlanetRecord;
using printer::EndOfLine;
using rules::operator""_cp850;

// The growth targets of the first three minimums: 1, 5 and 10 clans.
constexpr std::array<int16_t, 3> kFixedGrowthTargets = {100, 500, 1000};

// ColonistHappinessChange is given the colony in clans, unlike the growth and tax rules below,
// which are given persons. HappinessNextTurn then applies the change to the present happiness.
int16_t ColonistHappinessNext(const PlanetRecord& planet) {
  const int16_t change =
      rules::ColonistHappinessChange(planet.ColonistClans, gamedata::Temperature(planet),
                                     planet.Mines, planet.Factories, planet.ColonistTax);
  return HappinessNextTurn(planet.ColonistHappiness, change);
}

// The least colony growing by target persons a turn, but never more than
// the planet holds.
int32_t GrowthMinimum(int16_t target, const PlanetRecord& planet, const ReportContext& context,
                      int32_t colonistLimit) {
  // Despite the function's name the result is handled as persons: it is compared with the limit in
  // persons and goes through InClans when printed.
  const int32_t needed = rules::MinClansForGrowth(
      target, colonistLimit, gamedata::Temperature(planet), planet.ColonistTax,
      planet.ColonistHappiness, context.PlayerRace, context.Settings);
  // If 5000 persons were needed on a planet that holds 3000, the figure becomes 3000.
  return rules::MinLong(needed, colonistLimit);
}

void WritePopulationLine(const PlanetRecord& planet, const ColonistValues& colonists,
                         platform::TextOutput& report) {
  printer::LineStatement line(report);
  line.SetTemplate(
      "Col. actuales, Máximos, % Crecimiento, Nuevos .: ###,### ###,###  ##.## ##,###"_cp850);
  // The values go in the order of the template's fields. ColonistClans is printed as stored, while
  // the limit and the newcomers are persons and need InClans.
  line.PutLong(planet.ColonistClans)
      .PutDouble(InClans(colonists.ColonistLimit))
      .PutSingle(colonists.ColonistGrowthPct)
      .PutDouble(InClans(colonists.NewColonists), EndOfLine);
}

void WriteTaxLine(const PlanetRecord& planet, const ColonistValues& colonists,
                  platform::TextOutput& report) {
  printer::LineStatement line(report);
  line.SetTemplate(
      "% Impuestos, Felicidad, MCs, Fel. S turno .....:     ###    #### ##,###   ####");
  // The tax income is worked out here from persons, not clans, and is not kept in ColonistValues.
  line.PutInteger(planet.ColonistTax)
      .PutInteger(planet.ColonistHappiness)
      .PutLong(rules::ColonistTaxIncome(gamedata::Colonists(planet), planet.ColonistTax))
      .PutInteger(colonists.ColonistHappinessNext, EndOfLine);
}

void WriteMinimumsLine(const ColonistValues& colonists, const ReportContext& context) {
  printer::LineStatement line(context.Report);
  line.SetTemplate(
      "Mínimos crecimiento 1, 5, 10 y ### clanes .....: ###,###  ##,### ##,### ##,###"_cp850);
  // The label's "###" shows the user's number of clans.
  line.PutSingle(rules::StoreSingle(static_cast<rules::Extended>(context.Settings.NueCol) / 100));
  const auto& minimums = colonists.GrowthMinimums;
  // Stops one short of the end because the last minimum has to close the line with EndOfLine.
  for (std::size_t i = 0; i + 1 < minimums.size(); ++i) line.PutDouble(InClans(minimums[i]));
  line.PutDouble(InClans(minimums.back()), EndOfLine);
}

}  // namespace

ColonistValues ComputeColonistValues(const PlanetRecord& planet, const ReportContext& context) {
  const int16_t temperature = gamedata::Temperature(planet);
  const int32_t present = gamedata::Colonists(planet);
  const int16_t race = context.PlayerRace;
  const rules::Settings& settings = context.Settings;
  ColonistValues values;
  // The limit has to be known first, as the growth rate and the growth below both take it.
  values.ColonistLimit = rules::MaxColonists(race, temperature, settings);
  values.ColonistGrowthPct =
      rules::ColonistGrowthRate(present, values.ColonistLimit, temperature, planet.ColonistTax,
                                planet.ColonistHappiness, race, settings);
  values.NewColonists =
      rules::ColonistGrowth(present, values.ColonistLimit, temperature, planet.ColonistTax,
                            planet.ColonistHappiness, race, settings);
  values.ColonistHappinessNext = ColonistHappinessNext(planet);
  return values;
}

void ComputeGrowthMinimums(const PlanetRecord& planet, const ReportContext& context,
                           ColonistValues& colonists) {
  // Cleared before the early return, so minimums from an earlier call cannot survive in a colony
  // that does not grow.
  colonists.GrowthMinimums = {};
  // Written as a negation so that a percentage that is not a number also returns here, along with
  // zero and negative ones.
  if (!(colonists.ColonistGrowthPct > 0)) return;  // a colony that does not grow needs none
  for (std::size_t i = 0; i < kFixedGrowthTargets.size(); ++i)
    colonists.GrowthMinimums[i] =
        GrowthMinimum(kFixedGrowthTargets[i], planet, context, colonists.ColonistLimit);
  // The fourth slot, after the three fixed targets, belongs to the user's own target.
  colonists.GrowthMinimums.back() =
      GrowthMinimum(context.Settings.NueCol, planet, context, colonists.ColonistLimit);
}

// Expects both compute steps to have run; without ComputeGrowthMinimums the third line would show
// zeros for its four minimums.
void WriteColonistLines(const PlanetRecord& planet, const ColonistValues& colonists,
                        const ReportContext& context) {
  WritePopulationLine(planet, colonists, context.Report);
  WriteTaxLine(planet, colonists, context.Report);
  WriteMinimumsLine(colonists, context);
}

}  // namespace keldran::report
