// The web page file "KELDRAN" + game + ".HTM".
#pragma once

#include <string>

#include "writers/web/page_model.h"

namespace keldran::writers::web {

// Creates (or replaces) the file in the current directory and writes it.
// A failure throws TrappedError with its number.
void WriteWebPageFile(const WebPageModel& model, const std::string& fileName);

}  // namespace keldran::writers::web
