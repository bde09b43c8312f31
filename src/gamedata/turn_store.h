// The turn store: the folder "KELDRAN" + game + ".HIS" beside the report,
// where each run keeps exact copies of the planet and starbase files of its
// turn (snapshot_names.h has the names), so that a later run can read the
// turns before it. Only the race's HIS newest turns are kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "record/planet_record.h"

namespace keldran::gamedata {

struct TurnStore {
  std::filesystem::path Folder;
  int16_t Race = 0;
  int16_t KeptTurns = 0;  // HIS
};

// The store's folder beside the report: the entry of besideDir ("" for the
// current directory) whose name equals "KELDRAN" + game + ".HIS" ignoring
// case, else that name, for a folder yet to be made.
std::filesystem::path StoreFolder(const std::filesystem::path& besideDir, char gameId);

// Whether a run reads and writes the store at all: HIS above 0 and a turn of
// 1 or more.
bool StoreInUse(int16_t keptTurns, int32_t turn);

struct StoredTurn {
  int32_t Turn = 0;
  std::vector<record::PlanetRecord> Planets;  // as the game files' loader gives them
};

struct EarlierTurns {
  std::vector<StoredTurn> Read;  // newest first
  std::vector<int32_t> LeftOut;  // turns that could not be read in full, newest first
};

// The HIS newest snapshots of the race below the current turn, each loaded
// by the game files' loader. One that cannot be read in full (a copy
// missing, a folder in its place, unreadable, shorter than its count, a
// negative count) is left out. Nothing when HIS or the turn is below 1.
// Never throws, never writes.
EarlierTurns ReadEarlierTurns(const TurnStore& store, int32_t currentTurn) noexcept;

// The exact bytes of the planet and starbase files the run read.
struct TurnFiles {
  std::string_view PlanetFile;
  std::string_view StarbaseFile;
};

// Makes the folder if missing and writes the current turn's two copies,
// each through a temporary name renamed over the copy, unless turns above
// the current one already fill the HIS newest; then removes the race's
// turns beyond the HIS newest and the race's leftover temporary names.
// Nothing else in the folder is touched; a name that cannot be removed is
// left. Nothing when HIS or the turn is below 1. Throws TrappedError when
// the folder or a copy cannot be made or written (75 a folder in a file's
// place or a file in the folder's, 70 refused, 61 disk full).
void WriteTurn(const TurnStore& store, int32_t currentTurn, const TurnFiles& files);

}  // namespace keldran::gamedata
