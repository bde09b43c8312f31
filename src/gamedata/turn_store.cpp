#include "gamedata/turn_store.h"

#include <algorithm>
#include <optional>

#include "base/trapped_error.h"
#include "gamedata/record_files.h"
#include "gamedata/snapshot_names.h"
#include "platform/file_lookup.h"
#include "platform/file_writes.h"

namespace keldran::gamedata {
namespace {
namespace fs = std::filesystem;

std::size_t KeptCount(const TurnStore& store) { return static_cast<std::size_t>(store.KeptTurns); }

// A copy is a regular file: a folder, or a pipe that would never end, is not.
bool IsCopy(const std::optional<fs::path>& copy) {
  std::error_code error;
  return copy && fs::is_regular_file(*copy, error);
}

// The snapshot's planets, or nothing when it cannot be read in full.
std::optional<std::vector<record::PlanetRecord>> ReadSnapshot(const Snapshot& snapshot) {
  if (!IsCopy(snapshot.PlanetCopy) || !IsCopy(snapshot.StarbaseCopy)) return std::nullopt;
  try {
    return ReadPlanetRecords(*snapshot.PlanetCopy, [&snapshot] { return snapshot.StarbaseCopy; });
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Where the copy of the current turn goes: over the copy the store holds.
fs::path CopyPath(const TurnStore& store, const std::optional<fs::path>& held,
                  std::string_view stem, int32_t turn) {
  return held ? *held : store.Folder / SnapshotName(stem, store.Race, turn);
}

// Whether turns above the current one take every place the store has.
bool NewerTurnsFill(const TurnStore& store, const StoreListing& listing, int32_t turn) {
  std::size_t newer = static_cast<std::size_t>(
      std::count_if(listing.Snapshots.begin(), listing.Snapshots.end(),
                    [turn](const Snapshot& snapshot) { return snapshot.Turn > turn; }));
  return newer >= KeptCount(store);
}

void WriteCopies(const TurnStore& store, const StoreListing& listing, int32_t turn,
                 const TurnFiles& files) {
  auto held = std::find_if(listing.Snapshots.begin(), listing.Snapshots.end(),
                           [turn](const Snapshot& snapshot) { return snapshot.Turn == turn; });
  Snapshot none;
  const Snapshot& current = held == listing.Snapshots.end() ? none : *held;
  platform::ReplaceFileAtomically(CopyPath(store, current.PlanetCopy, kPlanetStem, turn),
                                  files.PlanetFile);
  platform::ReplaceFileAtomically(CopyPath(store, current.StarbaseCopy, kStarbaseStem, turn),
                                  files.StarbaseFile);
}

// The listing is newest first; the current turn, when written, is among the
// kept ones whether or not the listing had it.
void Prune(const TurnStore& store, const StoreListing& listing,
           std::optional<int32_t> writtenTurn) {
  std::size_t kept = writtenTurn ? 1 : 0;
  for (const Snapshot& snapshot : listing.Snapshots) {
    if (snapshot.Turn == writtenTurn) continue;
    if (kept < KeptCount(store)) {
      ++kept;
      continue;
    }
    for (const fs::path& entry : snapshot.Entries) platform::RemoveFileQuietly(entry);
  }
  for (const fs::path& temporary : listing.Temporaries) platform::RemoveFileQuietly(temporary);
}

}  // namespace

fs::path StoreFolder(const fs::path& besideDir, char gameId) {
  const std::string name = StoreFolderName(gameId);
  try {
    if (std::optional<fs::path> found = platform::FindEntry(besideDir.string(), name))
      return *found;
  } catch (const std::exception&) {
    // Making the folder meets the same fault and names it.
  }
  return besideDir / name;
}

bool StoreInUse(int16_t keptTurns, int32_t turn) { return keptTurns > 0 && turn > 0; }

EarlierTurns ReadEarlierTurns(const TurnStore& store, int32_t currentTurn) noexcept {
  EarlierTurns earlier;
  if (!StoreInUse(store.KeptTurns, currentTurn)) return earlier;
  try {
    std::size_t taken = 0;
    for (const Snapshot& snapshot : ListSnapshots(store.Folder, store.Race).Snapshots) {
      if (snapshot.Turn >= currentTurn) continue;
      if (taken++ == KeptCount(store)) break;
      if (std::optional<std::vector<record::PlanetRecord>> planets = ReadSnapshot(snapshot))
        earlier.Read.push_back({snapshot.Turn, std::move(*planets)});
      else
        earlier.LeftOut.push_back(snapshot.Turn);
    }
  } catch (const std::exception&) {
    // Out of memory: what was read stays, the run goes on.
  }
  return earlier;
}

void WriteTurn(const TurnStore& store, int32_t currentTurn, const TurnFiles& files) {
  if (!StoreInUse(store.KeptTurns, currentTurn)) return;
  platform::MakeFolder(store.Folder);
  const StoreListing listing = ListSnapshots(store.Folder, store.Race);
  std::optional<int32_t> writtenTurn;
  if (!NewerTurnsFill(store, listing, currentTurn)) {
    WriteCopies(store, listing, currentTurn, files);
    writtenTurn = currentTurn;
  }
  Prune(store, listing, writtenTurn);
}

}  // namespace keldran::gamedata
