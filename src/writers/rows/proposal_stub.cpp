// Until the search lands: no orders, the plain forecast's value.
#include "analysis/forecast.h"
#include "analysis/planet_row.h"
#include "analysis/searches/proposal.h"

namespace keldran::analysis {

Proposal ProposePlan(const record::PlanetRecord& planet, const AnalysisContext& context,
                     int turns) {
  Proposal proposal;
  const int16_t temperature = record::Temperature(planet);
  proposal.Plannable = temperature >= 0 && temperature <= 100;
  if (!proposal.Plannable) return proposal;
  const PlanetRow row = MakePlanetRow(ForecastPlanet(planet, context, turns).back());
  int64_t value = row[FigureColumn("mc")].Integer + row[FigureColumn("supplies")].Integer;
  value += row[FigureColumn("neutronium_superficie")].Integer +
           row[FigureColumn("duranium_superficie")].Integer +
           row[FigureColumn("tritanium_superficie")].Integer +
           row[FigureColumn("molybdenum_superficie")].Integer;
  proposal.Value = proposal.ValueWithoutOrders = value;
  return proposal;
}

}  // namespace keldran::analysis
