#include "writers/sheet_file.h"

#include <string_view>

#include "analysis/forecast.h"
#include "platform/report_file.h"
#include "writers/sheet_planets.h"
#include "writers/sheet_row.h"

namespace keldran::writers {
namespace {

// UTF-8's byte-order mark: spreadsheet programs on Windows read the
// accents by it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";
// Rows are gathered into pieces of about this size before they are written.
constexpr std::size_t kPieceSize = 64 * 1024;

bool NeedsQuotes(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void AppendField(std::string& line, std::string_view field) {
  if (!NeedsQuotes(field)) {
    line += field;
    return;
  }
  line += '"';
  for (char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

template <typename Fields>
void AppendRow(std::string& piece, const Fields& fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) piece += ',';
    AppendField(piece, field);
    first = false;
  }
  piece += kRowEnd;
}

void Flush(std::string& piece, platform::TextOutput& out, std::size_t atLeast) {
  if (piece.size() < atLeast) return;
  out.Write(piece);
  piece.clear();
}

void AppendPlanetRows(std::string& piece, const SheetPlanet& entry, const SheetContext& context,
                      int forecastTurns, platform::TextOutput& out) {
  const analysis::AnalysisContext analysisContext{context.Settings, context.PlayerRace,
                                                  context.Game.TurnNumber};
  const int turns = entry.Own ? forecastTurns : 0;
  for (const analysis::PlanetAnalysis& block :
       analysis::ForecastPlanet(*entry.Planet, analysisContext, turns)) {
    AppendRow(piece, MakeSheetRow(block, context.Game, entry.RouteName));
    Flush(piece, out, kPieceSize);
  }
}

}  // namespace

void WriteSpreadsheet(const SheetContext& context, platform::TextOutput& out) {
  std::string piece;
  piece.reserve(2 * kPieceSize);
  piece += kByteOrderMark;
  AppendRow(piece, kSheetColumns);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  for (const SheetPlanet& entry : SheetPlanets(context.Routes, context.Game, context.PlayerRace))
    AppendPlanetRows(piece, entry, context, turns, out);
  Flush(piece, out, 0);
}

void WriteSpreadsheetFile(const SheetContext& context, const std::string& fileName) {
  platform::ReportFile file(fileName, platform::ReportFile::Mode::Create);
  WriteSpreadsheet(context, file);
  file.Close();
}

}  // namespace keldran::writers
