/*
 * Tells whether a planet's surface minerals allow a starbase and prints the matching line. The
 * mineral test and the money are kept apart: WriteStarbaseLine looks at funds alone, so its caller
 * has to consult StarbaseTest first.
 */
#include "report/starbase_candidate.h"

#include "printer/line_printer.h"
#include "rules/cp850.h"
#include "rules/numeric.h"

namespace keldran::report {
namespace {
using printer::Adjacent;
using printer::EndOfLine;
using rules::operator""_cp850;

constexpr std::string_view kStarbaseLine = "Se puede construir la ¡¡¡ STARBASE !!!"_cp850;
constexpr std::string_view kStarbaseLineShort =
    "Se puede construir la ¡¡¡ STARBASE !!!, pero faltan"_cp850;
}  // namespace

// Holding exactly the cost is enough. Neutronium plays no part.
bool StarbaseTest(const gamedata::PlanetRecord& planet) {
  return planet.SurfaceDuranium >= kStarbaseDuranium &&
         planet.SurfaceTritanium >= kStarbaseTritanium &&
         planet.SurfaceMolybdenum >= kStarbaseMolybdenum && planet.BaseFlag == 0;
}

int32_t StarbaseFunds(const gamedata::PlanetRecord& planet) {
  return rules::Add32(planet.Megacredits, planet.Supplies);
}

void WriteStarbaseLine(const gamedata::PlanetRecord& planet, platform::TextOutput& report) {
  int32_t funds = StarbaseFunds(planet);
  if (funds >= kStarbaseMegacredits) {
    printer::WriteLine(report, kStarbaseLine);
    return;
  }
  // Reached only below 900, so the amount printed is above 0: 600 megacredits and 250 supplies
  // make 850, and 50 are reported as missing.
  printer::LineStatement(report)
      .PutText(kStarbaseLineShort, Adjacent)
      .PutLong(rules::Sub32(kStarbaseMegacredits, funds), Adjacent)
      .PutText("MCs", EndOfLine);
}

}  // namespace keldran::report
