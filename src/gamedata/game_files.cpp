#include "gamedata/game_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "driver/line_printer.h"
#include "driver/report_texts.h"
#include "driver/trapped_error.h"
#include "gamedata/file_layouts.h"
#include "gamedata/little_endian.h"
#include "platform/file_lookup.h"

namespace keldran::gamedata {
namespace {
namespace fs = std::filesystem;
using driver::EndOfLine;
using driver::LineStatement;
using driver::TrappedError;
namespace error_number = driver::error_number;

constexpr int16_t kBadRecordNumber = 63;

// "Leyendo " + the file's name + " ", the line that "Hecho" or " no encontrado." ends.
void BeginStep(platform::Console& console, std::string_view fileName) {
  LineStatement(console).PutText("Leyendo ").PutText(fileName).PutText(" ");
}

void Done(platform::Console& console) { LineStatement(console).PutText(driver::kDone, EndOfLine); }

bool NotFound(platform::Console& console) {
  LineStatement(console).PutText(driver::kNotFound, EndOfLine);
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

// A file that ends before what its layout or count promises ends the run.
void RequireSize(const std::string& file, std::size_t size) {
  if (file.size() < size) throw TrappedError(error_number::kInputPastEnd);
}

int16_t RecordCount(const std::string& file) {
  RequireSize(file, kCountSize);
  return ReadInt16(AsBytes(file), 0);
}

PlanetRecord PlanetRecordAt(const std::string& file, std::size_t index) {
  std::size_t offset = kCountSize + index * kPlanetRecordSize;
  RequireSize(file, offset + kPlanetRecordSize);
  return DecodePlanetRecord(AsBytes(file).subspan(offset).first<kPlanetRecordSize>());
}

// The BaseId of every starbase record; a negative count reads none.
std::unordered_set<int16_t> StarbasePlanetIds(const std::string& file) {
  int16_t count = RecordCount(file);
  std::unordered_set<int16_t> ids;
  if (count <= 0) return ids;
  RequireSize(file, kCountSize + static_cast<std::size_t>(count) * kStarbaseRecordSize);
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    std::size_t offset = kCountSize + i * kStarbaseRecordSize;
    ids.insert(
        DecodeStarbaseRecord(AsBytes(file).subspan(offset).first<kStarbaseRecordSize>()).BaseId);
  }
  return ids;
}

// The starbase file's base ids into baseIds; false when the file is missing.
bool ReadStarbaseFile(const GameFolders& folders, std::unordered_set<int16_t>& baseIds) {
  std::optional<fs::path> path =
      platform::FindFile(folders.GameDir, RaceFileName("BDATA", folders.PlayerRace));
  if (!path) return false;
  baseIds = StarbasePlanetIds(platform::ReadWholeFile(*path));
  return true;
}

// A base in the starbase file sets the flag; the flag is never cleared.
void MarkStarbases(const std::unordered_set<int16_t>& baseIds, std::vector<PlanetRecord>& planets) {
  for (PlanetRecord& planet : planets)
    if (baseIds.contains(planet.PlanetId)) planet.BaseFlag = 1;
}

// Names 1 to 500 of 20 bytes each; one that the end of the file cuts short
// keeps the bytes that are there, padded with blanks.
void ReadPlanetNames(std::string_view file, GameData& game) {
  const std::size_t size = kPlanetNameSize;
  std::size_t count = std::min<std::size_t>(kPlanetNameCount, (file.size() + size - 1) / size);
  for (std::size_t id = 1; id <= count; ++id)
    game.PlanetNames[id] = Padded(file.substr((id - 1) * size, size), size);
}

struct RaceNameField {
  std::string RaceName::*member;
  std::size_t width;
};

// Three lists of eleven fields: the full names, the short names, the adjectives.
void ReadRaceNames(const std::string& file, GameData& game) {
  constexpr RaceNameField kFields[] = {{&RaceName::FullName, kFullNameSize},
                                       {&RaceName::ShortName, kShortNameSize},
                                       {&RaceName::Adjective, kAdjectiveSize}};
  RequireSize(file, kRaceNamesSize);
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
  ReadPlanetNames(platform::ReadWholeFile(*path), game);
  Done(console);
  return true;
}

bool LoadRaceNames(const GameFolders& folders, platform::Console& console, GameData& game) {
  game.RaceNames[0] = {Padded("Ninguno", kFullNameSize), Padded("Ninguno", kShortNameSize),
                       Padded("Ninguno", kAdjectiveSize)};
  BeginStep(console, "RACE.NM");
  std::optional<fs::path> path = FindNameFile(folders, "RACE.NM");
  if (!path) return NotFound(console);
  ReadRaceNames(platform::ReadWholeFile(*path), game);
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
  if (folders.WinPlanGame < 1) throw TrappedError(kBadRecordNumber);
  std::string file = platform::ReadWholeFile(*path);
  std::size_t record = static_cast<std::size_t>(folders.WinPlanGame - 1) * kGamesListRecordSize;
  RequireSize(file, record + kGamesListRecordSize);
  game.GameName = file.substr(record + kGameNameOffset, kGameNameSize);
  Done(console);
}

bool LoadGameStatus(const GameFolders& folders, platform::Console& console, GameData& game) {
  std::string fileName = RaceFileName("GEN", folders.PlayerRace);
  BeginStep(console, fileName);
  std::optional<fs::path> path = platform::FindFile(folders.GameDir, fileName);
  if (!path) return NotFound(console);
  std::string file = platform::ReadWholeFile(*path);
  RequireSize(file, kGameStatusSize);
  game.TurnNumber = ReadInt16(AsBytes(file), kTurnNumberOffset);
  Done(console);
  return true;
}

bool LoadPlanets(const GameFolders& folders, platform::Console& console, GameData& game) {
  std::string fileName = RaceFileName("PDATA", folders.PlayerRace);
  BeginStep(console, fileName);
  std::optional<fs::path> path = platform::FindFile(folders.GameDir, fileName);
  if (!path) return NotFound(console);
  std::string file = platform::ReadWholeFile(*path);
  int16_t count = RecordCount(file);
  if (count < 0) throw TrappedError(error_number::kSubscriptOutOfRange);
  game.PlanetTable.clear();
  std::unordered_set<int16_t> baseIds;
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    game.PlanetTable.push_back(PlanetRecordAt(file, i));
    // The starbase file is read once, right after the first planet record:
    // a planet file without records never opens it.
    if (i == 0 && !ReadStarbaseFile(folders, baseIds)) return NotFound(console);
  }
  MarkStarbases(baseIds, game.PlanetTable);
  Done(console);
  return true;
}

}  // namespace keldran::gamedata
