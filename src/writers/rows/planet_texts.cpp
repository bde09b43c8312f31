/*
 * Gathers a planet's texts as views in code page 850, then converts them into strings of their own
 * in UTF-8. The views must be converted while the record and the game data still stand; the
 * converted texts no longer depend on them.
 */
#include "writers/rows/planet_texts.h"

#include "rules/cp850.h"
#include "rules/tables.h"
#include "rules/text_trim.h"

namespace keldran::writers::rows {

using analysis::PlanetText;

PlanetTexts MakePlanetTexts(const record::PlanetRecord& planet, const gamedata::GameData& game,
                            std::string_view routeName) {
  PlanetTexts texts;
  // The enum's value is the index, the same by which TextOf reads. Trimming here treats all the
  // texts alike, the fixed notes included.
  auto set = [&texts](PlanetText text, std::string_view value) {
    texts[static_cast<std::size_t>(text)] = rules::TrimTrailingBlanksAndNuls(value);
  };
  set(PlanetText::Name, game.PlanetName(planet.PlanetId));
  set(PlanetText::OwnerName, game.RaceFullName(planet.Owner));
  set(PlanetText::Route, routeName);
  set(PlanetText::FriendlyCode, {planet.FriendlyCode.data(), planet.FriendlyCode.size()});
  set(PlanetText::NativeRaceName, rules::LookupNativeRace(planet.NativeRace).Name);
  set(PlanetText::GovernmentName, rules::LookupGovernment(planet.NativeGovernment).Name);
  set(PlanetText::NativeTrait, rules::LookupNativeRace(planet.NativeRace).Trait);
  set(PlanetText::NoteNoMineral, "No hay mineral suficiente.");
  set(PlanetText::NoteUnavailable, "No disponible.");
  return texts;
}

Utf8Texts ConvertTexts(const PlanetTexts& texts) {
  Utf8Texts converted;
  // Both arrays share their indices; the conversion appends, which works because each string
  // starts empty.
  for (std::size_t i = 0; i < texts.size(); ++i) rules::AppendCp850AsUtf8(texts[i], converted[i]);
  return converted;
}

}  // namespace keldran::writers::rows
