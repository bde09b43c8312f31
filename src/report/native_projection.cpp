// PLACEHOLDER until the native projections are built.
#include "report/native_projection.h"
namespace keldran::report {
NativeValues ComputeNativeValues(const gamedata::PlanetRecord&, const ReportContext&, ColonistValues&) { return {}; }
void WriteNativeLines(const gamedata::PlanetRecord&, const ColonistValues&, const NativeValues&, const ReportContext&) {}
}  // namespace keldran::report
