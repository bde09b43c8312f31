// Reading the planet file and its starbase file into a planet table: the one
// loader of both the game folder's files and the copies of earlier turns.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_file.h"
#include "record/planet_record.h"

namespace keldran::gamedata {

// The next size bytes of the file, which must be there: TrappedError 62
// when the file ends before.
std::string ReadExactly(platform::InputFile& file, std::size_t size);

// The starbase file's path, or nothing when it is missing.
using StarbaseFileLookup = std::function<std::optional<std::filesystem::path>()>;

// The records of the planet file in file order, BaseFlag set to 1 on each
// planet that the starbase file holds a base for (a set flag is never
// cleared). The starbase file is looked up once, right after the first
// record, so a file without records never needs one; nothing when it is
// missing. Throws TrappedError: 9 for a negative planet count, 62 for a file
// shorter than its count, 75 for a folder in a file's place, and the host's
// read errors.
std::optional<std::vector<record::PlanetRecord>> ReadPlanetRecords(
    const std::filesystem::path& planetFile, const StarbaseFileLookup& findStarbaseFile);

}  // namespace keldran::gamedata
