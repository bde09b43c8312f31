// Reading the turn store, then writing the current turn into it, on a store
// folder made from the input (see packed_folder.h: sections named
// "KELDRAN1.HIS/PDATA3.00044" and so on). The preamble is the current turn
// and HIS ("45 5"; 45 and 5 when missing). Race 3 throughout.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/trapped_error.h"
#include "fuzz_support.h"
#include "gamedata/snapshot_names.h"
#include "gamedata/turn_store.h"

namespace {
using namespace keldran;
namespace fs = std::filesystem;
using gamedata::StoredTurn;

constexpr int16_t kRace = 3;

// The numbers of the preamble: up to two runs of at most five digits.
std::vector<int32_t> NumbersOf(std::string_view preamble) {
  std::vector<int32_t> numbers;
  for (std::size_t at = 0; at < preamble.size() && numbers.size() < 2;) {
    std::size_t digits = 0;
    int32_t value = 0;
    for (; at < preamble.size() && preamble[at] >= '0' && preamble[at] <= '9'; ++at)
      if (digits++ < 5) value = value * 10 + (preamble[at] - '0');
    if (digits > 0) numbers.push_back(value);
    if (at < preamble.size() && (preamble[at] < '0' || preamble[at] > '9')) ++at;
  }
  return numbers;
}

// The snapshot's copies as the listing finds them.
const gamedata::Snapshot* Listed(const gamedata::StoreListing& listing, int32_t turn) {
  for (const gamedata::Snapshot& snapshot : listing.Snapshots)
    if (snapshot.Turn == turn) return &snapshot;
  return nullptr;
}

// A snapshot read holds what its planet copy says: the count, the ids and
// owners at their offsets.
void CheckRead(const StoredTurn& read, const gamedata::StoreListing& listing) {
  const gamedata::Snapshot* snapshot = Listed(listing, read.Turn);
  if (!fuzz::Expect(snapshot && snapshot->PlanetCopy && snapshot->StarbaseCopy,
                    "a snapshot read from a pair of copies"))
    return;
  std::optional<std::string> bytes = fuzz::ReadIfRegular(*snapshot->PlanetCopy);
  if (!fuzz::Expect(bytes && bytes->size() >= 2, "a planet copy there with its count")) return;
  int16_t count = fuzz::Int16At(*bytes, 0);
  if (!fuzz::Expect(count >= 0 && read.Planets.size() == static_cast<std::size_t>(count) &&
                        bytes->size() >= 2 + 85 * read.Planets.size(),
                    "every record of the count, and the file holding them"))
    return;
  for (std::size_t i = 0; i < read.Planets.size(); ++i) {
    std::string_view record = std::string_view(*bytes).substr(2 + 85 * i, 85);
    if (!fuzz::Expect(read.Planets[i].Owner == fuzz::Int16At(record, 0) &&
                          read.Planets[i].PlanetId == fuzz::Int16At(record, 2),
                      "the records as the copy holds them"))
      return;
  }
}

void CheckReading(const gamedata::EarlierTurns& earlier, const gamedata::StoreListing& listing,
                  int32_t turn, int16_t kept) {
  std::vector<int32_t> turns;
  for (const StoredTurn& read : earlier.Read) turns.push_back(read.Turn);
  turns.insert(turns.end(), earlier.LeftOut.begin(), earlier.LeftOut.end());
  fuzz::Expect(turns.size() <= static_cast<std::size_t>(std::max<int16_t>(kept, 0)),
               "at most HIS snapshots taken");
  fuzz::Expect(std::all_of(turns.begin(), turns.end(), [turn](int32_t t) { return t < turn; }),
               "only turns below the current one");
  auto newestFirst = [](const std::vector<int32_t>& list) {
    return std::adjacent_find(list.begin(), list.end(), std::less_equal<>()) == list.end();
  };
  fuzz::Expect(newestFirst({turns.begin(), turns.begin() + earlier.Read.size()}) &&
                   newestFirst(earlier.LeftOut),
               "newest first, each turn once");
  for (const StoredTurn& read : earlier.Read) CheckRead(read, listing);
}

// The sections that no write may touch: all but the race's names in the store.
std::vector<fuzz::Section> Untouchable(const std::vector<fuzz::Section>& sections,
                                       const fs::path& store) {
  const gamedata::StoreListing listing = gamedata::ListSnapshots(store, kRace);
  std::vector<fs::path> ours = listing.Temporaries;
  for (const gamedata::Snapshot& snapshot : listing.Snapshots)
    ours.insert(ours.end(), snapshot.Entries.begin(), snapshot.Entries.end());
  for (fs::path& path : ours) path = path.lexically_normal();
  std::vector<fuzz::Section> kept;
  for (const fuzz::Section& section : sections)
    if (std::find(ours.begin(), ours.end(), fs::path(section.Name)) == ours.end())
      kept.push_back(section);
  return kept;
}

void CheckWriting(const gamedata::TurnStore& store, int32_t turn, const std::string& planets) {
  const gamedata::StoreListing listing = gamedata::ListSnapshots(store.Folder, kRace);
  std::error_code error;
  fuzz::Expect(std::all_of(listing.Temporaries.begin(), listing.Temporaries.end(),
                           [&error](const fs::path& p) { return fs::is_directory(p, error); }),
               "no temporary name left but for folders");
  std::size_t beyond = 0;
  for (const gamedata::Snapshot& snapshot : listing.Snapshots) {
    bool onlyFolders =
        std::all_of(snapshot.Entries.begin(), snapshot.Entries.end(),
                    [&error](const fs::path& p) { return fs::is_directory(p, error); });
    if (++beyond > static_cast<std::size_t>(store.KeptTurns))
      fuzz::Expect(onlyFolders, "the turns beyond the HIS newest removed but for folders");
  }
  if (const gamedata::Snapshot* current = Listed(listing, turn); current && current->PlanetCopy)
    fuzz::Expect(fuzz::ReadIfRegular(*current->PlanetCopy) == planets ||
                     std::count_if(listing.Snapshots.begin(), listing.Snapshots.end(),
                                   [turn](const gamedata::Snapshot& s) { return s.Turn > turn; }) >=
                         store.KeptTurns,
                 "the current copy written unless newer turns fill the store");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::InScratchFolder scratch;
  fuzz::PackedFolder folder = fuzz::UnpackFolder(fuzz::AsText(data, size));
  fuzz::WriteSections(folder.Sections);
  std::vector<int32_t> numbers = NumbersOf(folder.Preamble);
  const int32_t turn = numbers.size() > 0 ? numbers[0] : 45;
  const int16_t kept = static_cast<int16_t>(numbers.size() > 1 ? numbers[1] % 100 : 5);
  const gamedata::TurnStore store{gamedata::StoreFolder("", '1'), kRace, kept};

  const std::vector<fuzz::WrittenFile> before = fuzz::FilesOf(folder.Sections);
  const gamedata::StoreListing listing = gamedata::ListSnapshots(store.Folder, kRace);
  CheckReading(gamedata::ReadEarlierTurns(store, turn), listing, turn, kept);
  fuzz::Expect(fuzz::FilesOf(folder.Sections) == before, "reading changes no file");

  const std::vector<fuzz::Section> untouchable = Untouchable(folder.Sections, store.Folder);
  const std::vector<fuzz::WrittenFile> others = fuzz::FilesOf(untouchable);
  const std::string planets = "planet copy of turn " + std::to_string(turn);
  try {
    gamedata::WriteTurn(store, turn, {planets, "starbase copy"});
    if (turn > 0 && kept > 0) CheckWriting(store, turn, planets);
  } catch (const base::TrappedError&) {
    // A store that cannot be written: the run would end with its number.
  }
  fuzz::Expect(fuzz::FilesOf(untouchable) == others, "no other file touched by writing");
  return 0;
}
