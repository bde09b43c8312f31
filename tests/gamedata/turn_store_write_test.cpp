// Writing the turn store: the current turn's copies, pruning to the HIS
// newest, and the errors of a store that cannot be written.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/trapped_error.h"
#include "gamedata/turn_store_fixture.h"
#include "support/read_only_folder.h"

namespace keldran::gamedata {
namespace {
namespace fs = std::filesystem;

// Gives the number of the trapped error, or 0 when the write succeeds. The starbase bytes need not
// be a real image, as WriteTurn stores them as they are. Other exceptions pass through and fail
// the test.
int WriteError(const TurnStore& store, int32_t turn, const std::string& planets) {
  try {
    WriteTurn(store, turn, {planets, "bases"});
  } catch (const base::TrappedError& error) {
    return error.Number();
  }
  return 0;
}

// Names beside the race's snapshots that no write may touch: another race's
// snapshot, a race 3 look-alike of four digits, a backup, a temporary name
// this program never writes, a note.
const std::map<std::string, std::string> kOtherFiles = {
    {"PDATA4.00040", "race 4"},     {"BDATA4.00040", "race 4"},   {"PDATA3.0040", "4 digits"},
    {"PDATA3.00040.bak", "backup"}, {"PDATA30.00040", "race 30"}, {"PDATA3.00041.TMP", "not ours"},
    {"notas.txt", "mine"}};

TEST_F(TurnStoreTest, PrunedToTheNewestTurnsTheCurrentOneIncluded) {
  struct Case {
    int16_t his;
    std::vector<int32_t> held;
    int32_t current;
    std::vector<int32_t> kept;
  };
  // The current turn competes with those held for the HIS places. In the third case 45 joins six
  // turns, and of the seven the newest five stay: 45, 43, 42, 41 and 40. Turns compare as numbers,
  // so 7 is older than 45 and 99999 newer.
  const Case cases[] = {
      {1, {40, 41, 42}, 45, {45}},
      {2, {40, 44}, 45, {44, 45}},
      {5, {38, 39, 40, 41, 42, 43}, 45, {40, 41, 42, 43, 45}},
      {5, {}, 45, {45}},
      {2, {49, 50}, 45, {49, 50}},              // newer turns fill the store: 45 not written
      {3, {45, 48, 49, 50}, 45, {48, 49, 50}},  // nor kept
      {2, {50}, 45, {45, 50}},                  // an older turn run after a newer one
      {2, {44, 45}, 45, {44, 45}},              // a re-run of the same turn
      {5, {99999, 7}, 45, {7, 45, 99999}},
      {2, {0, 49, 50}, 45, {49, 50}},  // turn 00000 is a turn like the others
      {1, {0}, 45, {45}},
  };
  for (const Case& c : cases) {
    fs::remove_all(store.Folder);
    for (const auto& [name, bytes] : kOtherFiles) PutFile(name, bytes);
    for (int32_t turn : c.held) PutSnapshot(turn);
    // An old planet copy of the current turn must be replaced when 45 is kept, and removed when
    // newer turns fill the store.
    PutFile(PlanetCopyName(c.current), "stale copy");
    // The leftover belongs to turn 44, not to the turn being written, so the clean-up has to cover
    // temporary names of other turns as well.
    PutFile(PlanetCopyName(44) + ".tmp", "interrupted");
    store.KeptTurns = c.his;
    Write(c.current);
    SCOPED_TRACE(::testing::Message() << "HIS " << c.his << ", current " << c.current);
    EXPECT_EQ(TurnsHeld(), c.kept);
    std::map<std::string, std::string> contents = Contents();
    for (const auto& [name, bytes] : kOtherFiles) EXPECT_EQ(contents[name], bytes) << name;
    for (int32_t turn : c.kept) {
      EXPECT_EQ(contents[PlanetCopyName(turn)], PlanetBytes(turn)) << turn;
      EXPECT_EQ(contents[StarbaseCopyName(turn)], StarbaseBytes(turn)) << turn;
    }
    // Two copies for each kept turn and the untouched other files account for everything, so a
    // leftover of any kind shows in the count.
    EXPECT_EQ(contents.size(), kOtherFiles.size() + 2 * c.kept.size()) << "the .tmp is gone";
  }
}

TEST_F(TurnStoreTest, ALoneCopyIsATurnOfItsOwn) {
  store.KeptTurns = 2;
  PutSnapshot(42);
  // Turn 44 has no starbase copy but still takes one of the two places, which pushes out the
  // complete snapshot of 42.
  PutFile(PlanetCopyName(44), PlanetBytes(44));
  Write(45);
  EXPECT_EQ(TurnsHeld(), (std::vector<int32_t>{44, 45}));
}

TEST_F(TurnStoreTest, ACopyHeldUnderAnotherCaseIsReplacedInPlace) {
  PutFile("pdata3.00045", "old");
  PutFile("Bdata3.00045", "old");
  PutFile("pdata3.00040", "old");
  PutFile("bDATA3.00040", "old");
  store.KeptTurns = 1;
  Write(45);
  std::map<std::string, std::string> contents = Contents();
  // Turn 45 keeps the spellings found on disk and gains no second file in capitals. Turn 40 is
  // pruned although its two copies are spelt differently.
  EXPECT_EQ(contents, (std::map<std::string, std::string>{{"pdata3.00045", PlanetBytes(45)},
                                                          {"Bdata3.00045", StarbaseBytes(45)}}));
}

// "PDATA1" is the beginning of "PDATA10", so the race must be matched as a whole number: with HIS
// 1 a loose match would prune race 1's turn 30.
TEST_F(TurnStoreTest, RacesTenAndOneKeepTheirOwnTurns) {
  store.Race = 10;
  store.KeptTurns = 1;
  PutFile("PDATA1.00030", "race 1");
  PutFile("BDATA1.00030", "race 1");
  const std::string planets = PlanetBytes(45);
  WriteTurn(store, 45, {planets, "bases"});
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{"PDATA1.00030", "race 1"},
                                                            {"BDATA1.00030", "race 1"},
                                                            {"PDATA10.00045", planets},
                                                            {"BDATA10.00045", "bases"}}));
}

