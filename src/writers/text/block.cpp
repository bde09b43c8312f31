/*
 * Lays out a planet for the text report, as a full block or as a short candidate listing. Both
 * open with the same planet line and close with the dash line; the figures come ready from the
 * analysis, and the row functions write straight to the report, so the order of the calls is the
 * order on paper.
 */
#include "writers/text/block.h"

#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "rules/tables.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {
using printer::Adjacent;
using printer::EndOfLine;

// "Humanoides - Feudal -  100 ": race, government and its tax share.
void WriteNativesSummary(const analysis::CandidateListing& listing, platform::TextOutput& report) {
  if (!listing.HasNatives) {
    printer::WriteLine(report, "No hay nativos.");
    return;
  }
  // The names lose their trailing blanks so that each " - " follows its name directly.
  printer::LineStatement(report)
      .PutText(rules::TrimTrailingBlanks(rules::LookupNativeRace(listing.NativeRace).Name),
               Adjacent)
      .PutText(" - ", Adjacent)
      .PutText(rules::TrimTrailingBlanks(rules::LookupGovernment(listing.NativeGovernment).Name),
               Adjacent)
      .PutText(" - ", Adjacent)
      .PutSingle(listing.TaxSharePercent, EndOfLine);
}

}  // namespace

void WriteTextBlock(const analysis::PlanetAnalysis& block, const gamedata::GameData& game,
                    const rules::Settings& settings, platform::TextOutput& report) {
  WritePlanetLine(block.Planet, block.Temperature, game, report);
  printer::WriteEmptyLine(report);
  // The empty line belongs to the starbase line: when the block does not hold that row, both are
  // left out.
  if (block.Holds(analysis::BlockRow::StarbaseLine)) {
    WriteStarbaseLine(block.StarbaseFunds, report);
    printer::WriteEmptyLine(report);
  }
  WriteStructureRows(block, game, report);
  WriteColonistRows(block, report);
  WriteNativeRows(block, report);
  WriteMiningRows(block, settings.MaxMin, report);
  printer::WriteLine(report, printer::kDashLine);
}

void WriteCandidateListing(const record::PlanetRecord& planet,
                           const analysis::CandidateListing& listing,
                           const gamedata::GameData& game, platform::TextOutput& report) {
  WritePlanetLine(planet, listing.Temperature, game, report);
  printer::WriteEmptyLine(report);
  // Unlike the full block, the listing writes this line without a condition and with no empty line
  // after it.
  WriteStarbaseLine(listing.StarbaseFunds, report);
  WriteNativesSummary(listing, report);
  printer::WriteLine(report, printer::kDashLine);
}

}  // namespace keldran::writers::text
