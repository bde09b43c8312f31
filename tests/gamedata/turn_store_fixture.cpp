/*
 * Fills a turn store with known bytes and reads it back for the tests of reading and writing.
 * PutSnapshot places files directly, so reading is tested without WriteTurn; Write sends the same
 * bytes through WriteTurn, so its results can be compared byte for byte.
 */
#include "gamedata/turn_store_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gamedata/game_file_images.h"
#include "support/game_folder.h"

namespace keldran::gamedata {
namespace fs = std::filesystem;

std::string TurnStoreTest::PlanetBytes(int32_t turn) {
  // Turn 99999 does not fit 16 bits and becomes planet -31073; the files and the expected bytes
  // both come from this function, so they still agree.
  return PlanetFileImage(
      {testing::MakePlanet(static_cast<int16_t>(turn)), testing::MakePlanet(400, 4)});
}

std::string TurnStoreTest::StarbaseBytes(int32_t turn) {
  return StarbaseFileImage({static_cast<int16_t>(turn)});
}

void TurnStoreTest::PutFile(const std::string& name, const std::string& bytes) const {
  fs::create_directories(store.Folder);
  std::ofstream(store.Folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

void TurnStoreTest::PutSnapshot(int32_t turn) const {
  PutFile(PlanetCopyName(turn), PlanetBytes(turn));
  PutFile(StarbaseCopyName(turn), StarbaseBytes(turn));
}

void TurnStoreTest::Write(int32_t turn) const {
  const std::string planets = PlanetBytes(turn);
  const std::string starbases = StarbaseBytes(turn);
  WriteTurn(store, turn, {planets, starbases});
}

std::map<std::string, std::string> TurnStoreTest::Contents() const {
  std::map<std::string, std::string> contents;
  // With an error code a missing folder gives an empty map instead of an exception.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(store.Folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() || entry.is_fifo()) {  // a pipe would never end
      contents[name] = entry.is_directory() ? "<folder>" : "<fifo>";
      continue;
    }
    std::ifstream file(entry.path(), std::ios::binary);
    contents[name] = std::string(std::istreambuf_iterator<char>(file), {});
  }
  return contents;
}

std::vector<int32_t> TurnStoreTest::TurnsHeld() const {
  std::vector<int32_t> turns;
  for (const Snapshot& snapshot : ListSnapshots(store.Folder, store.Race).Snapshots)
    turns.insert(turns.begin(), snapshot.Turn);
  return turns;
}

}  // namespace keldran::gamedata
