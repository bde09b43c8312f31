#include "analysis/starbase.h"

#include "rules/numeric.h"

namespace keldran::analysis {

bool StarbaseTest(const record::PlanetRecord& planet) {
  return planet.SurfaceDuranium >= kStarbaseDuranium &&
         planet.SurfaceTritanium >= kStarbaseTritanium &&
         planet.SurfaceMolybdenum >= kStarbaseMolybdenum && planet.BaseFlag == 0;
}

int32_t StarbaseFunds(const record::PlanetRecord& planet) {
  return rules::Add32(planet.Megacredits, planet.Supplies);
}

int32_t StarbaseMissingMegacredits(int32_t funds) {
  return funds >= kStarbaseMegacredits ? 0 : rules::Sub32(kStarbaseMegacredits, funds);
}

}  // namespace keldran::analysis
