// A complete game folder for end-to-end tests, written from C++ values.
//
// The constructor writes, into a fresh temporary folder, a complete game 1
// for race 3 at turn 45:
//   KELDRAN1.INI   a settings file holding one comment line (all defaults)
//   PLANET.NM      "Planet 1" to "Planet 500"
//   RACE.NM        "Race 1" to "Race 11" (full name, short name, adjective)
//   GEN3.DAT       turn 45
//   PDATA3.DAT     no planets
//   BDATA3.DAT     no starbases
// The game files go into the game folder (the folder itself unless
// options.gameDir names a subfolder); there is no routes file and no
// GAMESTAT.DAT. A test replaces or removes only the files it is about, then
// runs the whole program in the folder:
//
//   GameFolder game;
//   game.WritePlanets({MakePlanet(12), MakePlanet(45)});
//   game.WriteRoutes("Norte, 012 045\r\n");
//   RunResult run = game.Run("/P1 /R3");
//   EXPECT_EQ(run.exitStatus, 0);
//   EXPECT_NE(run.report.find("Ruta : Norte"), std::string::npos);
//
// File names are written exactly as given (upper case unless a test asks for
// another case). Paths are relative to the folder, with "/" separators.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_data.h"
#include "record/planet_record.h"
#include "support/program_runner.h"

namespace keldran::testing {

struct GameFolderOptions {
  char gameId = '1';
  int16_t race = 3;
  int16_t turn = 45;
  std::string gameDir;  // subfolder of the game files, "" for the folder itself
};

// Makes a folder the current directory until the end of the scope, for
// tests of code that reads from the current directory.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& folder);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// What a run of the program left: its exit status, the console's bytes (code
// page 850, no colours), the report file (the newest "KELDRAN" + game + ".*"
// file other than the settings, routes, spreadsheet and page files; empty
// name if none; neither the workbook nor the turn memory) and the
// spreadsheet file, when there is one.
struct RunResult {
  int exitStatus = -1;
  std::string console;
  std::string reportName;
  std::string report;
  std::string spreadsheet;
};

// A planet of the given owner with plausible values: friendly code "abc",
// 1000 colonist clans at tax 5 and happiness 90, 10 mines, 20 factories,
// 5 defense posts, 500 megacredits, 100 supplies, 50 of each mineral on the
// surface and 1000 in the ground at density 50, no natives, temperature 50,
// no starbase.
record::PlanetRecord MakePlanet(int16_t planetId, int16_t owner = 3);

// "Planet 1" to "Planet 500", and "Race 1" to "Race 11" in every field.
std::vector<std::string> DefaultPlanetNames();
std::vector<gamedata::RaceName> DefaultRaceNames();

class GameFolder {
 public:
  explicit GameFolder(GameFolderOptions options = {});

  const std::filesystem::path& Path() const { return folder_.Path(); }
  const GameFolderOptions& Options() const { return options_; }
  // The absolute directory text of a subfolder, ending in "/", as the game
  // file loaders take it; by default the game folder.
  std::string DirText() const { return DirText(options_.gameDir); }
  std::string DirText(const std::string& relativeDir) const;

  // Any file, replacing one of that name; directories are created.
  void WriteFile(const std::string& relativePath, std::string_view bytes) const;
  void RemoveFile(const std::string& relativePath) const;
  void MakeDirectory(const std::string& relativePath) const;

  // The files of the game. The game files go into the game folder unless
  // dir names another subfolder ("" is the folder itself).
  void WriteSettings(std::string_view text) const;  // "KELDRAN" + game + ".INI"
  void WriteRoutes(std::string_view text) const;    // "KELDRAN" + game + ".RUT"
  void WritePlanetNames(const std::vector<std::string>& names) const;
  void WritePlanetNames(const std::vector<std::string>& names, const std::string& dir) const;
  void WriteRaceNames(const std::vector<gamedata::RaceName>& races) const;
  void WriteRaceNames(const std::vector<gamedata::RaceName>& races, const std::string& dir) const;
  // "GAMESTAT.DAT", one record per WinPlan game 1, 2, ...; in the folder itself.
  void WriteGamesList(const std::vector<std::string>& gameNames, const std::string& dir = "") const;
  void WriteGameStatus(int16_t turn) const;  // "GEN" + race + ".DAT"
  void WritePlanets(const std::vector<record::PlanetRecord>& planets) const;  // "PDATA"...
  void WriteStarbases(const std::vector<int16_t>& baseIds) const;  // "BDATA" + race + ".DAT"
  // A game file's path in the game folder, e.g. GameFile("PDATA3.DAT"), for
  // raw or cut contents written with WriteFile.
  std::string GameFile(std::string_view fileName) const;
  std::string RaceFileName(std::string_view stem) const;  // "PDATA" -> "PDATA3.DAT"

  // Runs keldran::driver::Run(commandText) with the folder as the current
  // directory (restored afterwards), e.g. Run("/P1 /R3").
  RunResult Run(std::string_view commandText) const;

 private:
  std::string InFolder(const std::string& dir, std::string_view fileName) const;

  GameFolderOptions options_;
  ScratchFolder folder_;
};

}  // namespace keldran::testing
