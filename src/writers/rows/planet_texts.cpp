#include "writers/rows/planet_texts.h"

#include "rules/cp850.h"

namespace keldran::writers::rows {

Utf8Texts ConvertTexts(const analysis::PlanetTexts& texts) {
  Utf8Texts converted;
  for (std::size_t i = 0; i < texts.size(); ++i) rules::AppendCp850AsUtf8(texts[i], converted[i]);
  return converted;
}

}  // namespace keldran::writers::rows
