#include "gamedata/game_files.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/trapped_error.h"
#include "gamedata/game_file_images.h"
#include "platform/console.h"
#include "support/game_folder.h"

namespace keldran::gamedata {
namespace {
using testing::GameFolder;
using testing::MakePlanet;

// The loading steps on a game folder made by the fixture, in its subfolder
// "partida", with the program folder "programa" beside it.
class GameFilesTest : public ::testing::Test {
 protected:
  GameFilesTest() : game({.gameDir = "partida"}) {
    game.MakeDirectory("programa");
    folders = {game.DirText("programa"), game.DirText("partida"), 3, 0};
  }

  // The error number a loading step throws, 0 if none.
  template <typename Step>
  int ErrorOf(Step step) {
    try {
      step();
    } catch (const driver::TrappedError& error) {
      return error.Number();
    }
    return 0;
  }

  GameFolder game;
  GameFolders folders;
  platform::MemoryConsole console;
  GameData data;
};

TEST_F(GameFilesTest, PlanetNamesFromTheGameFolderFirst) {
  game.WritePlanetNames({"Ahora", "Bruma"}, "programa");
  game.WritePlanetNames({"Cefeo", "Dalia"});
  ASSERT_TRUE(LoadPlanetNames(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo PLANET.NM Hecho\r\n");
  EXPECT_EQ(data.PlanetNames[1], "Cefeo               ");
  EXPECT_EQ(data.PlanetNames[2], "Dalia               ");
  EXPECT_EQ(data.PlanetNames[3], std::string(20, ' '));
}

TEST_F(GameFilesTest, NameFilesFallBackToTheProgramFolder) {
  game.RemoveFile("partida/PLANET.NM");
  game.WritePlanetNames({"Ahora"}, "programa");
  game.RemoveFile("partida/RACE.NM");
  game.WriteRaceNames({{"Los Programados", "Programados", "programado"}}, "programa");
  ASSERT_TRUE(LoadPlanetNames(folders, console, data));
  ASSERT_TRUE(LoadRaceNames(folders, console, data));
  EXPECT_EQ(data.PlanetNames[1], "Ahora               ");
  EXPECT_EQ(data.RaceNames[1].FullName, "Los Programados" + std::string(15, ' '));
}

}  // namespace
}  // namespace keldran::gamedata
