/*
 * Reads a planet file record by record and marks the planets that have a starbase. Both files
 * begin with a 16-bit count, and their records follow without gaps, so each read must take exactly
 * one record to stay in step. The starbase ids are gathered in a set first and applied once the
 * planet table is complete.
 */
#include "gamedata/record_files.h"

#include <unordered_set>

#include "base/trapped_error.h"
#include "gamedata/file_layouts.h"
#include "record/little_endian.h"

namespace keldran::gamedata {
namespace {
using base::TrappedError;
namespace error_number = base::error_number;

int16_t RecordCount(platform::InputFile& file) {
  return record::ReadInt16(record::AsBytes(ReadExactly(file, kCountSize)), 0);
}

record::PlanetRecord NextPlanetRecord(platform::InputFile& file) {
  std::string bytes = ReadExactly(file, record::kPlanetRecordSize);
  return record::DecodePlanetRecord(record::AsBytes(bytes).first<record::kPlanetRecordSize>());
}

// The BaseId of every starbase record; a negative count reads none.
std::unordered_set<int16_t> StarbasePlanetIds(const std::filesystem::path& path) {
  platform::InputFile file(path);
  int16_t count = RecordCount(file);
  std::unordered_set<int16_t> ids;
  for (int16_t i = 0; i < count; ++i) {
    std::string bytes = ReadExactly(file, record::kStarbaseRecordSize);
    ids.insert(
        record::DecodeStarbaseRecord(record::AsBytes(bytes).first<record::kStarbaseRecordSize>())
            .BaseId);
  }
  return ids;
}

void MarkStarbases(const std::unordered_set<int16_t>& baseIds,
                   std::vector<record::PlanetRecord>& planets) {
  // Matches by id, so every record that repeats a listed id is marked.
  for (record::PlanetRecord& planet : planets)
    if (baseIds.contains(planet.PlanetId)) planet.BaseFlag = 1;
}

}  // namespace

std::string ReadExactly(platform::InputFile& file, std::size_t size) {
  // Read may return fewer bytes at the end of the file; the length check turns that into an error
  // before a decoder sees a partial record.
  std::string bytes = file.Read(size);
  if (bytes.size() < size) throw TrappedError(error_number::kInputPastEnd);
  return bytes;
}

std::optional<std::vector<record::PlanetRecord>> ReadPlanetRecords(
    const std::filesystem::path& planetFile, const StarbaseFileLookup& findStarbaseFile) {
  platform::InputFile file(planetFile);
  int16_t count = RecordCount(file);
  // Must come before reserve, where a negative count would become a huge unsigned size.
  if (count < 0) throw TrappedError(error_number::kSubscriptOutOfRange);
  std::vector<record::PlanetRecord> planets;
  planets.reserve(static_cast<std::size_t>(count));
  std::unordered_set<int16_t> baseIds;
  for (int16_t i = 0; i < count; ++i) {
    planets.push_back(NextPlanetRecord(file));
    // Only the first record goes on to the starbase lookup, so a planet file cut inside that
    // record fails before the starbase file is sought.
    if (i > 0) continue;
    std::optional<std::filesystem::path> starbaseFile = findStarbaseFile();
    if (!starbaseFile) return std::nullopt;
    baseIds = StarbasePlanetIds(*starbaseFile);
  }
  MarkStarbases(baseIds, planets);
  return planets;
}

}  // namespace keldran::gamedata
