/*
 * Turns a planet's analysis into one row of texts. MakeSheetRow starts with empty fields and hands
 * the row to the Fill functions in turn, each writing one part of the block. Where the block does
 * not hold a figure its field is left alone, so an empty field means "not shown" and differs from
 * a written 0. Numbers pass through the printer's figure functions, and names from the game data
 * and the rule tables through SheetText, which also serves other writers.
 */
#include "writers/sheet_row.h"

#include "analysis/population_figures.h"
#include "analysis/starbase.h"
#include "printer/figure_text.h"
#include "rules/cp850.h"
#include "rules/tables.h"

namespace keldran::writers {
namespace {
using analysis::BlockRow;
using analysis::InClans;
using analysis::PlanetAnalysis;
using printer::IntegerFigure;
using printer::RealFigure;

// The figure of a "###" field, a clan count or a per cent with two decimals.
std::string Whole(double value) { return RealFigure(value, 0); }
// Takes persons, not clans: a figure already in clans goes straight to IntegerFigure instead, or
// it would be converted twice.
std::string Clans(int32_t persons) { return Whole(InClans(persons)); }
std::string Percent(float value) { return RealFigure(value, 2); }
std::string Flag(bool value) { return value ? "1" : "0"; }

void FillPlanet(SheetRow& row, const PlanetAnalysis& block, const gamedata::GameData& game,
                std::string_view routeName) {
  const gamedata::PlanetRecord& planet = block.Planet;
  // Fields are found by column name, so the order of these lines does not matter; only
  // FillMinerals relies on the columns' positions.
  row[SheetColumn("turno")] = IntegerFigure(block.TurnNumber);
  row[SheetColumn("planeta")] = IntegerFigure(planet.PlanetId);
  row[SheetColumn("nombre")] = SheetText(game.PlanetName(planet.PlanetId));
  row[SheetColumn("propietario")] = IntegerFigure(planet.Owner);
  row[SheetColumn("propietario_nombre")] = SheetText(game.RaceFullName(planet.Owner));
  row[SheetColumn("ruta")] = SheetText(routeName);
  row[SheetColumn("temperatura")] = IntegerFigure(block.Temperature);
  // The code is an array of fixed length, so the view takes its size from the array and does not
  // look for a closing NUL. SheetText then drops the blanks and NULs at the end.
  row[SheetColumn("codigo")] =
      SheetText(std::string_view(planet.FriendlyCode.data(), planet.FriendlyCode.size()));
}

void FillStarbase(SheetRow& row, const PlanetAnalysis& block) {
  // Only the value 1 counts as a starbase; any other flag gives "0".
  row[SheetColumn("starbase")] = Flag(block.Planet.BaseFlag == 1);
  row[SheetColumn("starbase_posible")] = Flag(block.StarbaseCandidate);
  // The missing megacredits and the turn hang on two different rows of the block, so one can be
  // filled while the other is empty.
  if (block.Holds(BlockRow::StarbaseLine))
    row[SheetColumn("starbase_faltan_mc")] =
        IntegerFigure(analysis::StarbaseMissingMegacredits(block.StarbaseFunds));
  if (!block.Holds(BlockRow::StarbaseTurn)) return;
  // Either the turn or the note is filled, not both: the reasons go to a column of their own so
  // that starbase_turno holds nothing but numbers.
  switch (block.Starbase.State) {
    case analysis::StarbaseTurn::Kind::Turns:
      row[SheetColumn("starbase_turno")] = IntegerFigure(block.Starbase.Turn);
      break;
    case analysis::StarbaseTurn::Kind::Short:
      row[SheetColumn("starbase_nota")] = "No hay mineral suficiente.";
      break;
    case analysis::StarbaseTurn::Kind::Unavailable:
      row[SheetColumn("starbase_nota")] = "No disponible.";
      break;
  }
}

void FillStructures(SheetRow& row, const PlanetAnalysis& block) {
  const gamedata::PlanetRecord& planet = block.Planet;
  row[SheetColumn("cazas")] = Whole(block.FighterFigure);
  row[SheetColumn("minas")] = IntegerFigure(planet.Mines);
  row[SheetColumn("minas_max")] = IntegerFigure(block.Limits.MaxMines);
  row[SheetColumn("factorias")] = IntegerFigure(planet.Factories);
  row[SheetColumn("factorias_max")] = IntegerFigure(block.Limits.MaxFactories);
  row[SheetColumn("defensas")] = IntegerFigure(planet.Defenses);
  row[SheetColumn("defensas_max")] = IntegerFigure(block.Limits.MaxDefenses);
  row[SheetColumn("mc")] = IntegerFigure(planet.Megacredits);
  row[SheetColumn("supplies")] = IntegerFigure(planet.Supplies);
  row[SheetColumn("supplies_siguiente")] = IntegerFigure(block.Supplies.SuppliesNext);
  row[SheetColumn("supplies_nuevas")] = IntegerFigure(block.Supplies.NewSupplies);
}

void FillColonists(SheetRow& row, const PlanetAnalysis& block) {
  const analysis::ColonistValues& colonists = block.Colonists;
  // The planet's record counts colonists in clans already, while the limit, the new colonists and
  // the minimums below are in persons and need Clans.
  row[SheetColumn("colonos")] = IntegerFigure(block.Planet.ColonistClans);
  row[SheetColumn("colonos_max")] = Clans(colonists.ColonistLimit);
  row[SheetColumn("colonos_crecimiento")] = Percent(colonists.ColonistGrowthPct);
  row[SheetColumn("colonos_nuevos")] = Clans(colonists.NewColonists);
  row[SheetColumn("colonos_impuesto")] = IntegerFigure(block.Planet.ColonistTax);
  row[SheetColumn("colonos_felicidad")] = IntegerFigure(block.Planet.ColonistHappiness);
  row[SheetColumn("colonos_mc")] = IntegerFigure(colonists.ColonistTaxIncome);
  row[SheetColumn("colonos_felicidad_siguiente")] = IntegerFigure(colonists.ColonistHappinessNext);
  // The four minimums are matched to their columns by index, so a change in the order of
  // GrowthMinimums has to be repeated here.
  row[SheetColumn("minimo_1")] = Clans(colonists.GrowthMinimums[0]);
  row[SheetColumn("minimo_5")] = Clans(colonists.GrowthMinimums[1]);
  row[SheetColumn("minimo_10")] = Clans(colonists.GrowthMinimums[2]);
  row[SheetColumn("minimo_nuecol")] = Clans(colonists.GrowthMinimums[3]);
}

void FillNativeRace(SheetRow& row, const gamedata::PlanetRecord& planet) {
  const rules::NativeRaceEntry race = rules::LookupNativeRace(planet.NativeRace);
  const rules::GovernmentEntry government = rules::LookupGovernment(planet.NativeGovernment);
  row[SheetColumn("nativos_raza")] = IntegerFigure(planet.NativeRace);
  row[SheetColumn("nativos_raza_nombre")] = SheetText(race.Name);
  row[SheetColumn("nativos_gobierno")] = IntegerFigure(planet.NativeGovernment);
  row[SheetColumn("nativos_gobierno_nombre")] = SheetText(government.Name);
  row[SheetColumn("nativos_recaudacion")] = Whole(rules::TaxSharePercent(government.TaxFactor));
  row[SheetColumn("nativos_caracteristica")] = SheetText(race.Trait);
}

void FillNatives(SheetRow& row, const PlanetAnalysis& block) {
  // Without the native lines all the fields of this function and of FillNativeRace stay empty,
  // instead of showing zeros or the name of a race that is not there.
  if (!block.Holds(BlockRow::NativeLines)) return;
  const gamedata::PlanetRecord& planet = block.Planet;
  const analysis::NativeValues& natives = block.Natives;
  FillNativeRace(row, planet);
  row[SheetColumn("nativos")] = IntegerFigure(planet.NativeClans);
  row[SheetColumn("nativos_max")] = Clans(natives.NativeLimit);
  row[SheetColumn("nativos_crecimiento")] = Percent(natives.NativeGrowthPct);
  row[SheetColumn("nativos_nuevos")] = Clans(natives.NewNatives);
  row[SheetColumn("nativos_impuesto")] = IntegerFigure(planet.NativeTax);
  row[SheetColumn("nativos_felicidad")] = IntegerFigure(planet.NativeHappiness);
  row[SheetColumn("nativos_mc")] = IntegerFigure(natives.NativeTaxIncome);
  row[SheetColumn("nativos_felicidad_siguiente")] = IntegerFigure(natives.NativeHappinessNext);
}

// Rows 14 to 16: the best native tax, the assimilation, Bovinoids, Amorphous.
void FillNativeExtras(SheetRow& row, const PlanetAnalysis& block) {
  if (block.Holds(BlockRow::NativeTaxSearch)) {
    row[SheetColumn("impuesto_futuro")] = IntegerFigure(block.NativeTax.BestNativeTax);
    row[SheetColumn("mc_futuros")] = IntegerFigure(block.NativeTax.BestNativeIncome);
    row[SheetColumn("felicidad_futura")] = IntegerFigure(block.NativeTax.FutureNativeHappiness);
    // The assimilation depends on two conditions: the block must hold the tax search, and the
    // number of turns must have a value.
    if (block.AssimilationTurns)
      row[SheetColumn("turnos_asimilacion")] = IntegerFigure(*block.AssimilationTurns);
  }
  if (block.Holds(BlockRow::BovinoidSupplies))
    row[SheetColumn("clanes_bovinoides")] = IntegerFigure(block.BovinoidLineClans);
  if (block.Holds(BlockRow::Amorphous)) {
    // The minimum is given only if the colonists grow; the clans eaten are given in either case.
    if (block.Amorphous.ColonistsGrow)
      row[SheetColumn("amorfos_minimo")] = IntegerFigure(block.Amorphous.MinColonistClans);
    row[SheetColumn("amorfos_devorados")] = IntegerFigure(block.Amorphous.ClansEaten);
  }
}

void FillMinerals(SheetRow& row, const PlanetAnalysis& block) {
  // From here the columns are counted, not named: each mineral takes six in a row, so the second
  // starts six after neutronium_superficie. The column list must keep the minerals in the order of
  // kReportMinerals and the six figures in the order of the braces below. A column inserted among
  // them would shift the figures after it.
  std::size_t column = SheetColumn("neutronium_superficie");
  for (analysis::Mineral mineral : analysis::kReportMinerals) {
    const analysis::MineralMining& entry = analysis::MiningOf(block.Mining, mineral);
    // A braced list needs a single type, hence the explicit int32_t around the density.
    for (int32_t figure :
         {entry.Stock.Surface, entry.Stock.Ground, int32_t{entry.Stock.Density},
          entry.MineralExtraction, entry.DepletionTurn, entry.MaxMinesDepletionTurn})
      row[column++] = IntegerFigure(figure);
  }
}

}  // namespace

SheetRow MakeSheetRow(const PlanetAnalysis& block, const gamedata::GameData& game,
                      std::string_view routeName) {
  // The strings start out empty, which is what marks a figure as not shown.
  SheetRow row;
  FillPlanet(row, block, game, routeName);
  FillStarbase(row, block);
  FillStructures(row, block);
  FillColonists(row, block);
  FillNatives(row, block);
  FillNativeExtras(row, block);
  FillMinerals(row, block);
  return row;
}

std::string SheetText(std::string_view cp850) {
  // The length 2 is given because a view made from the literal alone would end at the NUL and hold
  // just the blank. For "Sol" and two blanks the last kept byte is at 2, so three bytes are
  // converted. A text of nothing but blanks and NULs, or an empty one, finds no such byte and
  // gives an empty string. Blanks inside the text stay.
  const std::size_t end = cp850.find_last_not_of(std::string_view(" \0", 2));
  std::string text;
  rules::AppendCp850AsUtf8(cp850.substr(0, end == std::string_view::npos ? 0 : end + 1), text);
  return text;
}

}  // namespace keldran::writers
