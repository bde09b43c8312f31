// A planet's texts in UTF-8, as every output but the text report writes them.
#pragma once

#include <array>
#include <string>

#include "analysis/planet_row.h"

namespace keldran::writers::rows {

using Utf8Texts = std::array<std::string, analysis::kPlanetTextCount>;

Utf8Texts ConvertTexts(const analysis::PlanetTexts& texts);

inline const std::string& TextOf(const Utf8Texts& texts, analysis::PlanetText text) {
  return texts[static_cast<std::size_t>(text)];
}

}  // namespace keldran::writers::rows
