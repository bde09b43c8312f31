// The sections of the web page, each written from the page's model.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "writers/web/html.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

struct WebContext {
  const WebPageModel& Model;
  SheetColumns Columns;
  SheetColumns Turn;  // of WebPlanet::Turns
  HtmlBuffer& Html;

  std::string_view Field(const SheetFields& row, std::string_view column) const {
    return Columns.Field(row, column);
  }
  std::string_view TurnField(const SheetFields& turn, std::string_view column) const {
    return Turn.Field(turn, column);
  }
};

// The first of a planet's turns that has both a starbase's minerals and its
// money (an index into WebPlanet::Turns); none within the forecast.
std::optional<std::size_t> StarbaseReadyTurn(const WebContext& context, const WebPlanet& planet);

// The turns the charts and forecast tables show, as indices into the turns:
// every turn for the first kEveryTurn turns ahead, then every kLaterStep-th
// and the last, and the marked one. A hundred turns of 500 planets, each
// turn shown, would make a page of many megabytes; the spreadsheet has them
// all.
inline constexpr std::size_t kEveryTurn = 10;
inline constexpr std::size_t kLaterStep = 5;
std::vector<std::size_t> ShownTurns(std::size_t count, std::optional<std::size_t> marked);

// The empire's totals (each own planet once) and its chart over the horizon.
void AppendEmpireTotals(const WebContext& context);
// The own planets that hold or will hold a starbase's minerals.
void AppendStarbaseCandidates(const WebContext& context);
// One overview table per route, with the route's totals.
void AppendRouteTables(const WebContext& context);
// The planets of others, in one overview table.
void AppendOtherPlanets(const WebContext& context);
// Each own planet: its chart, its key and full figures and its forecast.
void AppendPlanetSections(const WebContext& context);

}  // namespace keldran::writers::web