TEST_F(TurnStoreTest, NoStoreWithoutHisOrTurn) {
  const std::pair<int16_t, int32_t> cases[] = {{0, 45}, {5, 0}, {-1, 45}, {5, -3}};
  for (auto [his, turn] : cases) {
    store.KeptTurns = his;
    Write(turn);
    // Not even an empty folder may be made when HIS or the turn is zero or negative.
    EXPECT_FALSE(fs::exists(store.Folder)) << his << " " << turn;
  }
  EXPECT_FALSE(StoreInUse(0, 45));
  EXPECT_FALSE(StoreInUse(5, 0));
  EXPECT_TRUE(StoreInUse(1, 1));
}

TEST_F(TurnStoreTest, StoreFolderFoundIgnoringCase) {
  // With no folder of that name in any case, the path comes back in capitals, ready to be created.
  EXPECT_EQ(StoreFolder(scratch.Path(), '2'), scratch.Path() / "KELDRAN2.HIS");
  fs::create_directory(scratch.Path() / "keldran1.his");
  store.Folder = StoreFolder(scratch.Path(), '1');
  Write(45);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Path()))
    names.push_back(entry.path().filename().string());
  // A single entry proves that the write used the folder found and made no second one in capitals.
  EXPECT_EQ(names, std::vector<std::string>{"keldran1.his"});
  EXPECT_EQ(TurnsHeld(), std::vector<int32_t>{45});
}

TEST_F(TurnStoreTest, FolderInTheWayIsErrorSeventyFive) {
  // A plain file holds the store's name, so the folder cannot be made.
  std::ofstream(store.Folder) << "a file named like the store";
  EXPECT_EQ(WriteError(store, 45, PlanetBytes(45)), 75);
  fs::remove(store.Folder);
  PutSnapshot(44);
  // Now only the starbase copy is blocked, by a folder of its name, and the write fails halfway.
  fs::create_directories(store.Folder / StarbaseCopyName(45));
  const std::map<std::string, std::string> before = Contents();
  EXPECT_EQ(WriteError(store, 45, PlanetBytes(45)), 75);
  std::map<std::string, std::string> after = Contents();
  // erase returns 1 only if the new planet copy was there. Once it is taken out, the rest must
  // equal the state before, so no temporary file may stay behind either.
  EXPECT_EQ(after.erase(PlanetCopyName(45)), 1u) << "the planet copy came first";
  EXPECT_EQ(after, before);
}

// A folder under a temporary name is the player's, like any folder: it stays
// with what it holds, and the turn is written beside it.
TEST_F(TurnStoreTest, AFolderNamedLikeATemporaryStays) {
  const fs::path folder = store.Folder / (PlanetCopyName(44) + ".tmp");
  fs::create_directories(folder);
  std::ofstream(folder / "notes.txt") << "kept";
  Write(45);
  EXPECT_EQ(TurnsHeld(), (std::vector<int32_t>{45}));
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

TEST_F(TurnStoreTest, FullDiskIsErrorSixtyOneAndKeepsTheOldCopy) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  PutSnapshot(45);
  // Writes to /dev/full fail for lack of space. The link sits at the temporary name, so the
  // failure comes before the finished copy would take the old one's place.
  fs::create_symlink("/dev/full", store.Folder / (PlanetCopyName(45) + ".tmp"));
  EXPECT_EQ(WriteError(store, 45, "new bytes"), 61);
  std::map<std::string, std::string> contents = Contents();
  // Both old copies are whole, and the link at the temporary name is gone.
  EXPECT_EQ(contents,
            (std::map<std::string, std::string>{{PlanetCopyName(45), PlanetBytes(45)},
                                                {StarbaseCopyName(45), StarbaseBytes(45)}}));
}

TEST_F(TurnStoreTest, ReadOnlyStoreIsErrorSeventyAndUnchanged) {
  PutSnapshot(40);
  PutFile(PlanetCopyName(44) + ".tmp", "interrupted");
  // With HIS 1 a successful write would prune turn 40 and clear the temporary file, so the
  // unchanged contents show that neither was done.
  store.KeptTurns = 1;
  const std::map<std::string, std::string> before = Contents();
  int error = testing::InReadOnlyFolder(store.Folder,
                                        [this] { return WriteError(store, 45, PlanetBytes(45)); });
  if (error == testing::kNoReadOnlyFolder) GTEST_SKIP() << "no read-only mount here";
  EXPECT_EQ(error, 70);
  EXPECT_EQ(Contents(), before);
}

}  // namespace
}  // namespace keldran::gamedata
