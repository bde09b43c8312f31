// Reading the turn store: which snapshots are read, through the game files'
// loader, and the damaged ones left out without ending anything.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "gamedata/game_file_images.h"
#include "gamedata/planet_index.h"
#include "gamedata/turn_store_fixture.h"
#include "support/game_folder.h"
#include "support/read_only_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace keldran::gamedata {
namespace {
namespace fs = std::filesystem;

// The order is kept, as the tests check it along with the turns.
std::vector<int32_t> TurnsRead(const EarlierTurns& earlier) {
  std::vector<int32_t> turns;
  for (const StoredTurn& turn : earlier.Read) turns.push_back(turn.Turn);
  return turns;
}

TEST_F(TurnStoreTest, NewestFirstAtMostHisBelowTheCurrentTurn) {
  // Turn 44 is absent on purpose. With HIS 3 and current turn 45, the turns 45 and 46 are not
  // below it, and the gap at 44 uses up no place: 43, 42 and 41 are read.
  for (int32_t turn : {30, 40, 41, 42, 43, 45, 46}) PutSnapshot(turn);
  store.KeptTurns = 3;
  EarlierTurns earlier = ReadEarlierTurns(store, 45);
  EXPECT_EQ(TurnsRead(earlier), (std::vector<int32_t>{43, 42, 41}));
  // Turns 40 and 30 lie beyond HIS; they are not damaged and so are not named as left out.
  EXPECT_TRUE(earlier.LeftOut.empty());
  store.KeptTurns = 5;
  // HIS counts snapshots, not turns back: 30 is eleven turns before 41 and is still read.
  EXPECT_EQ(TurnsRead(ReadEarlierTurns(store, 41)), (std::vector<int32_t>{40, 30}));
}

TEST_F(TurnStoreTest, ASnapshotIsLoadedAsTheGameFilesAre) {
  record::PlanetRecord first = testing::MakePlanet(12, 3);
  record::PlanetRecord again = testing::MakePlanet(12, 4);  // a later record of planet 12
  PutFile("pdata3.00044", PlanetFileImage({first, testing::MakePlanet(7, 0), again}));
  // Starbase id 7 sets the flag of planet 7, while 999 matches no planet and must not spoil the
  // snapshot.
  PutFile("Bdata3.00044", StarbaseFileImage({7, 999}));
  EarlierTurns earlier = ReadEarlierTurns(store, 45);
  ASSERT_EQ(earlier.Read.size(), 1u);
  const std::vector<record::PlanetRecord>& planets = earlier.Read[0].Planets;
  // Both records of planet 12 stay in the list; the index below answers from the first, owner 3.
  ASSERT_EQ(planets.size(), 3u);
  EXPECT_EQ(planets[1].BaseFlag, 1);
  EXPECT_EQ(planets[0].ColonistClans, 1000);
  PlanetIndex index(planets);
  EXPECT_TRUE(index.IsOwnedBy(12, 3));
  EXPECT_FALSE(index.IsOwnedBy(12, 4));
  EXPECT_FALSE(index.IsOwnedBy(7, 3));
  // Planet 13 has no record, which is not the same as a record with owner 0: the answer is false
  // even for owner 0.
  EXPECT_FALSE(index.IsOwnedBy(13, 0));
}

TEST_F(TurnStoreTest, NothingReadWithoutHisTurnOrStore) {
  EXPECT_TRUE(TurnsRead(ReadEarlierTurns(store, 45)).empty()) << "no store yet";
  PutSnapshot(44);
  store.KeptTurns = 0;
  EXPECT_TRUE(TurnsRead(ReadEarlierTurns(store, 45)).empty());
  store.KeptTurns = 5;
  // A current turn of 0 reads nothing, although HIS is 5 and a snapshot exists.
  EXPECT_TRUE(TurnsRead(ReadEarlierTurns(store, 0)).empty());
  EXPECT_TRUE(TurnsRead(ReadEarlierTurns(store, 44)).empty()) << "only turns below";
}

// Random bytes whose count (first word 0x7A41) is far beyond them.
std::string RandomBytes() {
  std::string bytes = "\x41\x7A";
  uint32_t state = 12345;
  for (int i = 0; i < 500; ++i) {
    // Unsigned arithmetic wraps by definition, so each run makes the same bytes and a failure can
    // be repeated.
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(state >> 24);
  }
  return bytes;
}

TEST_F(TurnStoreTest, DamagedSnapshotsAreLeftOutAndNamed) {
  struct Case {
    const char* what;
    std::string planets;  // "" with planetFolder: a folder in its place
    std::string starbases;
    bool planetFolder = false;
    bool starbaseMissing = false;
  };
  const std::string planets = PlanetBytes(42);
  const std::string bases = StarbaseBytes(42);
  std::string negative = planets;
  // Two 0xFF bytes make the 16-bit count -1.
  negative[0] = negative[1] = '\xFF';
  std::string beyond = planets;
  // Only the low byte of the count changes: it claims 3 records where the image holds 2.
  beyond[0] = 3;
  // The cut inside a record keeps the 2 bytes of the count, one record of 85 bytes and 40 bytes of
  // the second. The cases with a sound planet copy show that one bad half is enough to leave out
  // the whole turn.
  const Case cases[] = {
      {"empty", "", bases},
      {"one byte", "\x02", bases},
      {"cut inside a record", planets.substr(0, 2 + 85 + 40), bases},
      {"a count beyond the records", beyond, bases},
      {"a negative count", negative, bases},
      {"random bytes", RandomBytes(), bases},
      {"a starbase file cut short", planets, bases.substr(0, 100)},
      {"an empty starbase file", planets, ""},
      {"no starbase copy", planets, bases, false, true},
      {"a folder for the planet copy", "", bases, true},
  };
  for (const Case& c : cases) {
    fs::remove_all(store.Folder);
    // Sound snapshots on both sides of 42 show that the damaged one neither stops the reading of
    // older turns nor disturbs newer ones.
    PutSnapshot(43);
    PutSnapshot(41);
    if (c.planetFolder)
      fs::create_directories(store.Folder / PlanetCopyName(42));
    else
      PutFile(PlanetCopyName(42), c.planets);
    if (!c.starbaseMissing) PutFile(StarbaseCopyName(42), c.starbases);
    const std::map<std::string, std::string> before = Contents();
    EarlierTurns earlier = ReadEarlierTurns(store, 45);
    EXPECT_EQ(TurnsRead(earlier), (std::vector<int32_t>{43, 41})) << c.what;
    EXPECT_EQ(earlier.LeftOut, std::vector<int32_t>{42}) << c.what;
    // Reading must not repair or delete anything: the damaged files are still there, byte for
    // byte.
    EXPECT_EQ(Contents(), before) << c.what;
  }
}

// A turn counts as present when either copy's name is there, so 43 is reported although it has no
// planet copy. The turns left out come newest first, like those read.
TEST_F(TurnStoreTest, AFolderForTheStarbaseCopyOrAStarbaseCopyAloneIsLeftOut) {
  PutFile(PlanetCopyName(44), PlanetBytes(44));
  fs::create_directories(store.Folder / StarbaseCopyName(44));
  PutFile(StarbaseCopyName(43), StarbaseBytes(43));
  EarlierTurns earlier = ReadEarlierTurns(store, 45);
  EXPECT_TRUE(earlier.Read.empty());
  EXPECT_EQ(earlier.LeftOut, (std::vector<int32_t>{44, 43}));
}

#ifndef _WIN32
// A named pipe in a copy's place would never end a read: left out at once.
TEST_F(TurnStoreTest, ANamedPipeForEitherCopyIsLeftOut) {
  for (const bool planetPipe : {true, false}) {
    fs::remove_all(store.Folder);
    PutSnapshot(43);
    const std::string pipe = planetPipe ? PlanetCopyName(44) : StarbaseCopyName(44);
    // The other copy is whole, so only the pipe can be the reason for leaving out turn 44.
    PutFile(planetPipe ? StarbaseCopyName(44) : PlanetCopyName(44),
            planetPipe ? StarbaseBytes(44) : PlanetBytes(44));
    // Opening a pipe to read waits for a writer, and here none ever comes: code that opened it
    // would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((store.Folder / pipe).c_str(), 0600), 0);
    const std::map<std::string, std::string> before = Contents();
    EarlierTurns earlier = ReadEarlierTurns(store, 45);
    EXPECT_EQ(TurnsRead(earlier), std::vector<int32_t>{43}) << pipe;
    EXPECT_EQ(earlier.LeftOut, std::vector<int32_t>{44}) << pipe;
    EXPECT_EQ(Contents(), before) << pipe;
  }
}
#endif

// Names that differ only in case: the exact name is read, else the first of
// them in byte order ("PData" before "pdata"), for either copy.
TEST_F(TurnStoreTest, OfSeveralCaseVariantsTheExactNameElseTheFirstInByteOrderIsRead) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder holds one name of each spelling";
#endif
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int16_t>> planetCopies;  // name, the planet it holds
    int16_t planetRead;
  };
  // Capitals sort before small letters in byte order, so without the exact name "PData" comes
  // before "pDATA" and "pdata", and planet 3 is read.
  const Case cases[] = {
      {"exact among others", {{"pdata3.00044", 1}, {"PDATA3.00044", 2}, {"PData3.00044", 3}}, 2},
      {"no exact one", {{"pdata3.00044", 1}, {"pDATA3.00044", 2}, {"PData3.00044", 3}}, 3},
  };
  for (const Case& c : cases) {
    fs::remove_all(store.Folder);
    for (const auto& [name, planet] : c.planetCopies)
      PutFile(name, PlanetFileImage({testing::MakePlanet(planet)}));
    // This copy names planet 9, which no planet copy holds. The flag checked below can therefore
    // come only from "BData", which precedes "bdata".
    PutFile("bdata3.00044", StarbaseFileImage({9}));
    PutFile("BData3.00044", StarbaseFileImage({c.planetRead}));
    EarlierTurns earlier = ReadEarlierTurns(store, 45);
    ASSERT_EQ(earlier.Read.size(), 1u) << c.what;
    ASSERT_EQ(earlier.Read[0].Planets.size(), 1u) << c.what;
    EXPECT_EQ(earlier.Read[0].Planets[0].PlanetId, c.planetRead) << c.what;
    EXPECT_EQ(earlier.Read[0].Planets[0].BaseFlag, 1) << c.what << ": the starbase copy BData";
  }
}

TEST_F(TurnStoreTest, AReadOnlyStoreIsRead) {
  PutSnapshot(44);
  // The callback returns a plain int so that the helper can give back either the count or
  // kNoReadOnlyFolder when no such folder can be made; the test is then skipped, not failed.
  int read = testing::InReadOnlyFolder(
      store.Folder, [this] { return static_cast<int>(ReadEarlierTurns(store, 45).Read.size()); });
  if (read == testing::kNoReadOnlyFolder) GTEST_SKIP() << "no read-only mount here";
  EXPECT_EQ(read, 1);
}

}  // namespace
}  // namespace keldran::gamedata
