/*
 * Finds the native tax rate at which income stops rising or the natives would become discontented,
 * and prints it. Two small helpers give the income and the happiness change at any rate, so
 * today's tax and the trial rates go through the same rules. The search climbs one per cent at a
 * time and remembers the last rate that passed both checks. It leaves the planet record untouched.
 */
#include "report/native_tax_search.h"

#include "printer/line_printer.h"
#include "report/population_figures.h"
#include "rules/numeric.h"
#include "rules/tables.h"
#include "rules/taxes.h"

namespace keldran::report {

int32_t NativeIncomeAt(const gamedata::PlanetRecord& planet, const ReportContext& context,
                       int16_t tax) {
  // Every trial rate is judged with the natives' happiness of today.
  return rules::NativeTaxIncome(
      gamedata::Natives(planet), rules::LookupGovernment(planet.NativeGovernment).TaxFactor, tax,
      planet.ColonistClans, planet.NativeRace, context.Settings.RatioImp, planet.NativeHappiness);
}

int16_t NativeHappinessChangeAt(const gamedata::PlanetRecord& planet, int16_t tax) {
  return rules::NativeHappinessChange(planet.NativeGovernment, planet.NativeClans, planet.Mines,
                                      planet.Factories, tax, planet.NativeRace);
}

NativeTaxChoice SearchNativeTax(const gamedata::PlanetRecord& planet,
                                const ReportContext& context) {
  // These starting values are also the answer when the very first trial fails: rate 0 and income
  // 0.
  int32_t bestIncome = 0;
  int16_t bestTax = 0;
  int16_t bestChange = 0;
  for (int16_t tax = 1; tax <= kHighestTrialNativeTax; ++tax) {
    // The comparison is with the last accepted rate, so a flat step ends the search. Incomes of 3,
    // 6 and 6 at rates 1, 2 and 3 stop it at 3 and keep rate 2.
    const int32_t income = NativeIncomeAt(planet, context, tax);
    const int16_t change = NativeHappinessChangeAt(planet, tax);
    // The first rate that brings nothing more, or that upsets the natives,
    // ends the climb.
    if (income == bestIncome) break;
    if (rules::Add16(planet.NativeHappiness, change) < kContentNativeHappiness) break;
    // The three values are stored together, and only after both checks, so they describe one and
    // the same accepted rate.
    bestIncome = income;
    bestTax = tax;
    bestChange = change;
  }
  const int16_t future = rules::Add16(planet.NativeHappiness, bestChange);
  // Only the upper end needs a cap here: an accepted rate has already kept the sum at or above
  // kContentNativeHappiness.
  return {bestTax, bestIncome, future > kHighestHappiness ? kHighestHappiness : future};
}

void WriteNativeTaxSearchLines(const gamedata::PlanetRecord& planet, const ReportContext& context) {
  const NativeTaxChoice choice = SearchNativeTax(planet, context);
  printer::WriteEmptyLine(context.Report);
  printer::LineStatement line(context.Report);
  line.SetTemplate(
      "Imp., MCs y Felicidad Futuras .................: ###,###        ###,### ##,###");
  line.PutInteger(choice.BestNativeTax)
      .PutLong(choice.BestNativeIncome)
      .PutInteger(choice.FutureNativeHappiness, printer::EndOfLine);
}

}  // namespace keldran::report
