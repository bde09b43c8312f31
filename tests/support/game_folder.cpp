#include "support/game_folder.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "driver/run.h"
#include "gamedata/game_file_images.h"
#include "platform/console.h"
#include "support/file_bytes.h"

namespace keldran::testing {
namespace fs = std::filesystem;

namespace {

bool IsReportName(const std::string& name, char gameId) {
  std::string stem = std::string("KELDRAN") + gameId + ".";
  if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return false;
  std::string extension = name.substr(stem.size());
  // The settings, the routes, and the spreadsheet, workbook, page and turn
  // memory written beside the report.
  return extension != "INI" && extension != "RUT" && extension != "CSV" && extension != "HTM" &&
         extension != "XLSX" && extension != "HIS";
}

// The newest report file of the game in folder.
std::optional<fs::path> FindReport(const fs::path& folder, char gameId) {
  std::optional<fs::path> newest;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || !IsReportName(entry.path().filename().string(), gameId))
      continue;
    if (!newest || entry.last_write_time() > fs::last_write_time(*newest)) newest = entry.path();
  }
  return newest;
}

}  // namespace

CurrentDirectory::CurrentDirectory(const fs::path& folder) : previous_(fs::current_path()) {
  fs::current_path(folder);
}

CurrentDirectory::~CurrentDirectory() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

record::PlanetRecord MakePlanet(int16_t planetId, int16_t owner) {
  record::PlanetRecord planet;
  planet.Owner = owner;
  planet.PlanetId = planetId;
  planet.FriendlyCode = {'a', 'b', 'c'};
  planet.Mines = 10;
  planet.Factories = 20;
  planet.Defenses = 5;
  planet.SurfaceNeutronium = planet.SurfaceTritanium = 50;
  planet.SurfaceDuranium = planet.SurfaceMolybdenum = 50;
  planet.ColonistClans = 1000;
  planet.Supplies = 100;
  planet.Megacredits = 500;
  planet.GroundNeutronium = planet.GroundTritanium = 1000;
  planet.GroundDuranium = planet.GroundMolybdenum = 1000;
  planet.DensityNeutronium = planet.DensityTritanium = 50;
  planet.DensityDuranium = planet.DensityMolybdenum = 50;
  planet.ColonistTax = 5;
  planet.ColonistHappiness = 90;
  planet.TemperatureCode = 50;
  return planet;
}

std::vector<std::string> DefaultPlanetNames() {
  std::vector<std::string> names;
  for (int id = 1; id <= gamedata::kPlanetNameCount; ++id)
    names.push_back("Planet " + std::to_string(id));
  return names;
}

std::vector<gamedata::RaceName> DefaultRaceNames() {
  std::vector<gamedata::RaceName> races;
  for (int race = 1; race <= gamedata::kRaceCount; ++race) {
    std::string name = "Race " + std::to_string(race);
    races.push_back({name, name, name});
  }
  return races;
}

GameFolder::GameFolder(GameFolderOptions options) : options_(std::move(options)) {
  MakeDirectory(options_.gameDir);
  WriteSettings("' Settings of the test game: every value at its default.\r\n");
  WritePlanetNames(DefaultPlanetNames());
  WriteRaceNames(DefaultRaceNames());
  WriteGameStatus(options_.turn);
  WritePlanets({});
  WriteStarbases({});
}

std::string GameFolder::DirText(const std::string& relativeDir) const {
  std::string text = (Path() / relativeDir).string();
  return text.back() == '/' ? text : text + "/";
}

void GameFolder::WriteFile(const std::string& relativePath, std::string_view bytes) const {
  fs::path path = Path() / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void GameFolder::RemoveFile(const std::string& relativePath) const {
  fs::remove(Path() / relativePath);
}

void GameFolder::MakeDirectory(const std::string& relativePath) const {
  fs::create_directories(Path() / relativePath);
}

void GameFolder::WriteSettings(std::string_view text) const {
  WriteFile(std::string("KELDRAN") + options_.gameId + ".INI", text);
}

void GameFolder::WriteRoutes(std::string_view text) const {
  WriteFile(std::string("KELDRAN") + options_.gameId + ".RUT", text);
}

void GameFolder::WritePlanetNames(const std::vector<std::string>& names) const {
  WritePlanetNames(names, options_.gameDir);
}

void GameFolder::WritePlanetNames(const std::vector<std::string>& names,
                                  const std::string& dir) const {
  WriteFile(InFolder(dir, "PLANET.NM"), gamedata::PlanetNamesImage(names));
}

void GameFolder::WriteRaceNames(const std::vector<gamedata::RaceName>& races) const {
  WriteRaceNames(races, options_.gameDir);
}

void GameFolder::WriteRaceNames(const std::vector<gamedata::RaceName>& races,
                                const std::string& dir) const {
  WriteFile(InFolder(dir, "RACE.NM"), gamedata::RaceNamesImage(races));
}

void GameFolder::WriteGamesList(const std::vector<std::string>& gameNames,
                                const std::string& dir) const {
  WriteFile(InFolder(dir, "GAMESTAT.DAT"), gamedata::GamesListImage(gameNames));
}

void GameFolder::WriteGameStatus(int16_t turn) const {
  WriteFile(GameFile(RaceFileName("GEN")), gamedata::GameStatusImage(turn));
}

void GameFolder::WritePlanets(const std::vector<record::PlanetRecord>& planets) const {
  WriteFile(GameFile(RaceFileName("PDATA")), gamedata::PlanetFileImage(planets));
}

void GameFolder::WriteStarbases(const std::vector<int16_t>& baseIds) const {
  WriteFile(GameFile(RaceFileName("BDATA")), gamedata::StarbaseFileImage(baseIds));
}

std::string GameFolder::GameFile(std::string_view fileName) const {
  return InFolder(options_.gameDir, fileName);
}

std::string GameFolder::RaceFileName(std::string_view stem) const {
  return std::string(stem) + std::to_string(options_.race) + ".DAT";
}

std::string GameFolder::InFolder(const std::string& dir, std::string_view fileName) const {
  return dir.empty() ? std::string(fileName) : dir + "/" + std::string(fileName);
}

RunResult GameFolder::Run(std::string_view commandText) const {
  RunResult result;
  platform::MemoryConsole console;
  {
    CurrentDirectory inFolder(Path());
    result.exitStatus = driver::Run(commandText, console);
  }
  result.console = console.Bytes();
  if (std::optional<fs::path> report = FindReport(Path(), options_.gameId)) {
    result.reportName = report->filename().string();
    result.report = FileBytes(*report);
  }
  fs::path spreadsheet = Path() / (std::string("KELDRAN") + options_.gameId + ".CSV");
  if (fs::is_regular_file(spreadsheet)) result.spreadsheet = FileBytes(spreadsheet);
  return result;
}

}  // namespace keldran::testing
