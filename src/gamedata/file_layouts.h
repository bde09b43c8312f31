// Sizes and offsets of the game files (doc/file-formats.md has them all).
#pragma once

#include <cstddef>

namespace keldran::gamedata {

inline constexpr std::size_t kCountSize = 2;  // the 16-bit record count of PDATA and BDATA
inline constexpr std::size_t kRaceNamesSize = 682;
inline constexpr std::size_t kGameStatusSize = 155;  // up to and with the turn number
inline constexpr std::size_t kTurnNumberOffset = 153;
inline constexpr std::size_t kGamesListRecordSize = 206;
inline constexpr std::size_t kGameNameOffset = 184;
inline constexpr std::size_t kGameNameSize = 22;

}  // namespace keldran::gamedata
