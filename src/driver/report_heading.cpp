/*
 * Names the report file and writes the opening lines of the report and of the console's progress
 * output. Both headings share the race line and the turn line, which are filled from the run
 * context, so the options and the game status must be loaded before they are written.
 */
#include "driver/report_heading.h"

#include "driver/banner.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "rules/numeric.h"

namespace keldran::driver {
using printer::EndOfLine;
using printer::kDashLine;
using printer::LineStatement;
using printer::WriteEmptyLine;
using printer::WriteLine;
namespace {

// "Juego : " + name + " - " with no line end, then "Turno :" and the game.
void WriteTurnLine(const RunContext& run, platform::TextOutput& output) {
  if (run.Options.WinPlanGame != 0)
    LineStatement(output).PutText("Juego : ").PutText(run.Game.GameName).PutText(" - ");
  LineStatement(output)
      .PutText("Turno :")
      .PutInteger(run.Game.TurnNumber)
      .PutText(" - Partida : ")
      .PutText(std::string_view(&run.Options.GameId, 1), EndOfLine);
}

void WriteRaceLine(const RunContext& run, platform::TextOutput& output) {
  LineStatement(output)
      .PutText("Raza  : ")
      .PutText(run.Game.RaceFullName(run.Options.PlayerRace), EndOfLine);
}

}  // namespace

std::string ReportFileName(const RunOptions& options, int16_t turnNumber) {
  std::string name = "KELDRAN";
  name += options.GameId;
  name += '.';
  if (options.TextOutput) return name + "TXT";
  // Adding 1000 supplies the leading zeros: turn 7 becomes 1007 and gives "007", turn 1234 becomes
  // 2234 and gives "234".
  std::string digits = std::to_string(rules::Add32(turnNumber, 1000));
  return name + digits.substr(digits.size() > 3 ? digits.size() - 3 : 0);
}

void WriteReportHeading(const RunContext& run, platform::TextOutput& report) {
  WriteLine(report, kDashLine);
  WriteLine(report, kBannerLine1);
  WriteLine(report, kBannerLine2);
  WriteEmptyLine(report);
  WriteRaceLine(run, report);
  WriteTurnLine(run, report);
  WriteEmptyLine(report);
}

void WriteConsoleHeading(const RunContext& run) {
  WriteEmptyLine(run.Console);
  WriteRaceLine(run, run.Console);
  // Left without a line end so that WriteTurnLine finishes the same console line.
  LineStatement(run.Console).PutText("Analizando Planetas - ");
  WriteTurnLine(run, run.Console);
}

}  // namespace keldran::driver
