/*
 * Gives names at their fixed widths, so a lookup with an unknown id still yields blanks of the
 * full field width.
 */
#include "gamedata/game_data.h"

namespace keldran::gamedata {

std::string Padded(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string_view GameData::PlanetName(int16_t planetId) const {
  // Static, because the returned view must outlive the call; a local string would leave it
  // dangling.
  static const std::string kBlankName(kPlanetNameSize, ' ');
  if (planetId < 1 || planetId > kPlanetNameCount) return kBlankName;
  return PlanetNames[static_cast<std::size_t>(planetId)];
}

std::string_view GameData::RaceFullName(int16_t race) const {
  static const std::string kBlankName(kFullNameSize, ' ');
  if (race < 0 || race > kRaceCount) return kBlankName;
  return RaceNames[static_cast<std::size_t>(race)].FullName;
}

}  // namespace keldran::gamedata
