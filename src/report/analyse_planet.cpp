/*
 * Decides what one planet contributes to the report in the current pass, and writes it. The owner
 * filter comes first, then the progress dot, then either the short starbase-candidate listing or
 * the full block. For the full block the structure, population and candidate values are gathered
 * in a BlockValues before the lines that print them, while the mining table is worked out later,
 * just ahead of the starbase-turn and mineral lines. Row order in the report is simply the order
 * of the write calls here.
 */
#include "report/analyse_planet.h"

#include <string_view>

#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "report/colonist_projection.h"
#include "report/minerals.h"
#include "report/native_projection.h"
#include "report/starbase_candidate.h"
#include "report/starbase_turn.h"
#include "report/structures.h"
#include "rules/cp850.h"
#include "rules/tables.h"

namespace keldran::report {
namespace {
using printer::Adjacent;
using printer::EndOfLine;
using printer::LineStatement;
using rules::operator""_cp850;

// Four fields, filled in this order by WritePlanetLine: planet number, name, temperature, friendly
// code. The degree sign is not ASCII, hence the _cp850 literal.
constexpr std::string_view kPlanetLineTemplate = "Planeta : ### & ###°  FC &"_cp850;

// Every value the block prints before its mineral lines, all of the planet
// being analysed.
struct BlockValues {
  StructureLimits Limits;
  // Filled in steps: ComputeColonistValues first, then the natives' changes, then the growth
  // minimums.
  ColonistValues Colonists;
  NativeValues Natives;  // all 0 on a planet without natives
  // Puts the starbase line at the head of the block and suppresses the starbase-turn lines further
  // down.
  bool StarbaseCandidate = false;
};

// Pass 2 reports the planets of others, passes 1 and 3 the player's own.
bool PassesEntryFilter(const gamedata::PlanetRecord& planet, ReportPass pass, int16_t playerRace) {
  bool own = planet.Owner == playerRace;
  return pass == ReportPass::NewPlanetsPass ? !own : own;
}

void WriteProgressDot(platform::Console& console) { LineStatement(console).PutText(".", Adjacent); }

void WritePlanetLine(const gamedata::PlanetRecord& planet, const ReportContext& context) {
  // The code is three characters with no terminator, so the view must be given its length.
  std::string_view friendlyCode(planet.FriendlyCode.data(), planet.FriendlyCode.size());
  LineStatement(context.Report)
      .SetTemplate(kPlanetLineTemplate)
      .PutInteger(planet.PlanetId, Adjacent)
      .PutText(context.Game.PlanetName(planet.PlanetId), Adjacent)
      .PutInteger(gamedata::Temperature(planet), Adjacent)
      .PutText(friendlyCode, EndOfLine);
}

// "Humanoides - Feudal -  100 ": race, government and its tax share.
void WriteNativesSummary(const gamedata::PlanetRecord& planet, platform::TextOutput& report) {
  // Race 0 means no natives, and the government is then not looked up at all.
  if (planet.NativeRace == 0) {
    printer::WriteLine(report, "No hay nativos.");
    return;
  }
  rules::GovernmentEntry government = rules::LookupGovernment(planet.NativeGovernment);
  // No template is set, so the percentage is written plainly, with a sign position before it and a
  // blank after it. That is why the example above shows two blanks before 100 and one behind.
  LineStatement(report)
      .PutText(rules::TrimTrailingBlanks(rules::LookupNativeRace(planet.NativeRace).Name), Adjacent)
      .PutText(" - ", Adjacent)
      .PutText(rules::TrimTrailingBlanks(government.Name), Adjacent)
      .PutText(" - ", Adjacent)
      .PutSingle(rules::TaxSharePercent(government.TaxFactor), EndOfLine);
}

void WriteStarbaseCandidateListing(const gamedata::PlanetRecord& planet,
                                   const ReportContext& context) {
  // A planet that fails the test adds nothing to the report, though its progress dot has already
  // been written.
  if (!StarbaseTest(planet)) return;
  WritePlanetLine(planet, context);
  printer::WriteEmptyLine(context.Report);
  WriteStarbaseLine(planet, context.Report);
  WriteNativesSummary(planet, context.Report);
  printer::WriteLine(context.Report, printer::kDashLine);
}

// In the order the game's rules need them: the natives' assimilation changes
// the new colonists, and the growth minimums come last.
BlockValues ComputeBlockValues(const gamedata::PlanetRecord& planet, const ReportContext& context) {
  BlockValues values;
  values.Limits = ComputeStructureLimits(planet);
  values.Colonists = ComputeColonistValues(planet, context);
  // Skipped without native clans, which leaves Natives at zero; the structure lines still receive
  // its BovinoidSupplyClans.
  if (planet.NativeClans != 0)
    values.Natives = ComputeNativeValues(planet, context, values.Colonists);
  // Reads the limit and growth percentage stored by ComputeColonistValues, so it cannot move above
  // that call.
  ComputeGrowthMinimums(planet, context, values.Colonists);
  values.StarbaseCandidate = StarbaseTest(planet);
  return values;
}

// Rows 3 to 16: the starbase line, structures, money, colonists and natives.
void WritePlanetLines(const gamedata::PlanetRecord& planet, const BlockValues& values,
                      const ReportContext& context) {
  if (values.StarbaseCandidate) {
    WriteStarbaseLine(planet, context.Report);
    printer::WriteEmptyLine(context.Report);
  }
  WriteStructureLines(planet, values.Limits, values.Natives.BovinoidSupplyClans, context);
  WriteColonistLines(planet, values.Colonists, context);
  if (planet.NativeClans != 0) WriteNativeLines(planet, values.Colonists, values.Natives, context);
}

// Rows 17 to 19: the starbase turn, the minerals and their depletion.
void WriteMiningLines(const gamedata::PlanetRecord& planet, bool starbaseCandidate,
                      const ReportContext& context) {
  // One table serves the starbase turn, the mineral lines and the depletion lines, so all three
  // work from the same extraction figures.
  MiningTable mining = ComputeMining(planet, context.Settings);
  StarbaseTurn starbaseTurn = ComputeStarbaseTurn(planet, mining);
  // A planet that has a base, or passes the starbase test now, needs no forecast of the turn.
  if (planet.BaseFlag != 1 && !starbaseCandidate)
    WriteStarbaseTurnLines(starbaseTurn, context.Game.TurnNumber, context.Report);
  WriteMineralLines(planet, mining, context.Report);
  WriteDepletionLines(planet, mining, context);
}

void WriteFullBlock(const gamedata::PlanetRecord& planet, const ReportContext& context) {
  // This line and the blank after it come before row 3, where WritePlanetLines takes over.
  WritePlanetLine(planet, context);
  printer::WriteEmptyLine(context.Report);
  BlockValues values = ComputeBlockValues(planet, context);
  WritePlanetLines(planet, values, context);
  WriteMiningLines(planet, values.StarbaseCandidate, context);
  printer::WriteLine(context.Report, printer::kDashLine);
}

}  // namespace

void AnalysePlanet(const gamedata::PlanetRecord& planet, ReportPass pass,
                   const ReportContext& context) {
  // Must precede the dot: a planet filtered out leaves no mark on the console or in the report.
  if (!PassesEntryFilter(planet, pass, context.PlayerRace)) return;
  WriteProgressDot(context.Console);
  // Passes 2 and 3 both lead to the full block; they differ in whose planets the filter lets
  // through.
  if (pass == ReportPass::StarbaseCandidatesPass)
    WriteStarbaseCandidateListing(planet, context);
  else
    WriteFullBlock(planet, context);
}

}  // namespace keldran::report
