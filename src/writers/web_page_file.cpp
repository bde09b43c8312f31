/*
 * Turns the planets that SheetPlanets lists into the model a web page is written from. Each planet
 * is analysed once and its blocks become spreadsheet rows, with own planets and the others kept in
 * separate lists. A later pass over the routes refers to own planets by their position in the own
 * list, so that list has to be complete and in its final order first.
 */
#include "writers/web_page_file.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"
#include "platform/report_file.h"
#include "rules/text_trim.h"
#include "writers/sheet_planets.h"
#include "writers/sheet_row.h"
#include "writers/web_page.h"

namespace keldran::writers {
namespace {

using PlanetIndex = std::unordered_map<const gamedata::PlanetRecord*, std::size_t>;

SheetFields Fields(const SheetRow& row) { return SheetFields(row.begin(), row.end()); }

// With turns at 7, an own planet gets 8 blocks and so 8 entries in Turns; another planet gets only
// its current block and no entries. Now keeps the full row of the first block.
WebPlanet AnalysePlanet(const SheetContext& context, const SheetPlanet& entry, int turns) {
  const analysis::AnalysisContext analysis{context.Settings, context.PlayerRace,
                                           context.Game.TurnNumber};
  const SheetColumns columns(kSheetColumns);
  WebPlanet planet;
  for (const analysis::PlanetAnalysis& block :
       analysis::ForecastPlanet(*entry.Planet, analysis, entry.Own ? turns : 0)) {
    SheetFields row = Fields(MakeSheetRow(block, context.Game, entry.RouteName));
    // Has to come before the move below, which may leave row without its fields.
    if (entry.Own) planet.Turns.push_back(TurnFields(columns, row));
    if (planet.Now.empty()) planet.Now = std::move(row);
  }
  return planet;
}

// Each route with its own planets, each once, in the order of their first
// block under it.
std::vector<WebRoute> RoutesOf(const SheetContext& context, const PlanetIndex& own) {
  std::vector<WebRoute> routes;
  gamedata::RunRoutePass(
      context.Routes, context.Game,
      [&routes](std::string_view name) {
        routes.push_back({std::string(name), {}});
      },
      [&routes, &own](const gamedata::PlanetRecord& planet) {
        // Found by address, not by planet number, so the route pass must hand over the very
        // records the index was built from.
        auto found = own.find(&planet);
        if (found == own.end()) return;
        // Planets go to the route named last; back() needs a name to have arrived before the first
        // own planet.
        std::vector<std::size_t>& listed = routes.back().Planets;
        if (std::find(listed.begin(), listed.end(), found->second) == listed.end())
          listed.push_back(found->second);
      });
  return routes;
}

}  // namespace

WebPageModel BuildWebPageModel(const SheetContext& context, char gameId) {
  WebPageModel model;
  model.Columns = kSheetColumns;
  model.RaceName = rules::TrimBlanks(context.Game.RaceFullName(context.PlayerRace));
  model.GameName = rules::TrimBlanks(context.Game.GameName);
  model.GameId = gameId;
  model.TurnNumber = context.Game.TurnNumber;
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  PlanetIndex own;
  for (const SheetPlanet& entry : SheetPlanets(context.Routes, context.Game, context.PlayerRace)) {
    // The size before the push is the position the planet is about to take: 0 for the first own
    // planet.
    if (entry.Own) own.emplace(entry.Planet, model.Own.size());
    (entry.Own ? model.Own : model.Others).push_back(AnalysePlanet(context, entry, turns));
  }
  model.Routes = RoutesOf(context, own);
  return model;
}

void WriteWebPageFile(const SheetContext& context, char gameId, const std::string& fileName) {
  // Built before the file is created, so an exception here leaves an older page untouched.
  const WebPageModel model = BuildWebPageModel(context, gameId);
  platform::ReportFile file(fileName, platform::ReportFile::Mode::Create);
  WriteWebPage(model, file);
  file.Close();
}

}  // namespace keldran::writers
