// Reads back what the web page holds, for the tests that compare it with the
// spreadsheet: the page's overview rows and forecast tables as plain texts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keldran::testing {

// The spreadsheet's rows by (planet, turn) and column name; a row repeated
// for the same planet and turn keeps the first.
using SheetByPlanet =
    std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>>;
SheetByPlanet SheetRows(const std::string& csv);

// The section of the page with the id given, from its start tag to its end;
// "" where the page has none.
std::string PageSection(const std::string& page, std::string_view id);

// The text of a piece of markup: tags dropped, entities read.
std::string PlainText(const std::string& markup);

struct PageCell {
  std::string Column;  // data-col
  std::string Text;
  std::optional<std::string> Value;  // data-value
};
struct PageRow {
  std::string Planet;  // data-planeta
  std::vector<PageCell> Cells;
};
// Every row of the page that carries data-planeta, in page order.
std::vector<PageRow> PlanetRows(const std::string& page);

// A JSON value of the page's data: a string or number (null as ""), an
// array or an object.
struct JsonValue {
  std::string Text;
  std::vector<JsonValue> Items;
  std::map<std::string, JsonValue> Fields;
};
JsonValue ReadJson(std::string_view json);

// The data of planet id's section (see the page's script): "cifras" its full
// figures, "turnos" its forecast table's rows.
JsonValue PlanetData(const std::string& page, const std::string& id);
// The rows of planet id's forecast table, each as its figures ("" for none).
std::vector<std::vector<std::string>> ForecastTable(const std::string& page, const std::string& id);

// The spreadsheet's figure that a page's figure shows: «46.661» is 46661,
// «1,67» is 1.67.
std::string SheetFigure(std::string pageText);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(const std::string& bytes);

}  // namespace keldran::testing
