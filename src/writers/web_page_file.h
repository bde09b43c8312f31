// The web page file "KELDRAN" + game + ".HTM", built from the same rows as
// the spreadsheet.
#pragma once

#include <string>

#include "writers/sheet_file.h"
#include "writers/web_page_model.h"

namespace keldran::writers {

// Every planet that gets a full block, with its spreadsheet row; the own
// planets with the forecast; the routes with their planets.
WebPageModel BuildWebPageModel(const SheetContext& context, char gameId);

// Creates (or replaces) the file in the current directory and writes it.
// A failure throws TrappedError with its number.
void WriteWebPageFile(const SheetContext& context, char gameId, const std::string& fileName);

}  // namespace keldran::writers
