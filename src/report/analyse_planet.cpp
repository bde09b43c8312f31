// PLACEHOLDER until the planet analysis is built.
#include "report/analyse_planet.h"
namespace keldran::report {
void AnalysePlanet(const gamedata::PlanetRecord&, ReportPass, const ReportContext&) {}
}  // namespace keldran::report
