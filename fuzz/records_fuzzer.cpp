// The record decoders, then the loading steps on a game folder made from
// the input (see packed_folder.h; a preamble digit 1 to 8 is the WinPlan
// game number). The loaded data is checked against the files' bytes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/trapped_error.h"
#include "fuzz_support.h"
#include "gamedata/game_data.h"
#include "gamedata/game_files.h"
#include "platform/console.h"
#include "platform/file_lookup.h"
#include "record/planet_record.h"

namespace {
using namespace keldran;
using record::kPlanetRecordSize;
using record::kStarbaseRecordSize;
using record::PlanetRecord;

// The planet record layout, written out once more for the check.
struct Field16 {
  // A pointer to member lets SameFields read the field from any record while walking the table.
  int16_t PlanetRecord::*Member;
  std::size_t Offset;
};
// A separate type from Field16, because a pointer to member fixes the width of the field.
struct Field32 {
  int32_t PlanetRecord::*Member;
  std::size_t Offset;
};
// Together with kFields32 and the three-byte friendly code at offset 4, the table covers the
// record without a gap: 17 * 2 + 12 * 4 + 3 = 85 bytes. A field left out here would go unchecked.
constexpr std::array<Field16, 17> kFields16{{
    {&PlanetRecord::Owner, 0},
    {&PlanetRecord::PlanetId, 2},
    {&PlanetRecord::Mines, 7},
    {&PlanetRecord::Factories, 9},
    {&PlanetRecord::Defenses, 11},
    {&PlanetRecord::DensityNeutronium, 57},
    {&PlanetRecord::DensityTritanium, 59},
    {&PlanetRecord::DensityDuranium, 61},
    {&PlanetRecord::DensityMolybdenum, 63},
    {&PlanetRecord::ColonistTax, 65},
    {&PlanetRecord::NativeTax, 67},
    {&PlanetRecord::ColonistHappiness, 69},
    {&PlanetRecord::NativeHappiness, 71},
    {&PlanetRecord::NativeGovernment, 73},
    {&PlanetRecord::NativeRace, 79},
    {&PlanetRecord::TemperatureCode, 81},
    {&PlanetRecord::BaseFlag, 83},
}};
constexpr std::array<Field32, 12> kFields32{{
    {&PlanetRecord::SurfaceNeutronium, 13},
    {&PlanetRecord::SurfaceTritanium, 17},
    {&PlanetRecord::SurfaceDuranium, 21},
    {&PlanetRecord::SurfaceMolybdenum, 25},
    {&PlanetRecord::ColonistClans, 29},
    {&PlanetRecord::Supplies, 33},
    {&PlanetRecord::Megacredits, 37},
    {&PlanetRecord::GroundNeutronium, 41},
    {&PlanetRecord::GroundTritanium, 45},
    {&PlanetRecord::GroundDuranium, 49},
    {&PlanetRecord::GroundMolybdenum, 53},
    {&PlanetRecord::NativeClans, 75},
}};

// Needs at least 85 bytes; whatever follows them is ignored. The offsets after the friendly code
// are odd, so values are put together byte by byte.
bool SameFields(const PlanetRecord& planet, std::string_view bytes) {
  for (const Field16& field : kFields16)
    if (planet.*field.Member != fuzz::Int16At(bytes, field.Offset)) return false;
  for (const Field32& field : kFields32)
    if (planet.*field.Member != fuzz::Int32At(bytes, field.Offset)) return false;
  return std::string_view(planet.FriendlyCode.data(), 3) == bytes.substr(4, 3);
}

PlanetRecord Decode(std::string_view bytes) {
  auto* start = reinterpret_cast<const std::byte*>(bytes.data());
  // The count must equal the span's fixed extent, and the caller guarantees that many bytes.
  return record::DecodePlanetRecord(std::span<const std::byte, kPlanetRecordSize>(start, 85));
}

// Treats the start of the raw input as one bare record, whatever the folder unpacked from it later
// looks like. Any 85 bytes must survive decoding and encoding unchanged, so the decoder may not
// normalise or reject a value.
void CheckDecoders(std::string_view input) {
  if (input.size() >= kPlanetRecordSize) {
    PlanetRecord planet = Decode(input);
    fuzz::Expect(SameFields(planet, input), "every field at its offset");
    std::array<std::byte, kPlanetRecordSize> again = record::EncodePlanetRecord(planet);
    fuzz::Expect(
        std::string_view(reinterpret_cast<const char*>(again.data()), 85) == input.substr(0, 85),
        "the encoder to give back the decoded bytes");
  }
  if (input.size() >= kStarbaseRecordSize) {
    auto* start = reinterpret_cast<const std::byte*>(input.data());
    record::StarbaseRecord base = record::DecodeStarbaseRecord(
        std::span<const std::byte, kStarbaseRecordSize>(start, kStarbaseRecordSize));
    fuzz::Expect(base.BaseId == fuzz::Int16At(input, 0), "BaseId from the first word");
  }
}

// The bytes of a game file as the loader finds it in the current directory.
std::optional<std::string> GameFile(std::string_view name) {
  // A lookup that ends in the trapped error counts as no file, so the calling check goes on with
  // nullopt.
  try {
    std::optional<std::filesystem::path> path = platform::FindFile("", name);
    if (!path) return std::nullopt;
    return fuzz::ReadIfRegular(*path);
  } catch (const base::TrappedError&) {
    return std::nullopt;
  }
}

// Cuts text longer than width and fills shorter text with blanks, as the fixed-width name fields
// need.
std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text.substr(0, width));
  padded.resize(width, ' ');
  return padded;
}

