// What the web page shows, gathered before a byte of it is written: the
// spreadsheet's rows of every reported planet (so that every figure of the
// page is the spreadsheet's), the routes and the heading's texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace keldran::writers::web {

// One spreadsheet row: its field texts (UTF-8, unquoted), by column.
using SheetFields = std::vector<std::string>;

// The spreadsheet's columns, looked up by name.
class SheetColumns {
 public:
  explicit SheetColumns(std::span<const std::string_view> names);
  // The field of the named column; empty for a column the sheet lacks.
  std::string_view Field(const SheetFields& row, std::string_view name) const;

 private:
  std::unordered_map<std::string_view, std::size_t> index_;
};

// A whole-number field ("-12"); none for an empty or a decimal one.
std::optional<long long> FieldInteger(std::string_view field);
// Any figure as a number (0 for an empty field), for the charts.
double FieldNumber(std::string_view field);

// The fields of a planet's chart and forecast table, kept of every turn
// (a whole row for each of a hundred turns of 500 planets would not be small).
inline constexpr std::array<std::string_view, 11> kTurnColumns = {"turno",
                                                                  "colonos",
                                                                  "nativos",
                                                                  "mc",
                                                                  "supplies",
                                                                  "neutronium_superficie",
                                                                  "duranium_superficie",
                                                                  "tritanium_superficie",
                                                                  "molybdenum_superficie",
                                                                  "starbase_posible",
                                                                  "starbase_faltan_mc"};

// A row's fields of kTurnColumns, in that order.
SheetFields TurnFields(const SheetColumns& columns, const SheetFields& row);

struct WebPlanet {
  SheetFields Now;                 // the current turn, every column
  std::vector<SheetFields> Turns;  // own planets: kTurnColumns of now and each forecast turn
};

struct WebRoute {
  std::string Name;                  // code page 850, as the routes file gives it
  std::vector<std::size_t> Planets;  // indices into WebPageModel::Own, each once
};

struct WebPageModel {
  std::span<const std::string_view> Columns;
  std::string RaceName;  // the player's race, full name (code page 850)
  std::string GameName;  // the WinPlan game's name, or empty
  char GameId = '1';
  int16_t TurnNumber = 0;
  std::vector<WebPlanet> Others;  // the planets of others, in the report's order
  std::vector<WebPlanet> Own;     // each own planet once, by its first block
  std::vector<WebRoute> Routes;   // the routes' order, "No asignada" last
};

}  // namespace keldran::writers::web
