// The names of the turn store: each kept turn t of race r is a pair of exact
// copies of the game's files, "PDATAr.ttttt" and "BDATAr.ttttt" (r as in the
// game files' names, t in five digits: "PDATA3.00045"), matched ignoring case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keldran::gamedata {

inline constexpr std::string_view kPlanetStem = "PDATA";
inline constexpr std::string_view kStarbaseStem = "BDATA";
inline constexpr int32_t kLastNamedTurn = 99999;  // five digits

// "KELDRAN" + game + ".HIS", the store's folder beside the report.
std::string StoreFolderName(char gameId);
// stem + race + "." + the turn in five digits.
std::string SnapshotName(std::string_view stem, int16_t race, int32_t turn);

// One turn of the race that the store holds a copy of. A copy is the entry
// that a lookup of its name finds: the exact name, else the first in byte
// order of the names equal to it ignoring case.
struct Snapshot {
  int32_t Turn = 0;
  std::optional<std::filesystem::path> PlanetCopy;
  std::optional<std::filesystem::path> StarbaseCopy;
  std::vector<std::filesystem::path> Entries;  // every name of the turn, in any case
};

struct StoreListing {
  std::vector<Snapshot> Snapshots;  // newest first
  // Snapshot names + ".tmp": what an interrupted write left.
  std::vector<std::filesystem::path> Temporaries;
};

// The race's names in the folder; other names are not looked at. Empty when
// the folder is missing or cannot be listed; never throws.
StoreListing ListSnapshots(const std::filesystem::path& folder, int16_t race);

}  // namespace keldran::gamedata
