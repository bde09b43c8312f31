/*
 * Checks one loading step at a time how the files of a game end up in GameData, what the step
 * writes to the console, and how it ends. A test lays out files through GameFolder, whole or cut
 * at a chosen byte, runs a step on the fixture's folders, console and data, and then compares
 * those. A missing file is reported on the console without an exception, while a short or
 * impossible one throws a TrappedError whose number is checked. The planet step also reads the
 * starbase file, so the tests pin down the order in which the two are opened and read.
 */
#include "gamedata/game_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/trapped_error.h"
#include "gamedata/game_file_images.h"
#include "platform/console.h"
#include "support/game_folder.h"

namespace keldran::gamedata {
namespace {
using testing::GameFolder;
using testing::MakePlanet;

// The loaded names keep their fixed width, so an expected text is the name plus its padding:
// "Cefeo" and 15 blanks make the 20 of a planet name.
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// The loading steps on a game folder made by the fixture: the game files in
// "partida", and a program folder "programa" beside it.
class GameFilesTest : public ::testing::Test {
 protected:
  GameFilesTest() : game({.gameDir = "partida"}) {
    game.MakeDirectory("programa");
    // Program folder, game folder, player race 3 (hence PDATA3.DAT and GEN3.DAT) and WinPlan game
    // 0; tests that need another race or game change the field before loading.
    folders = {game.DirText("programa"), game.DirText("partida"), 3, 0};
  }

  // The error number that a loading step throws, 0 if none.
  template <typename Step>
  static int ErrorOf(Step step) {
    // The step's own result is dropped, so 0 means only that nothing was thrown: a step that
    // returns false for a missing file gives 0 too. Exceptions other than TrappedError pass
    // through and fail the test.
    try {
      step();
    } catch (const base::TrappedError& error) {
      return error.Number();
    }
    return 0;
  }

  int LoadPlanetsError() {
    return ErrorOf([this] { LoadPlanets(folders, console, data); });
  }

  // Takes raw bytes, so that a test can write a cut or altered image that WritePlanets would not
  // produce.
  void WritePlanetFile(const std::string& bytes) {
    game.WriteFile(game.GameFile("PDATA3.DAT"), bytes);
  }

