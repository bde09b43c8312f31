#include "writers/web/page_file.h"

#include <algorithm>

#include "platform/report_file.h"
#include "rules/text_trim.h"
#include "writers/rows/cell_text.h"
#include "writers/web/page.h"

namespace keldran::writers::web {

WebPageModelBuilder::WebPageModelBuilder(const rows::RowContext& context, char gameId)
    : context_(context), columns_(analysis::kFigureColumns) {
  model_.Columns = analysis::kFigureColumns;
  model_.RaceName = rules::TrimBlanks(context.Game.RaceFullName(context.PlayerRace));
  model_.GameName = rules::TrimBlanks(context.Game.GameName);
  model_.GameId = gameId;
  model_.TurnNumber = context.Game.TurnNumber;
}

void WebPageModelBuilder::Add(const rows::RowView& row) {
  const rows::RowPlanet& entry = row.Planet;
  const int turn = row.Turn;
  SheetFields fields;
  fields.reserve(row.Row.size());
  for (const analysis::Cell& cell : row.Row) fields.push_back(rows::CellText(cell, row.Texts));
  if (turn == 0) {
    if (entry.Own) own_.emplace(entry.Planet, model_.Own.size());
    (entry.Own ? model_.Own : model_.Others).push_back({});
  }
  if (!entry.Own) {
    model_.Others.back().Now = std::move(fields);
    return;
  }
  WebPlanet& planet = model_.Own.back();
  planet.Turns.push_back(TurnFields(columns_, fields));
  if (turn == 0) planet.Now = std::move(fields);
}

// Each route with its own planets, each once, in the order of their first
// block under it.
WebPageModel WebPageModelBuilder::Finish() {
  std::vector<WebRoute>& routes = model_.Routes;
  gamedata::RunRoutePass(
      context_.Routes, context_.Game,
      [&routes](std::string_view name) {
        routes.push_back({std::string(name), {}});
      },
      [&routes, this](const gamedata::PlanetRecord& planet) {
        auto found = own_.find(&planet);
        if (found == own_.end()) return;
        std::vector<std::size_t>& listed = routes.back().Planets;
        if (std::find(listed.begin(), listed.end(), found->second) == listed.end())
          listed.push_back(found->second);
      });
  return std::move(model_);
}

void WriteWebPageFile(const WebPageModel& model, const std::string& fileName) {
  platform::ReportFile file(fileName, platform::ReportFile::Mode::Create);
  WriteWebPage(model, file);
  file.Close();
}

}  // namespace keldran::writers::web
