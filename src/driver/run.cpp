#include "driver/run.h"

#include <new>
#include <optional>
#include <string>

#include "base/trapped_error.h"
#include "driver/banner.h"
#include "driver/command_line.h"
#include "driver/error_trap.h"
#include "driver/report_heading.h"
#include "driver/run_context.h"
#include "driver/settings_file.h"
#include "driver/thread_count.h"
#include "gamedata/game_files.h"
#include "gamedata/routes.h"
#include "gamedata/turn_store.h"
#include "platform/file_lookup.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "writers/outputs.h"
#include "writers/text/report.h"

namespace keldran::driver {
using printer::kDashLine;
using printer::WriteEmptyLine;
using printer::WriteLine;
namespace {
using base::TrappedError;
namespace error_number = base::error_number;
using platform::Colour;

void ShowBanner(platform::Console& console) {
  console.SetColours(Colour::BrightWhite, Colour::Black);
  WriteEmptyLine(console);
  WriteLine(console, kBannerLine1);
  WriteLine(console, kBannerLine2);
  WriteEmptyLine(console);
  console.SetColours(Colour::Grey, Colour::Black);
}

gamedata::GameFolders FoldersOf(const RunOptions& options) {
  return {options.ProgramDir, options.GameDir, options.PlayerRace, options.WinPlanGame};
}

// The names, the race names, the WinPlan game and the game status.
bool LoadGameStatus(RunContext& run) {
  gamedata::GameFolders folders = FoldersOf(run.Options);
  if (!gamedata::LoadPlanetNames(folders, run.Console, run.Game)) return false;
  if (!gamedata::LoadRaceNames(folders, run.Console, run.Game)) return false;
  if (run.Options.WinPlanGame != 0) gamedata::LoadGameName(folders, run.Console, run.Game);
  return gamedata::LoadGameStatus(folders, run.Console, run.Game);
}

// Creates the report file with its heading, then closes it again.
void CreateReport(const RunContext& run, const std::string& name) {
  platform::ReportFile heading(name, platform::ReportFile::Mode::Create);
  WriteReportHeading(run, heading);
  heading.Close();
}

void RunPasses(RunContext& run) {
  writers::text::TextReportContext context{run.Game, run.Settings, run.Options.PlayerRace,
                                           *run.ReportChannel, run.Console};
  writers::text::WriteReportPasses(run.Routes, context);
}

bool WritesExtraOutputs(const RunOptions& options) {
  return options.Spreadsheet || options.Workbook || options.WebPage;
}

// The turn memory serves only the outputs that show it.
bool UsesTurnMemory(const RunContext& run) {
  return WritesExtraOutputs(run.Options) &&
         gamedata::StoreInUse(run.Settings.HIS, run.Game.TurnNumber);
}

gamedata::TurnStore StoreOf(const RunContext& run) {
  return {gamedata::StoreFolder({}, run.Options.GameId), run.Options.PlayerRace, run.Settings.HIS};
}

// The earlier turns, oldest first, as the rows take them.
std::vector<writers::rows::EarlierTurn> EarlierTurnsOf(const RunContext& run) {
  std::vector<writers::rows::EarlierTurn> turns;
  for (auto turn = run.Earlier.Read.rbegin(); turn != run.Earlier.Read.rend(); ++turn)
    turns.push_back({static_cast<int16_t>(turn->Turn), turn->Planets});
  return turns;
}

// The spreadsheet, the workbook, then the page, once the report is
// complete; the console shows nothing of them. Returns the workbook's
// failure, held so that the page and the turn memory are still written.
std::optional<TrappedError> WriteExtraOutputs(const RunContext& run) {
  if (!WritesExtraOutputs(run.Options)) return std::nullopt;
  const std::string base = std::string("KELDRAN") + run.Options.GameId;
  const std::vector<writers::rows::EarlierTurn> earlier = EarlierTurnsOf(run);
  const writers::rows::RowContext rows{
      run.Game, run.Routes,          run.Settings,     run.Options.PlayerRace,
      earlier,  run.Earlier.LeftOut, run.SettingTexts, run.Threads};
  return writers::WriteSheetOutputs(
      rows, {run.Options.Spreadsheet ? base + ".CSV" : std::string(),
             run.Options.Workbook ? base + ".XLSX" : std::string(),
             run.Options.WebPage ? base + ".HTM" : std::string(), run.Options.GameId});
}

// Last of all: this turn's copies into the turn memory.
void KeepThisTurn(const RunContext& run) {
  // A planet file without a record leaves no turn to keep; the earlier
  // turns it was read against still show the planets lost.
  if (!UsesTurnMemory(run) || run.Game.PlanetTable.empty()) return;
  const std::string planets = platform::ReadWholeFile(run.Game.PlanetFile);
  const std::string starbases = platform::ReadWholeFile(run.Game.StarbaseFile);
  gamedata::WriteTurn(StoreOf(run), run.Game.TurnNumber, {planets, starbases});
}

int CommandLineExit(const CommandLine& commandLine, platform::Console& console) {
  switch (commandLine.Outcome) {
    case CommandLineOutcome::HelpAsked:
      return kExitSuccess;
    case CommandLineOutcome::Version:
      WriteLine(console, "keldran " KELDRAN_VERSION);
      return kExitSuccess;
    default:
      return kExitUsage;
  }
}

// Configuring: the command line, the settings and the routes. Returns the
// exit status when the run ends here.
std::optional<int> Configure(RunContext& run, std::string_view commandText) {
  CommandLine commandLine = ReadCommandLine(commandText, run.Console);
  if (commandLine.Outcome != CommandLineOutcome::Run)
    return CommandLineExit(commandLine, run.Console);
  run.Options = commandLine.Options;
  run.Threads = ThreadCountOfThisRun();
  run.Settings = rules::DefaultSettings(run.Options.PlayerRace);
  if (ReadSettingsFile(run.Options, run.Settings, run.Console, &run.SettingTexts) !=
      SettingsOutcome::Read)
    return kExitFailure;
  run.Routes = gamedata::ReadRoutesFile(run.Options.GameId, run.Console);
  return std::nullopt;
}

// The stages of the run in their fixed order; returns the exit status.
int RunStages(RunContext& run, std::string_view commandText) {
  ShowBanner(run.Console);
  if (std::optional<int> ended = Configure(run, commandText)) return *ended;
  if (!LoadGameStatus(run)) return kExitFailure;
  std::string reportName = ReportFileName(run.Options, run.Game.TurnNumber);
  CreateReport(run, reportName);
  if (!gamedata::LoadPlanets(FoldersOf(run.Options), run.Console, run.Game)) return kExitFailure;
  WriteConsoleHeading(run);
  run.ReportChannel =
      std::make_unique<platform::ReportFile>(reportName, platform::ReportFile::Mode::Append);
  WriteLine(*run.ReportChannel, kDashLine);
  RunPasses(run);
  run.ReportChannel->Close();  // a full disk shows here at the latest
  if (UsesTurnMemory(run))
    run.Earlier = gamedata::ReadEarlierTurns(StoreOf(run), run.Game.TurnNumber);
  const std::optional<TrappedError> workbookFailure = WriteExtraOutputs(run);
  KeepThisTurn(run);
  // A workbook held open by a spreadsheet program costs the player nothing else.
  if (workbookFailure) throw *workbookFailure;
  WriteEmptyLine(run.Console);  // ends the line of progress dots
  return kExitSuccess;
}

}  // namespace

int Run(std::string_view commandText, platform::Console& console) {
  RunContext run(console);
  try {
    return RunStages(run, commandText);
  } catch (const TrappedError& error) {
    ReportError(error.Number(), console);
    return kExitFailure;
  } catch (const std::bad_alloc&) {
    // A file far larger than any game's (a link to an endless device, say).
    ReportError(error_number::kOutOfMemory, console);
    return kExitFailure;
  }
  // The end step: the run context's destructor closes every open file.
}

}  // namespace keldran::driver
