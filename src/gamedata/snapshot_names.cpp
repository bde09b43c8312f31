/*
 * Builds and recognises the names of stored copies, and lists a folder as one race's snapshots.
 * ListSnapshots puts each name through ParseName: a temporary goes straight to the listing, a copy
 * joins its turn's Snapshot in a map keyed by turn. OfferCopy settles which spelling stands for
 * the copy, judged against the name SnapshotName builds.
 */
#include "gamedata/snapshot_names.h"

#include <algorithm>
#include <map>

#include "platform/file_lookup.h"

namespace keldran::gamedata {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTurnDigits = 5;

struct ParsedName {
  bool Planet = false;
  int32_t Turn = 0;
  bool Temporary = false;
};

// Exactly five digits are taken, so the value cannot pass 99999; "45" gives nothing.
std::optional<int32_t> TurnDigits(std::string_view digits) {
  if (digits.size() != kTurnDigits) return std::nullopt;
  int32_t turn = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    turn = turn * 10 + (c - '0');
  }
  return turn;
}

// What a name of the folder is to the race, if anything.
std::optional<ParsedName> ParseName(std::string_view name, std::string_view raceDot) {
  ParsedName parsed;
  std::string_view tail = name.size() > kTemporarySuffix.size()
                              ? name.substr(name.size() - kTemporarySuffix.size())
                              : std::string_view();
  // Only the suffix this program writes: another spelling is not its own.
  parsed.Temporary = tail == kTemporarySuffix;
  // The rest is then judged like a copy's name. "PDATA3.00045.TMP" keeps its ending, so its turn
  // part has nine characters and is refused.
  if (parsed.Temporary) name.remove_suffix(kTemporarySuffix.size());
  std::string_view stem = name.substr(0, kPlanetStem.size());
  parsed.Planet = platform::EqualIgnoringCase(stem, kPlanetStem);
  if (!parsed.Planet && !platform::EqualIgnoringCase(stem, kStarbaseStem)) return std::nullopt;
  name.remove_prefix(stem.size());
  // The dot keeps races apart: for race 1, "11.00045" does not start with "1.".
  if (!name.starts_with(raceDot)) return std::nullopt;
  std::optional<int32_t> turn = TurnDigits(name.substr(raceDot.size()));
  if (!turn) return std::nullopt;
  parsed.Turn = *turn;
  return parsed;
}

// The entry a lookup of the copy's name finds.
void OfferCopy(std::optional<fs::path>& copy, const fs::path& entry, const std::string& exactName) {
  // Directory order is unspecified, so the choice must not depend on it: an exact name, once held,
  // stays, and otherwise the lowest in byte order wins, "Pdata3.00045" over "pdata3.00045".
  if (copy && copy->filename().string() == exactName) return;
  std::string name = entry.filename().string();
  if (!copy || name == exactName || name < copy->filename().string()) copy = entry;
}

void AddEntry(std::map<int32_t, Snapshot>& turns, const fs::path& entry, const ParsedName& parsed,
              int16_t race) {
  Snapshot& snapshot = turns[parsed.Turn];
  snapshot.Turn = parsed.Turn;
  snapshot.Entries.push_back(entry);
  std::string_view stem = parsed.Planet ? kPlanetStem : kStarbaseStem;
  OfferCopy(parsed.Planet ? snapshot.PlanetCopy : snapshot.StarbaseCopy, entry,
            SnapshotName(stem, race, parsed.Turn));
}

}  // namespace

std::string StoreFolderName(char gameId) { return std::string("KELDRAN") + gameId + ".HIS"; }

std::string SnapshotName(std::string_view stem, int16_t race, int32_t turn) {
  // Without the clamp a longer number would make the count of zeros below wrap around. Turn 45
  // gets three zeros: "00045".
  std::string digits = std::to_string(std::clamp(turn, int32_t{0}, kLastNamedTurn));
  return std::string(stem) + std::to_string(race) + "." +
         std::string(kTurnDigits - digits.size(), '0') + digits;
}

StoreListing ListSnapshots(const fs::path& folder, int16_t race) {
  const std::string raceDot = std::to_string(race) + ".";
  std::map<int32_t, Snapshot> turns;
  StoreListing listing;
  std::error_code error;
  // With the error code a missing folder gives no entries instead of throwing; an error midway
  // keeps what was found.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    try {
      std::optional<ParsedName> parsed = ParseName(it->path().filename().string(), raceDot);
      if (parsed && parsed->Temporary) listing.Temporaries.push_back(it->path());
      if (parsed && !parsed->Temporary) AddEntry(turns, it->path(), *parsed, race);
    } catch (const std::exception&) {
      // A name the host cannot give in narrow characters is none of ours.
    }
  }
  // The map ascends by turn, so walking it backwards puts the newest first.
  for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn)
    listing.Snapshots.push_back(std::move(turn->second));
  return listing;
}

}  // namespace keldran::gamedata