void CheckPlanetNames(const gamedata::GameData& game) {
  std::optional<std::string> file = GameFile("PLANET.NM");
  // In crash-only mode Expect returns false instead of aborting; the return then keeps the empty
  // optional from being read below.
  if (!fuzz::Expect(file.has_value(), "PLANET.NM read from a file that is there")) return;
  // Slot 0 belongs to no planet, hence one slot more than there are names.
  fuzz::Expect(game.PlanetNames.size() == gamedata::kPlanetNameCount + 1, "501 name slots");
  for (std::size_t i = 1; i < game.PlanetNames.size(); ++i) {
    // Planet 12 has its name at byte 220. The test of start keeps substr from throwing past the
    // end; a file that stops early must yield blank names, and a name cut in half is filled up
    // with blanks.
    std::size_t start = 20 * (i - 1);
    std::string_view bytes = start < file->size() ? std::string_view(*file).substr(start, 20) : "";
    if (!fuzz::Expect(game.PlanetNames[i] == Padded(bytes, 20), "the file's names, blank-padded"))
      return;
  }
}

void CheckRaceNames(const gamedata::GameData& game) {
  std::optional<std::string> file = GameFile("RACE.NM");
  // Eleven races in three blocks: 11 * 30 full names, 11 * 20 short names and 11 * 12 adjectives
  // make 682. Race 3 is found at 60, 370 and 574.
  if (!fuzz::Expect(file && file->size() >= 682, "RACE.NM read from 682 bytes or more")) return;
  // Race 0 has no entry in the file, so its names have to come from the loader.
  const gamedata::RaceName& none = game.RaceNames[0];
  fuzz::Expect(none.FullName == Padded("Ninguno", 30) && none.ShortName == Padded("Ninguno", 20) &&
                   none.Adjective == Padded("Ninguno", 12),
               "race 0 named Ninguno");
  std::string_view bytes(*file);
  for (std::size_t i = 1; i <= 11; ++i) {
    const gamedata::RaceName& race = game.RaceNames[i];
    fuzz::Expect(race.FullName == bytes.substr(30 * (i - 1), 30) &&
                     race.ShortName == bytes.substr(330 + 20 * (i - 1), 20) &&
                     race.Adjective == bytes.substr(550 + 12 * (i - 1), 12),
                 "race names at their offsets");
  }
}

void CheckGameName(const gamedata::GameData& game, int16_t winPlanGame) {
  std::optional<std::string> file = GameFile("GAMESTAT.DAT");
  // Records are 206 bytes with the name at 184, so game 2 has its name at 390 and needs a file of
  // 412 bytes. winPlanGame must be at least 1.
  std::size_t start = 206 * static_cast<std::size_t>(winPlanGame - 1) + 184;
  std::string expected =
      file ? std::string(*file).substr(std::min(start, file->size()), 22) : std::string(22, ' ');
  fuzz::Expect(!file || file->size() >= start + 22, "a short games list to be an error");
  fuzz::Expect(game.GameName == expected, "the game name of the record asked for");
}

void CheckGameStatus(const gamedata::GameData& game) {
  std::optional<std::string> file = GameFile("GEN3.DAT");
  // The turn takes bytes 153 and 154, hence the minimum of 155.
  if (!fuzz::Expect(file && file->size() >= 155, "GEN3.DAT read from 155 bytes or more")) return;
  fuzz::Expect(game.TurnNumber == fuzz::Int16At(*file, 153), "the turn at byte 153");
}

// Reads the id at the start of each 156-byte record after the count. CheckStarbaseFile has to pass
// first, since the size is not tested here; a negative count gives an empty list.
std::vector<int16_t> BaseIds(const std::string& starbases) {
  std::vector<int16_t> ids;
  int16_t count = fuzz::Int16At(starbases, 0);
  for (int16_t i = 0; i < count; ++i) ids.push_back(fuzz::Int16At(starbases, 2 + 156 * i));
  return ids;
}

bool CheckStarbaseFile(const std::optional<std::string>& starbases) {
  if (!fuzz::Expect(starbases && starbases->size() >= 2, "BDATA3.DAT there with its count"))
    return false;
  int16_t count = fuzz::Int16At(*starbases, 0);
  // A count of zero or less needs no records and is accepted, unlike a negative planet count. Two
  // bases need 2 + 312 = 314 bytes.
  return fuzz::Expect(count <= 0 || starbases->size() >= 2 + 156 * std::size_t(count),
                      "a short starbase file to be an error");
}

