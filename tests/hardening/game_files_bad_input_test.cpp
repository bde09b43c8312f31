// The game files cut short, with bad record counts, or replaced by a
// directory: each ends the run with its numbered error on the line of the
// step that met it, or the run goes on as the rules for short files say.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gamedata/game_file_images.h"
#include "hardening/bad_input_run.h"
#include "rules/cp850.h"
#include "support/game_folder.h"

namespace keldran::testing {
namespace {
using rules::operator""_cp850;

constexpr std::string_view kCommand = "/P1 /R3 /WP1";
const std::string kHeadingEnd = " - Partida : 1\r\n\r\n";

// A game of two planets of the player, 12 with a starbase, and a games list.
void WriteTwoPlanetGame(const GameFolder& game) {
  game.WritePlanets({MakePlanet(12), MakePlanet(45)});
  game.WriteStarbases({12});
  game.WriteGamesList({"Partida uno"});
}

std::string BytesOf(const GameFolder& game, const std::string& file) {
  std::ifstream in(game.Path() / file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct CutFile {
  const char* file;
  std::size_t size;  // bytes left
  const char* step;  // the progress text the error interrupts
};

TEST(GameFilesBadInputTest, FileCutShortIsErrorSixtyTwo) {
  const CutFile cases[] = {
      {"RACE.NM", 0, "Leyendo RACE.NM "},
      {"RACE.NM", 1, "Leyendo RACE.NM "},
      {"RACE.NM", 681, "Leyendo RACE.NM "},
      {"GAMESTAT.DAT", 0, "Leyendo GAMESTAT.DAT "},
      {"GAMESTAT.DAT", 1, "Leyendo GAMESTAT.DAT "},
      {"GAMESTAT.DAT", 205, "Leyendo GAMESTAT.DAT "},
      {"GEN3.DAT", 0, "Leyendo GEN3.DAT "},
      {"GEN3.DAT", 1, "Leyendo GEN3.DAT "},
      {"GEN3.DAT", 154, "Leyendo GEN3.DAT "},
      {"PDATA3.DAT", 0, "Leyendo PDATA3.DAT "},
      {"PDATA3.DAT", 1, "Leyendo PDATA3.DAT "},
      {"PDATA3.DAT", 2 + 84, "Leyendo PDATA3.DAT "},       // the first record
      {"PDATA3.DAT", 2 + 85 + 84, "Leyendo PDATA3.DAT "},  // the second record
      {"BDATA3.DAT", 0, "Leyendo PDATA3.DAT "},
      {"BDATA3.DAT", 1, "Leyendo PDATA3.DAT "},
      {"BDATA3.DAT", 2 + 155, "Leyendo PDATA3.DAT "},
  };
  for (const CutFile& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " cut at " + std::to_string(c.size));
    GameFolder game;
    WriteTwoPlanetGame(game);
    game.WriteFile(c.file, BytesOf(game, c.file).substr(0, c.size));
    RunResult run = RunOnBadInput(game, kCommand);
    EXPECT_TRUE(EndedWithError(run, c.step, 62));
    // The heading is written before the planets are read, and nothing after it.
    bool afterHeading = std::string_view(c.step) == "Leyendo PDATA3.DAT ";
    EXPECT_EQ(run.reportName, afterHeading ? "KELDRAN1.045" : "");
    if (afterHeading) {
      EXPECT_TRUE(run.report.ends_with(kHeadingEnd)) << run.report;
    }
  }
}

struct CutNames {
  std::size_t size;
  std::string first;  // the names of planets 1 and 500
  std::string last;
};

TEST(GameFilesBadInputTest, PlanetNamesCutShortLeaveBlankNames) {
  const CutNames cases[] = {
      {0, std::string(20, ' '), std::string(20, ' ')},
      {1, "A" + std::string(19, ' '), std::string(20, ' ')},
      {9999, "Alfa" + std::string(16, ' '), "Omega Centauri Prim "},
  };
  const std::string kPlanetLineEnd("  50°  FC abc|"_cp850);
  for (const CutNames& c : cases) {
    SCOPED_TRACE("PLANET.NM cut at " + std::to_string(c.size));
    GameFolder game;
    std::vector<std::string> names = DefaultPlanetNames();
    names.front() = "Alfa";
    names.back() = "Omega Centauri Prime";
    game.WriteFile("PLANET.NM", gamedata::PlanetNamesImage(names).substr(0, c.size));
    game.WritePlanets({MakePlanet(1), MakePlanet(500)});
    RunResult run = RunOnBadInput(game, "/P1 /R3");
    EXPECT_TRUE(CompleteReport(run, 2));
    EXPECT_EQ(
        LinesStartingWith(run.report, "Planeta : "),
        "Planeta :   1 " + c.first + kPlanetLineEnd + "Planeta : 500 " + c.last + kPlanetLineEnd);
  }
}

// A planet or starbase file with its 16-bit record count replaced.
std::string WithCount(std::string file, int16_t count) {
  file[0] = static_cast<char>(static_cast<uint16_t>(count) & 0xFF);
  file[1] = static_cast<char>(static_cast<uint16_t>(count) >> 8);
  return file;
}

struct BadCount {
  const char* file;
  int16_t count;
  int16_t error;  // 0: the run goes on
};

TEST(GameFilesBadInputTest, RecordCountsOutsideTheFile) {
  const BadCount cases[] = {
      {"PDATA3.DAT", -1, 9},     {"PDATA3.DAT", -32768, 9}, {"PDATA3.DAT", 32767, 62},
      {"PDATA3.DAT", 3, 62},     {"BDATA3.DAT", -1, 0},     {"BDATA3.DAT", -32768, 0},
      {"BDATA3.DAT", 32767, 62}, {"BDATA3.DAT", 2, 62},
  };
  for (const BadCount& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " counting " + std::to_string(c.count));
    GameFolder game;
    WriteTwoPlanetGame(game);
    game.WriteFile(c.file, WithCount(BytesOf(game, c.file), c.count));
    RunResult run = RunOnBadInput(game, kCommand);
    if (c.error != 0) {
      EXPECT_TRUE(EndedWithError(run, "Leyendo PDATA3.DAT ", c.error));
      EXPECT_TRUE(run.report.ends_with(kHeadingEnd)) << run.report;
      continue;
    }
    // A negative starbase count reads no base: planet 12 keeps its own flag.
    EXPECT_TRUE(CompleteReport(run, 2));
    EXPECT_EQ(run.report.find("Starbase en el Planeta"), std::string::npos);
  }
}

struct TurnCase {
  int16_t turn;
  const char* reportName;  // the last three characters of the turn + 1000
};

TEST(GameFilesBadInputTest, TurnNumbersAtTheEndsOfTheirRange) {
  const TurnCase cases[] = {
      {-32768, "KELDRAN1.768"},
      {-1001, "KELDRAN1.-1"},
      {-1000, "KELDRAN1.0"},
      {32767, "KELDRAN1.767"},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.turn);
    GameFolder game({.turn = c.turn, .gameDir = ""});
    // The turn is added to every depletion turn and the starbase turn.
    game.WritePlanets({MakePlanet(12), MakePlanet(45)});
    RunResult run = RunOnBadInput(game, "/P1 /R3");
    EXPECT_TRUE(CompleteReport(run, 2));
    EXPECT_EQ(run.reportName, c.reportName);
    EXPECT_NE(run.report.find("\r\nTurno :" + std::string(c.turn < 0 ? "" : " ") +
                              std::to_string(c.turn) + "  - Partida : 1\r\n"),
              std::string::npos);
  }
}

struct DirectoryFile {
  const char* file;
  const char* step;
};

TEST(GameFilesBadInputTest, InputThatIsADirectoryIsErrorSeventyFive) {
  const DirectoryFile cases[] = {
      {"KELDRAN1.INI", "Leyendo KELDRAN1.INI o KELDRAN.INI "},
      {"KELDRAN1.RUT", "Leyendo KELDRAN1.INI o KELDRAN.INI Hecho\r\n"},
      {"PLANET.NM", "Leyendo PLANET.NM "},
      {"RACE.NM", "Leyendo RACE.NM "},
      {"GAMESTAT.DAT", "Leyendo GAMESTAT.DAT "},
      {"GEN3.DAT", "Leyendo GEN3.DAT "},
      {"PDATA3.DAT", "Leyendo PDATA3.DAT "},
      {"BDATA3.DAT", "Leyendo PDATA3.DAT "},
  };
  for (const DirectoryFile& c : cases) {
    SCOPED_TRACE(c.file);
    GameFolder game;
    WriteTwoPlanetGame(game);
    game.RemoveFile(c.file);
    game.MakeDirectory(std::string(c.file) + "/inside");
    EXPECT_TRUE(EndedWithError(RunOnBadInput(game, kCommand), c.step, 75));
  }
}

}  // namespace
}  // namespace keldran::testing
