/*
 * Runs the report's passes and decides what each planet adds to it. WritePlanetEntry filters,
 * analyses and writes one planet; WriteReportPasses calls it directly for the first two passes and
 * through a RouteBlockCache for the routes. The order of the passes is the order of the report,
 * since output is written as it is made.
 */
#include "writers/text/report.h"

#include <string_view>

#include "analysis/planet_analysis.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "writers/text/block.h"
#include "writers/text/route_block_cache.h"

namespace keldran::writers::text {
namespace {
using analysis::ReportPass;
using printer::EndOfLine;

// Adjacent keeps the line open, so the dots run on in one row.
void WriteProgressDot(platform::Console& console) {
  printer::LineStatement(console).PutText(".", printer::Adjacent);
}

void WriteRouteHeading(platform::TextOutput& report, std::string_view name) {
  printer::LineStatement(report).PutText("Ruta : ").PutText(name, EndOfLine);
  printer::WriteLine(report, printer::kDashLine);
}

}  // namespace

void WritePlanetEntry(const record::PlanetRecord& planet, ReportPass pass,
                      const TextReportContext& context) {
  // The filter comes first, so a planet outside the pass costs neither a dot nor an analysis.
  if (!analysis::PassesEntryFilter(planet, pass, context.PlayerRace)) return;
  WriteProgressDot(context.Console);
  // A candidate may yield no listing; its dot has then been written, but nothing goes to the
  // report.
  if (pass != ReportPass::StarbaseCandidatesPass) {
    WriteTextBlock(analysis::AnalyseBlock(planet, context.Analysis()), context.Game,
                   context.Settings, context.Report);
  } else if (auto listing = analysis::AnalyseCandidate(planet)) {
    WriteCandidateListing(planet, *listing, context.Game, context.Report);
  }
}

void WriteReportPasses(const gamedata::RouteTable& routes, const TextReportContext& context) {
  for (const record::PlanetRecord& planet : context.Game.PlanetTable)
    WritePlanetEntry(planet, ReportPass::StarbaseCandidatesPass, context);
  printer::WriteLine(context.Report, "Planetas nuevos");
  printer::WriteLine(context.Report, printer::kDashLine);
  for (const record::PlanetRecord& planet : context.Game.PlanetTable)
    WritePlanetEntry(planet, ReportPass::NewPlanetsPass, context);
  // The cache finds blocks by the planet's address, so it lives only for this pass, while the
  // planet table stays in place.
  RouteBlockCache routeBlocks;
  gamedata::RunRoutePass(
      routes, context.Game,
      [&context](std::string_view name) { WriteRouteHeading(context.Report, name); },
      [&context, &routeBlocks](const record::PlanetRecord& planet) {
        routeBlocks.Analyse(planet, context);
      });
}

}  // namespace keldran::writers::text
