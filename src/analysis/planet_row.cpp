#include "analysis/planet_row.h"

#include "analysis/population_figures.h"
#include "analysis/searches/steady_tax.h"
#include "analysis/starbase.h"
#include "rules/shown_figure.h"
#include "rules/tables.h"

namespace keldran::analysis {
namespace {

Cell Integer(int64_t value) { return {CellKind::Integer, PlanetText::Name, value, 0}; }
// The figure of a "###" field: a real shown without decimals.
Cell Whole(double value) { return Integer(rules::ShownWhole(value)); }
Cell Clans(int32_t persons) { return Integer(ShownClans(persons)); }
// A per cent with two decimals.
Cell Percent(float value) { return {CellKind::Real, PlanetText::Name, 0, value}; }
Cell Flag(bool value) { return Integer(value ? 1 : 0); }
Cell Text(PlanetText text) { return {CellKind::Text, text, 0, 0}; }

void FillPlanet(PlanetRow& row, const PlanetAnalysis& block) {
  const record::PlanetRecord& planet = block.Planet;
  row[FigureColumn("turno")] = Integer(block.TurnNumber);
  row[FigureColumn("planeta")] = Integer(planet.PlanetId);
  row[FigureColumn("nombre")] = Text(PlanetText::Name);
  row[FigureColumn("propietario")] = Integer(planet.Owner);
  row[FigureColumn("propietario_nombre")] = Text(PlanetText::OwnerName);
  row[FigureColumn("ruta")] = Text(PlanetText::Route);
  row[FigureColumn("temperatura")] = Integer(block.Temperature);
  row[FigureColumn("codigo")] = Text(PlanetText::FriendlyCode);
}

void FillStarbase(PlanetRow& row, const PlanetAnalysis& block) {
  row[FigureColumn("starbase")] = Flag(block.Planet.BaseFlag == 1);
  row[FigureColumn("starbase_posible")] = Flag(block.StarbaseCandidate);
  if (block.Holds(BlockRow::StarbaseLine))
    row[FigureColumn("starbase_faltan_mc")] =
        Integer(StarbaseMissingMegacredits(block.StarbaseFunds));
  if (!block.Holds(BlockRow::StarbaseTurn)) return;
  switch (block.Starbase.State) {
    case StarbaseTurn::Kind::Turns:
      row[FigureColumn("starbase_turno")] = Integer(block.Starbase.Turn);
      break;
    case StarbaseTurn::Kind::Short:
      row[FigureColumn("starbase_nota")] = Text(PlanetText::NoteNoMineral);
      break;
    case StarbaseTurn::Kind::Unavailable:
      row[FigureColumn("starbase_nota")] = Text(PlanetText::NoteUnavailable);
      break;
  }
}

void FillStructures(PlanetRow& row, const PlanetAnalysis& block) {
  const record::PlanetRecord& planet = block.Planet;
  row[FigureColumn("cazas")] = Whole(block.FighterFigure);
  row[FigureColumn("minas")] = Integer(planet.Mines);
  row[FigureColumn("minas_max")] = Integer(block.Limits.MaxMines);
  row[FigureColumn("factorias")] = Integer(planet.Factories);
  row[FigureColumn("factorias_max")] = Integer(block.Limits.MaxFactories);
  row[FigureColumn("defensas")] = Integer(planet.Defenses);
  row[FigureColumn("defensas_max")] = Integer(block.Limits.MaxDefenses);
  row[FigureColumn("mc")] = Integer(planet.Megacredits);
  row[FigureColumn("supplies")] = Integer(planet.Supplies);
  row[FigureColumn("supplies_siguiente")] = Integer(block.Supplies.SuppliesNext);
  row[FigureColumn("supplies_nuevas")] = Integer(block.Supplies.NewSupplies);
}

void FillColonists(PlanetRow& row, const PlanetAnalysis& block) {
  const ColonistValues& colonists = block.Colonists;
  row[FigureColumn("colonos")] = Integer(block.Planet.ColonistClans);
  row[FigureColumn("colonos_max")] = Clans(colonists.ColonistLimit);
  row[FigureColumn("colonos_crecimiento")] = Percent(colonists.ColonistGrowthPct);
  row[FigureColumn("colonos_nuevos")] = Clans(colonists.NewColonists);
  row[FigureColumn("colonos_impuesto")] = Integer(block.Planet.ColonistTax);
  row[FigureColumn("colonos_felicidad")] = Integer(block.Planet.ColonistHappiness);
  row[FigureColumn("colonos_mc")] = Integer(colonists.ColonistTaxIncome);
  row[FigureColumn("colonos_felicidad_siguiente")] = Integer(colonists.ColonistHappinessNext);
  row[FigureColumn("minimo_1")] = Clans(colonists.GrowthMinimums[0]);
  row[FigureColumn("minimo_5")] = Clans(colonists.GrowthMinimums[1]);
  row[FigureColumn("minimo_10")] = Clans(colonists.GrowthMinimums[2]);
  row[FigureColumn("minimo_nuecol")] = Clans(colonists.GrowthMinimums[3]);
}

void FillNativeRace(PlanetRow& row, const record::PlanetRecord& planet) {
  const rules::GovernmentEntry government = rules::LookupGovernment(planet.NativeGovernment);
  row[FigureColumn("nativos_raza")] = Integer(planet.NativeRace);
  row[FigureColumn("nativos_raza_nombre")] = Text(PlanetText::NativeRaceName);
  row[FigureColumn("nativos_gobierno")] = Integer(planet.NativeGovernment);
  row[FigureColumn("nativos_gobierno_nombre")] = Text(PlanetText::GovernmentName);
  row[FigureColumn("nativos_recaudacion")] = Whole(rules::TaxSharePercent(government.TaxFactor));
  row[FigureColumn("nativos_caracteristica")] = Text(PlanetText::NativeTrait);
}

void FillNatives(PlanetRow& row, const PlanetAnalysis& block) {
  if (!block.Holds(BlockRow::NativeLines)) return;
  const record::PlanetRecord& planet = block.Planet;
  const NativeValues& natives = block.Natives;
  FillNativeRace(row, planet);
  row[FigureColumn("nativos")] = Integer(planet.NativeClans);
  row[FigureColumn("nativos_max")] = Clans(natives.NativeLimit);
  row[FigureColumn("nativos_crecimiento")] = Percent(natives.NativeGrowthPct);
  row[FigureColumn("nativos_nuevos")] = Clans(natives.NewNatives);
  row[FigureColumn("nativos_impuesto")] = Integer(planet.NativeTax);
  row[FigureColumn("nativos_felicidad")] = Integer(planet.NativeHappiness);
  row[FigureColumn("nativos_mc")] = Integer(natives.NativeTaxIncome);
  row[FigureColumn("nativos_felicidad_siguiente")] = Integer(natives.NativeHappinessNext);
}

// Rows 14 to 16: the best native tax, the assimilation, Bovinoids, Amorphous.
void FillNativeExtras(PlanetRow& row, const PlanetAnalysis& block) {
  if (block.Holds(BlockRow::NativeTaxSearch)) {
    row[FigureColumn("impuesto_futuro")] = Integer(block.NativeTax.BestNativeTax);
    row[FigureColumn("mc_futuros")] = Integer(block.NativeTax.BestNativeIncome);
    row[FigureColumn("felicidad_futura")] = Integer(block.NativeTax.FutureNativeHappiness);
    if (block.AssimilationTurns)
      row[FigureColumn("turnos_asimilacion")] = Integer(*block.AssimilationTurns);
  }
  if (block.Holds(BlockRow::BovinoidSupplies))
    row[FigureColumn("clanes_bovinoides")] = Integer(block.BovinoidLineClans);
  if (block.Holds(BlockRow::Amorphous)) {
    if (block.Amorphous.ColonistsGrow)
      row[FigureColumn("amorfos_minimo")] = Integer(block.Amorphous.MinColonistClans);
    row[FigureColumn("amorfos_devorados")] = Integer(block.Amorphous.ClansEaten);
  }
}

void FillMinerals(PlanetRow& row, const PlanetAnalysis& block) {
  std::size_t column = FigureColumn("neutronium_superficie");
  for (Mineral mineral : kReportMinerals) {
    const MineralMining& entry = MiningOf(block.Mining, mineral);
    for (int32_t figure :
         {entry.Stock.Surface, entry.Stock.Ground, int32_t{entry.Stock.Density},
          entry.MineralExtraction, entry.DepletionTurn, entry.MaxMinesDepletionTurn})
      row[column++] = Integer(figure);
  }
}

void FillSteadyTax(PlanetRow& row, const PlanetAnalysis& block) {
  const std::optional<SteadyTax> steady = ColonistSteadyTax(block.Planet, block.Temperature);
  if (!steady) return;
  row[FigureColumn("colonos_impuesto_estable")] = Integer(steady->Rate);
  row[FigureColumn("colonos_mc_estable")] = Integer(steady->Income);
}

}  // namespace

PlanetRow MakePlanetRow(const PlanetAnalysis& block) {
  PlanetRow row;
  FillPlanet(row, block);
  FillStarbase(row, block);
  FillStructures(row, block);
  FillColonists(row, block);
  FillNatives(row, block);
  FillNativeExtras(row, block);
  FillMinerals(row, block);
  FillSteadyTax(row, block);
  return row;
}

}  // namespace keldran::analysis