void CheckPlanets(const gamedata::GameData& game) {
  std::optional<std::string> planets = GameFile("PDATA3.DAT");
  if (!fuzz::Expect(planets && planets->size() >= 2, "PDATA3.DAT there with its count")) return;
  int16_t count = fuzz::Int16At(*planets, 0);
  // The sign is tested first, because a negative count converted to size_t would become huge.
  // Three planets need 2 + 255 = 257 bytes.
  if (!fuzz::Expect(count >= 0, "a negative planet count to be an error") ||
      !fuzz::Expect(planets->size() >= 2 + 85 * std::size_t(count), "a short file an error") ||
      !fuzz::Expect(game.PlanetTable.size() == std::size_t(count), "every record loaded"))
    return;
  // With no planets the starbase file is not looked at, so it may be absent.
  if (count == 0) return;
  std::optional<std::string> starbases = GameFile("BDATA3.DAT");
  if (!CheckStarbaseFile(starbases)) return;
  std::vector<int16_t> baseIds = BaseIds(*starbases);
  for (std::size_t i = 0; i < game.PlanetTable.size(); ++i) {
    std::string_view bytes = std::string_view(*planets).substr(2 + 85 * i, 85);
    // A copy, since its BaseFlag is altered below.
    PlanetRecord loaded = game.PlanetTable[i];
    bool based = std::find(baseIds.begin(), baseIds.end(), loaded.PlanetId) != baseIds.end();
    int16_t fileFlag = fuzz::Int16At(bytes, 83);
    // A planet in the base list must have flag 1; any other keeps the value from its own record,
    // even when that is not 0.
    if (!fuzz::Expect(loaded.BaseFlag == (based ? 1 : fileFlag), "BaseFlag 1 where a base is"))
      return;
    // Puts the file's flag back, so the loader's one permitted change does not count as a
    // difference.
    loaded.BaseFlag = fileFlag;
    if (!fuzz::Expect(SameFields(loaded, bytes), "the records as the file holds them")) return;
  }
}

// The loading steps in the driver's order; a step that ends the run ends
// them. Each step that succeeds is checked against the file it read.
void Load(int16_t winPlanGame) {
  // Race 3 goes with the names GEN3.DAT, PDATA3.DAT and BDATA3.DAT that the checks open.
  gamedata::GameFolders folders{"", "", 3, winPlanGame};
  platform::MemoryConsole console;
  gamedata::GameData game;
  bool loaded = gamedata::LoadPlanetNames(folders, console, game);
  // A step may return false only for a missing file; a damaged one has to end in the trapped error
  // or pass the checks.
  fuzz::Expect(loaded == GameFile("PLANET.NM").has_value(), "PLANET.NM missing only when absent");
  if (!loaded) return;
  CheckPlanetNames(game);
  loaded = gamedata::LoadRaceNames(folders, console, game);
  fuzz::Expect(loaded == GameFile("RACE.NM").has_value(), "RACE.NM missing only when absent");
  if (!loaded) return;
  CheckRaceNames(game);
  if (winPlanGame != 0) {
    // The result is not used: without GAMESTAT.DAT the name stays blank and loading goes on.
    gamedata::LoadGameName(folders, console, game);
    CheckGameName(game, winPlanGame);
  }
  loaded = gamedata::LoadGameStatus(folders, console, game);
  fuzz::Expect(loaded == GameFile("GEN3.DAT").has_value(), "GEN3.DAT missing only when absent");
  if (!loaded) return;
  CheckGameStatus(game);
  // A false result is not compared with a file's presence here, as this step can depend on two
  // files.
  if (gamedata::LoadPlanets(folders, console, game)) CheckPlanets(game);
}

// Looks at the first character only: "2" and "25" both give 2, while "9", "/P1" and an empty
// preamble give 0, meaning no WinPlan game.
int16_t WinPlanGameOf(const std::string& preamble) {
  if (preamble.empty() || preamble[0] < '1' || preamble[0] > '8') return 0;
  return static_cast<int16_t>(preamble[0] - '0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::AsText(data, size);
  CheckDecoders(input);

  // Must come before WriteSections, whose relative names would otherwise land in the fuzzer's own
  // directory, and must last until the final check.
  fuzz::InScratchFolder scratch;
  fuzz::PackedFolder folder = fuzz::UnpackFolder(input);
  fuzz::WriteSections(folder.Sections);
  // Read back from disk rather than taken from the sections, because some may have been replaced
  // or left out.
  std::vector<fuzz::WrittenFile> before = fuzz::FilesOf(folder.Sections);
  // Only the trapped error is an accepted end; any other exception escapes and counts as a crash.
  try {
    Load(WinPlanGameOf(folder.Preamble));
  } catch (const base::TrappedError&) {
    // The error trap's outcome: the run would end with its message.
  }
  // Also reached after a trapped error, so a failed load may not alter the files either.
  fuzz::Expect(fuzz::FilesOf(folder.Sections) == before, "every game file unchanged");
  return 0;
}
