// PLACEHOLDER until the colonist projections are built.
#include "report/colonist_projection.h"
namespace keldran::report {
ColonistValues ComputeColonistValues(const gamedata::PlanetRecord&, const ReportContext&) { return {}; }
void ComputeGrowthMinimums(const gamedata::PlanetRecord&, const ReportContext&, ColonistValues&) {}
void WriteColonistLines(const gamedata::PlanetRecord&, const ColonistValues&, const ReportContext&) {}
}  // namespace keldran::report
