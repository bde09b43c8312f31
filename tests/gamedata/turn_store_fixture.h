// A turn store in a fresh folder, for the store's tests: race 3, HIS 5, the
// folder "KELDRAN1.HIS" not yet made. Turn t's snapshot holds planet t, own,
// with a starbase, and planet 400, foreign, so that what was read tells which
// turn it came from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gamedata/snapshot_names.h"
#include "gamedata/turn_store.h"
#include "support/program_runner.h"

namespace keldran::gamedata {

class TurnStoreTest : public ::testing::Test {
 protected:
  static std::string PlanetBytes(int32_t turn);
  static std::string StarbaseBytes(int32_t turn);
  static std::string PlanetCopyName(int32_t turn) { return SnapshotName(kPlanetStem, 3, turn); }
  static std::string StarbaseCopyName(int32_t turn) { return SnapshotName(kStarbaseStem, 3, turn); }

  // A file of the store folder (made if missing), replacing one of that name.
  void PutFile(const std::string& name, const std::string& bytes) const;
  void PutSnapshot(int32_t turn) const;
  // What this run would write at turn: the fixture's bytes of that turn.
  void Write(int32_t turn) const;

  // Every entry of the folder and its bytes ("<folder>" for a folder,
  // "<fifo>" for a named pipe).
  std::map<std::string, std::string> Contents() const;
  // The turns of race 3 in the store, oldest first.
  std::vector<int32_t> TurnsHeld() const;

  ::keldran::testing::ScratchFolder scratch;
  TurnStore store{scratch.Path() / "KELDRAN1.HIS", 3, 5};
};

}  // namespace keldran::gamedata