  GameFolder game;
  GameFolders folders;
  // Keeps the output of all the steps run in a test, so a second load adds its line after the
  // first one's.
  platform::MemoryConsole console;
  GameData data;
};

// --- Planet and race names -------------------------------------------------

TEST_F(GameFilesTest, PlanetNamesFromTheGameFolderBeforeTheProgramFolder) {
  // Both folders hold a PLANET.NM with different names, so the loaded ones tell which file was
  // read.
  game.WritePlanetNames({"Ahora", "Bruma"}, "programa");
  game.WritePlanetNames({"Cefeo", "Dalia"});
  ASSERT_TRUE(LoadPlanetNames(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo PLANET.NM Hecho\r\n");
  EXPECT_EQ(data.PlanetNames[1], "Cefeo" + Blanks(15));
  EXPECT_EQ(data.PlanetNames[2], "Dalia" + Blanks(15));
}

// Each name file is searched for on its own: here the planet names come from the program folder
// and the race names from the game folder.
TEST_F(GameFilesTest, NamesFoundInEitherFolder) {
  game.RemoveFile("partida/PLANET.NM");
  game.WritePlanetNames({"Ahora"}, "programa");
  game.WriteRaceNames({{"Los del Juego", "Jugadores", "jugador"}});
  ASSERT_TRUE(LoadPlanetNames(folders, console, data));
  ASSERT_TRUE(LoadRaceNames(folders, console, data));
  EXPECT_EQ(data.PlanetNames[1], "Ahora" + Blanks(15));
  EXPECT_EQ(data.RaceNames[1].FullName, "Los del Juego" + Blanks(17));
}

// A missing file makes the step return false; it is not a trapped error, and the reason stands on
// the console line.
TEST_F(GameFilesTest, PlanetNamesInNeitherFolder) {
  game.RemoveFile("partida/PLANET.NM");
  EXPECT_FALSE(LoadPlanetNames(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo PLANET.NM  no encontrado.\r\n");
}

TEST_F(GameFilesTest, NamesThatTheFileDoesNotSupplyAreBlank) {
  struct Case {
    std::size_t size;    // bytes of PLANET.NM
    std::size_t lastId;  // the last name the file supplies
    std::string lastName;
  };
  // 500 names of 20 bytes, so name n starts at byte (n - 1) * 20. A size of 44 * 20 + 5 = 885
  // holds 44 whole names and the first five letters of the 45th, "Plane".
  const std::string full = PlanetNamesImage(testing::DefaultPlanetNames());
  const Case cases[] = {
      {0, 0, ""},
      {300 * 20, 300, "Planet 300" + Blanks(10)},
      {44 * 20 + 5, 45, "Plane" + Blanks(15)},  // cut short: the bytes there
      {full.size(), 500, "Planet 500" + Blanks(10)},
  };
  for (const Case& c : cases) {
    game.WriteFile("partida/PLANET.NM", full.substr(0, c.size));
    // Fresh data for each case, so that names left by the case before cannot hide a missing blank.
    GameData loaded;
    ASSERT_TRUE(LoadPlanetNames(folders, console, loaded));
    // The empty file supplies no name, and entry 0 belongs to no planet, so there is nothing to
    // compare.
    if (c.lastId > 0) {
      EXPECT_EQ(loaded.PlanetNames[c.lastId], c.lastName) << c.size;
    }
    // Starts after the last supplied name; for the full file that is 501 and the loop does not
    // run.
    for (std::size_t id = c.lastId + 1; id <= 500; ++id)
      ASSERT_EQ(loaded.PlanetNames[id], Blanks(20)) << c.size << " id " << id;
  }
}

TEST_F(GameFilesTest, PlanetNamesBeyondTheFiveHundredthAreIgnored) {
  std::vector<std::string> names = testing::DefaultPlanetNames();
  names.push_back("Sobrante");
  game.WritePlanetNames(names);
  ASSERT_TRUE(LoadPlanetNames(folders, console, data));
  // 500 planets and the unused entry 0, which lets a planet's id be its index.
  EXPECT_EQ(data.PlanetNames.size(), 501u);
  EXPECT_EQ(data.PlanetNames[500], "Planet 500" + Blanks(10));
}

TEST_F(GameFilesTest, RaceNamesInThreeListsAfterNinguno) {
  std::vector<RaceName> races = testing::DefaultRaceNames();
  races[0] = {"The Solar Federation", "Federation", "Fed"};
  races[10] = {"The Missing Colonies of Man", "Colonies", "Colonial"};
  // 682 is 11 races times 30 + 20 + 12 characters for the full name, short name and adjective;
  // what follows must not disturb them.
  std::string bytes = RaceNamesImage(races) + "anything after byte 682";
  game.WriteFile("partida/RACE.NM", bytes);
  ASSERT_TRUE(LoadRaceNames(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo RACE.NM Hecho\r\n");
  // Entry 0 is supplied by the program and not by the file, so the file's first race lands at 1
  // and races[10] at 11.
  EXPECT_EQ(data.RaceNames[0].FullName, "Ninguno" + Blanks(23));
  EXPECT_EQ(data.RaceNames[0].ShortName, "Ninguno" + Blanks(13));
  EXPECT_EQ(data.RaceNames[0].Adjective, "Ninguno" + Blanks(5));
  EXPECT_EQ(data.RaceNames[1].FullName, "The Solar Federation" + Blanks(10));
  EXPECT_EQ(data.RaceNames[1].ShortName, "Federation" + Blanks(10));
  EXPECT_EQ(data.RaceNames[1].Adjective, "Fed" + Blanks(9));
  EXPECT_EQ(data.RaceNames[11].FullName, "The Missing Colonies of Man" + Blanks(3));
  EXPECT_EQ(data.RaceNames[11].ShortName, "Colonies" + Blanks(12));
  EXPECT_EQ(data.RaceNames[11].Adjective, "Colonial" + Blanks(4));
  EXPECT_EQ(data.RaceNames[5].FullName, "Race 5" + Blanks(24));
}

// One byte less than the 682 needed. Unlike a short PLANET.NM, which leaves blanks, this ends in
// an error.
TEST_F(GameFilesTest, ShortRaceNamesFileIsErrorSixtyTwo) {
  game.WriteFile("partida/RACE.NM", RaceNamesImage(testing::DefaultRaceNames()).substr(0, 681));
  EXPECT_EQ(ErrorOf([this] { LoadRaceNames(folders, console, data); }), 62);
}

TEST_F(GameFilesTest, RaceNamesInNeitherFolder) {
  game.RemoveFile("partida/RACE.NM");
  EXPECT_FALSE(LoadRaceNames(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo RACE.NM  no encontrado.\r\n");
}

// --- WinPlan games list and game status ------------------------------------

TEST_F(GameFilesTest, GameNameFromTheRecordOfTheWinPlanGame) {
  folders.WinPlanGame = 3;
  game.WriteGamesList({"Primera", "Segunda", "La tercera partida larga"}, "programa");
  LoadGameName(folders, console, data);
  EXPECT_EQ(console.Bytes(), "Leyendo GAMESTAT.DAT Hecho\r\n");
  // The name field has 22 characters, so the 24 of the title lose their last two.
  EXPECT_EQ(data.GameName, "La tercera partida lar");  // bytes 596 to 617 of the file
}

// The list lies in the game folder, where it does not count. The name becomes 22 blanks, the width
// of a name that was read.
TEST_F(GameFilesTest, GamesListIsLookedForInTheProgramFolderOnly) {
  folders.WinPlanGame = 1;
  game.WriteGamesList({"Primera"}, "partida");
  LoadGameName(folders, console, data);
  EXPECT_EQ(console.Bytes(), "Leyendo GAMESTAT.DAT  no encontrado.\r\n");
  EXPECT_EQ(data.GameName, Blanks(22));
}

TEST_F(GameFilesTest, GamesListWithoutTheWholeRecordIsErrorSixtyTwo) {
  folders.WinPlanGame = 2;
  std::string bytes = GamesListImage({"Primera", "Segunda"});
  // Only the last byte of the second game's record is gone, and that is enough for the error: the
  // record has to be there whole.
  game.WriteFile("programa/GAMESTAT.DAT", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(ErrorOf([this] { LoadGameName(folders, console, data); }), 62);
}

TEST_F(GameFilesTest, TurnNumberFromTheGameStatusFile) {
  // A negative turn shows that the number is read as signed.
  game.WriteGameStatus(-2);
  ASSERT_TRUE(LoadGameStatus(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo GEN3.DAT Hecho\r\n");
  EXPECT_EQ(data.TurnNumber, -2);
  // Bytes after the status data are ignored, and a second load replaces the turn of the first.
  game.WriteFile(game.GameFile("GEN3.DAT"), GameStatusImage(45) + std::string(500, '\x7F'));
  ASSERT_TRUE(LoadGameStatus(folders, console, data));
  EXPECT_EQ(data.TurnNumber, 45);
}

TEST_F(GameFilesTest, ShortGameStatusFileIsErrorSixtyTwo) {
  game.WriteFile(game.GameFile("GEN3.DAT"), GameStatusImage(45).substr(0, 154));
  EXPECT_EQ(ErrorOf([this] { LoadGameStatus(folders, console, data); }), 62);
}

// The race goes into the file name without padding, and the folder has no GEN11.DAT.
TEST_F(GameFilesTest, GameStatusOfRaceElevenIsMissing) {
  folders.PlayerRace = 11;
  EXPECT_FALSE(LoadGameStatus(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo GEN11.DAT  no encontrado.\r\n");
}

// --- Planets and starbases -------------------------------------------------

TEST_F(GameFilesTest, PlanetsInFileOrderWithTheirStarbases) {
  record::PlanetRecord flagged = MakePlanet(30);
  flagged.BaseFlag = 1;  // no base in the starbase file, and yet a starbase
  record::PlanetRecord oddFlag = MakePlanet(40);
  oddFlag.BaseFlag = 7;  // a base in the file sets 1 whatever the file held
  game.WritePlanets({MakePlanet(12), MakePlanet(7, 0), flagged, oddFlag, MakePlanet(45)});
  // Planet 45 has two bases, which does no harm, and 499 has no planet in the file, so its base is
  // passed over.
  game.WriteStarbases({45, 45, 40, 499});
  ASSERT_TRUE(LoadPlanets(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo PDATA3.DAT Hecho\r\n");
  ASSERT_EQ(data.PlanetTable.size(), 5u);
  // The order of the file, not that of the ids.
  const int16_t ids[] = {12, 7, 30, 40, 45};
  const int16_t flags[] = {0, 0, 1, 1, 1};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(data.PlanetTable[i].PlanetId, ids[i]);
    EXPECT_EQ(data.PlanetTable[i].BaseFlag, flags[i]) << ids[i];
  }
  EXPECT_EQ(data.PlanetTable[1].Owner, 0);
  EXPECT_EQ(data.PlanetTable[0].ColonistClans, 1000);
}

// The starbase file is reached only after a first planet, so with an empty planet file its absence
// goes unnoticed.
TEST_F(GameFilesTest, NoPlanetsNeedsNoStarbaseFile) {
  game.RemoveFile(game.GameFile("BDATA3.DAT"));
  ASSERT_TRUE(LoadPlanets(folders, console, data));
  EXPECT_EQ(console.Bytes(), "Leyendo PDATA3.DAT Hecho\r\n");
  EXPECT_TRUE(data.PlanetTable.empty());
}

// One planet is needed for the starbase file to be looked for at all. Its absence is reported
// under the planet file's name, so both loads write the same line.
TEST_F(GameFilesTest, MissingPlanetOrStarbaseFileEndsOnThePlanetFileLine) {
  game.WritePlanets({MakePlanet(12)});
  game.RemoveFile(game.GameFile("BDATA3.DAT"));
  EXPECT_FALSE(LoadPlanets(folders, console, data));
  game.RemoveFile(game.GameFile("PDATA3.DAT"));
  EXPECT_FALSE(LoadPlanets(folders, console, data));
  EXPECT_EQ(console.Bytes(),
            "Leyendo PDATA3.DAT  no encontrado.\r\n"
            "Leyendo PDATA3.DAT  no encontrado.\r\n");
}

TEST_F(GameFilesTest, NegativePlanetCountIsErrorNine) {
  // The first two bytes are the count; FF FF makes it -1, with the record after it left intact.
  WritePlanetFile(std::string("\xFF\xFF") + PlanetFileImage({MakePlanet(1)}).substr(2));
  EXPECT_EQ(LoadPlanetsError(), 9);
}

TEST_F(GameFilesTest, PlanetFileEndingBeforeARecordIsErrorSixtyTwo) {
  std::string bytes = PlanetFileImage({MakePlanet(1), MakePlanet(2), MakePlanet(3)});
  // 0 and 1 cut the count itself, 2 leaves a count of three without records, 86 ends inside the
  // first record, and the last size takes one byte from the third.
  const std::size_t sizes[] = {0, 1, 2, 86, bytes.size() - 1};
  for (std::size_t size : sizes) {
    WritePlanetFile(bytes.substr(0, size));
    EXPECT_EQ(LoadPlanetsError(), 62) << size;
  }
  WritePlanetFile(bytes + "trailing bytes are not read");
  EXPECT_EQ(LoadPlanetsError(), 0);
}

TEST_F(GameFilesTest, StarbaseFileIsReadRightAfterTheFirstPlanet) {
  std::string bytes = PlanetFileImage({MakePlanet(1), MakePlanet(2)});
  game.RemoveFile(game.GameFile("BDATA3.DAT"));
  // The planet file runs short at the second record: the missing starbase
  // file was met first.
  WritePlanetFile(bytes.substr(0, bytes.size() - 1));
  // 0 here stands for a false return, not for a successful load; the console line below tells the
  // two apart.
  EXPECT_EQ(LoadPlanetsError(), 0);
  EXPECT_EQ(console.Bytes(), "Leyendo PDATA3.DAT  no encontrado.\r\n");
  // Short at the first record: the starbase file was never reached.
  WritePlanetFile(bytes.substr(0, 2 + 84));
  EXPECT_EQ(LoadPlanetsError(), 62);
}

TEST_F(GameFilesTest, StarbaseFileWithFewerRecordsThanItsCountIsErrorSixtyTwo) {
  game.WritePlanets({MakePlanet(12)});
  // The file counts two bases and the second lacks its last byte. The one-byte file further down
  // does not even hold the whole count.
  std::string bases = StarbaseFileImage({5, 12});
  game.WriteFile(game.GameFile("BDATA3.DAT"), bases.substr(0, bases.size() - 1));
  EXPECT_EQ(LoadPlanetsError(), 62);
  game.WriteFile(game.GameFile("BDATA3.DAT"), "\x01");
  EXPECT_EQ(LoadPlanetsError(), 62);
}

TEST_F(GameFilesTest, NegativeStarbaseCountReadsNoBase) {
  game.WritePlanets({MakePlanet(12)});
  std::string bases = StarbaseFileImage({12});
  // The count becomes -1 though a base for planet 12 follows. It is taken as no bases, where a
  // negative planet count is error 9.
  bases[0] = bases[1] = '\xFF';
  game.WriteFile(game.GameFile("BDATA3.DAT"), bases);
  ASSERT_TRUE(LoadPlanets(folders, console, data));
  EXPECT_EQ(data.PlanetTable[0].BaseFlag, 0);
}

TEST_F(GameFilesTest, DirectoryInPlaceOfAFileIsErrorSeventyFive) {
  game.RemoveFile(game.GameFile("PDATA3.DAT"));
  game.MakeDirectory(game.GameFile("PDATA3.DAT"));
  EXPECT_EQ(LoadPlanetsError(), 75);
  game.RemoveFile("partida/PLANET.NM");
  // The lower-case directory matches PLANET.NM and stops the step with an error; the search does
  // not move on to the program folder.
  game.MakeDirectory("partida/planet.nm");
  EXPECT_EQ(ErrorOf([this] { LoadPlanetNames(folders, console, data); }), 75);
}

// Both names differ from the expected case, each in its own way, and the base must still reach
// planet 77.
TEST_F(GameFilesTest, FileNamesMatchWithoutRegardToCase) {
  game.RemoveFile(game.GameFile("PDATA3.DAT"));
  game.WriteFile("partida/Pdata3.dat", PlanetFileImage({MakePlanet(77)}));
  game.RemoveFile(game.GameFile("BDATA3.DAT"));
  game.WriteFile("partida/bdata3.DAT", StarbaseFileImage({77}));
  ASSERT_TRUE(LoadPlanets(folders, console, data));
  ASSERT_EQ(data.PlanetTable.size(), 1u);
  EXPECT_EQ(data.PlanetTable[0].BaseFlag, 1);
}

// Runs on real name files if the build's reference folder has them, and is skipped otherwise. The
// names are compared with the bytes of the file, the 500th at 499 * 20 = 9980.
TEST_F(GameFilesTest, ReferenceNameFiles) {
  std::filesystem::path reference = KELDRAN_REFERENCE_DATA;
  if (!std::filesystem::exists(reference / "PLANET.NM") ||
      !std::filesystem::exists(reference / "RACE.NM"))
    GTEST_SKIP() << "no reference data";
  std::ifstream planetFile(reference / "PLANET.NM", std::ios::binary);
  std::string planetNames((std::istreambuf_iterator<char>(planetFile)), {});
  folders.GameDir = reference.string() + "/";
  ASSERT_TRUE(LoadPlanetNames(folders, console, data));
  ASSERT_TRUE(LoadRaceNames(folders, console, data));
  EXPECT_EQ(data.PlanetNames[1], planetNames.substr(0, 20));
  EXPECT_EQ(data.PlanetNames[500], planetNames.substr(499 * 20, 20));
  for (std::size_t race = 1; race <= 11; ++race) {
    EXPECT_EQ(data.RaceNames[race].FullName.size(), 30u);
    EXPECT_NE(data.RaceNames[race].FullName, Blanks(30)) << race;
  }
}

}  // namespace
}  // namespace keldran::gamedata
