/*
 * Finds the game files, reads them into one shared GameData and reports each step on a single
 * console line. A loader opens that line, looks the file up, reads it and closes the line with the
 * outcome. Planet and race names may come from either folder, the game name from the program
 * folder only, the turn and the planets from the game folder only. RequireSize and ReadExactly
 * throw on a short file, which leaves the line without its ending.
 */
#include "gamedata/game_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/trapped_error.h"
#include "gamedata/file_layouts.h"
#include "gamedata/record_files.h"
#include "platform/file_lookup.h"
#include "platform/input_file.h"
#include "printer/line_printer.h"
#include "printer/report_texts.h"
#include "record/little_endian.h"

namespace keldran::gamedata {
namespace {
namespace fs = std::filesystem;
using base::TrappedError;
using printer::EndOfLine;
using printer::LineStatement;
namespace error_number = base::error_number;

constexpr int16_t kBadRecordNumber = 63;

// "Leyendo " + the file's name + " ", the line that "Hecho" or " no encontrado." ends.
void BeginStep(platform::Console& console, std::string_view fileName) {
  LineStatement(console).PutText("Leyendo ").PutText(fileName).PutText(" ");
}

void Done(platform::Console& console) { LineStatement(console).PutText(printer::kDone, EndOfLine); }

// Returns false so that a loader can end its line and report the missing file in one return
// statement.
bool NotFound(platform::Console& console) {
  LineStatement(console).PutText(printer::kNotFound, EndOfLine);
  return false;
}

std::string RaceFileName(std::string_view stem, int16_t race) {
  return std::string(stem) + std::to_string(race) + ".DAT";
}

// A name file is taken from the game folder, else from the program folder.
std::optional<fs::path> FindNameFile(const GameFolders& folders, std::string_view fileName) {
  if (std::optional<fs::path> inGame = platform::FindFile(folders.GameDir, fileName)) return inGame;
  return platform::FindFile(folders.ProgramDir, fileName);
}

// A file that ends before what its layout promises ends the run.
void RequireSize(const std::string& file, std::size_t size) {
  if (file.size() < size) throw TrappedError(error_number::kInputPastEnd);
}

// Names 1 to 500 of 20 bytes each; one that the end of the file cuts short
// keeps the bytes that are there, padded with blanks.
void ReadPlanetNames(std::string_view file, GameData& game) {
  const std::size_t size = kPlanetNameSize;
  // Rounds up so that a cut last name counts too: 45 bytes give (45 + 19) / 20 = 3 names, the
  // third with 5 bytes and 15 blanks. Ids beyond the count keep the blanks they had.
  std::size_t count = std::min<std::size_t>(kPlanetNameCount, (file.size() + size - 1) / size);
  for (std::size_t id = 1; id <= count; ++id)
    game.PlanetNames[id] = Padded(file.substr((id - 1) * size, size), size);
}

// Pairs a member of RaceName with its width in the file, so one loop can read the three lists.
struct RaceNameField {
  std::string RaceName::*member;
  std::size_t width;
};

// Three lists of eleven fields: the full names, the short names, the adjectives.
void ReadRaceNames(const std::string& file, GameData& game) {
  constexpr RaceNameField kFields[] = {{&RaceName::FullName, kFullNameSize},
                                       {&RaceName::ShortName, kShortNameSize},
                                       {&RaceName::Adjective, kAdjectiveSize}};
  // Checked before the first cut, since substr throws its own exception for an offset past the end
  // and quietly shortens a field that is only partly there.
  RequireSize(file, kRaceNamesSize);
  // The offset runs on through all three lists: the short names begin at 330, the adjectives at
  // 550, and the last one ends at 682. The order of kFields is therefore the order in the file.
  std::size_t offset = 0;
  for (const RaceNameField& field : kFields) {
    for (std::size_t race = 1; race <= std::size_t{kRaceCount}; ++race, offset += field.width)
      game.RaceNames[race].*field.member = file.substr(offset, field.width);
  }
}

}  // namespace

bool LoadPlanetNames(const GameFolders& folders, platform::Console& console, GameData& game) {
  BeginStep(console, "PLANET.NM");
  std::optional<fs::path> path = FindNameFile(folders, "PLANET.NM");
  if (!path) return NotFound(console);
  // Read may return less than the 10,000 bytes asked for; a short file is accepted here, unlike in
  // the other loaders.
  ReadPlanetNames(platform::InputFile(*path).Read(kPlanetNameCount * kPlanetNameSize), game);
  Done(console);
  return true;
}

bool LoadRaceNames(const GameFolders& folders, platform::Console& console, GameData& game) {
  // Entry 0 is not in the file, whose first name belongs to race 1, so it is set here, before a
  // missing file can end the load.
  game.RaceNames[0] = {Padded("Ninguno", kFullNameSize), Padded("Ninguno", kShortNameSize),
                       Padded("Ninguno", kAdjectiveSize)};
  BeginStep(console, "RACE.NM");
  std::optional<fs::path> path = FindNameFile(folders, "RACE.NM");
  if (!path) return NotFound(console);
  ReadRaceNames(platform::InputFile(*path).Read(kRaceNamesSize), game);
  Done(console);
  return true;
}

void LoadGameName(const GameFolders& folders, platform::Console& console, GameData& game) {
  BeginStep(console, "GAMESTAT.DAT");
  std::optional<fs::path> path = platform::FindFile(folders.ProgramDir, "GAMESTAT.DAT");
  if (!path) {
    NotFound(console);  // not needed for the report: the run goes on
    return;
  }
  // Games count from 1. Without this check, 0 would turn into a huge unsigned offset in the next
  // step.
  if (folders.WinPlanGame < 1) throw TrappedError(kBadRecordNumber);
  // Game 3 starts at 2 * 206 = 412, so its name is at 412 + 184 = 596.
  std::size_t record = static_cast<std::size_t>(folders.WinPlanGame - 1) * kGamesListRecordSize;
  platform::InputFile input(*path);
  // Reads from the start of the file through the wanted record; later records are not needed and
  // may be absent.
  std::string file = ReadExactly(input, record + kGamesListRecordSize);
  game.GameName = file.substr(record + kGameNameOffset, kGameNameSize);
  Done(console);
}

bool LoadGameStatus(const GameFolders& folders, platform::Console& console, GameData& game) {
  std::string fileName = RaceFileName("GEN", folders.PlayerRace);
  BeginStep(console, fileName);
  std::optional<fs::path> path = platform::FindFile(folders.GameDir, fileName);
  if (!path) return NotFound(console);
  platform::InputFile input(*path);
  std::string file = ReadExactly(input, kGameStatusSize);
  game.TurnNumber = record::ReadInt16(record::AsBytes(file), kTurnNumberOffset);
  Done(console);
  return true;
}

bool LoadPlanets(const GameFolders& folders, platform::Console& console, GameData& game) {
  std::string fileName = RaceFileName("PDATA", folders.PlayerRace);
  BeginStep(console, fileName);
  std::optional<fs::path> path = platform::FindFile(folders.GameDir, fileName);
  if (!path) return NotFound(console);
  std::optional<std::vector<record::PlanetRecord>> planets =
      ReadPlanetRecords(*path, [&folders, &game] {
        // Runs only after the first planet record has been read, so StarbaseFile keeps its old
        // value when the planet file has no records.
        std::optional<fs::path> starbases =
            platform::FindFile(folders.GameDir, RaceFileName("BDATA", folders.PlayerRace));
        if (starbases) game.StarbaseFile = *starbases;
        return starbases;
      });
  // Nothing comes back only when the starbase file is missing; the line that named the planet file
  // is then ended as not found.
  if (!planets) return NotFound(console);
  // The table and its path are replaced only once both files have been read, so a failure leaves
  // the earlier ones in place.
  game.PlanetTable = std::move(*planets);
  game.PlanetFile = *path;
  Done(console);
  return true;
}

}  // namespace keldran::gamedata
