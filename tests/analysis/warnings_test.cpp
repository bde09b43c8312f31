#include "analysis/warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/planet_row.h"
#include "projection_fixture.h"

namespace keldran::analysis {
namespace {

// Cells by column name; nullopt empties the cell.
using Cells = std::vector<std::pair<std::string_view, std::optional<int64_t>>>;

void Set(PlanetRow& row, const Cells& cells) {
  for (const auto& [name, value] : cells) {
    const auto column = std::find(kFigureColumns.begin(), kFigureColumns.end(), name);
    EXPECT_NE(column, kFigureColumns.end()) << name;
    Cell& cell = row[static_cast<std::size_t>(column - kFigureColumns.begin())];
    cell = value ? Cell{CellKind::Integer, PlanetText::Name, *value, 0} : Cell{};
  }
}

// Planet 7 at turn 45, growing, happy, taxed at its steady rate, structures
// within their limits, no natives, no mineral running out, no starbase.
const Cells kQuiet = {
    {"turno", 45},
    {"planeta", 7},
    {"starbase_posible", 0},
    {"minas", 10},
    {"minas_max", 10},
    {"factorias", 10},
    {"factorias_max", 10},
    {"defensas", 10},
    {"defensas_max", 10},
    {"colonos", 100},
    {"colonos_max", 200},
    {"colonos_nuevos", 3},
    {"colonos_felicidad", 90},
    {"colonos_mc", 10},
    {"colonos_felicidad_siguiente", 90},
    {"colonos_impuesto_estable", 10},
    {"colonos_mc_estable", 10},
    {"neutronium_agotamiento", 0},
    {"duranium_agotamiento", 0},
    {"tritanium_agotamiento", 0},
    {"molybdenum_agotamiento", 0},
};
// Natives paying 40 MCs at their best rate, happy next turn.
const Cells kNatives = {
    {"nativos", 500},         {"nativos_felicidad", 90},
    {"nativos_mc", 40},       {"nativos_felicidad_siguiente", 88},
    {"impuesto_futuro", 5},   {"mc_futuros", 40},
    {"felicidad_futura", 88},
};

PlanetRow Row(std::initializer_list<const Cells*> layers) {
  PlanetRow row;
  for (const Cells* cells : layers)
    if (cells != nullptr) Set(row, *cells);
  return row;
}

// "kind figures... /detail", the figures up to the last one not zero.
std::string Describe(const Warning& warning) {
  std::string text(WarningKey(warning.Kind));
  const auto last = std::find_if(warning.Figures.rbegin(), warning.Figures.rend(),
                                 [](int64_t figure) { return figure != 0; });
  for (auto figure = warning.Figures.begin(); figure != last.base(); ++figure)
    text += " " + std::to_string(*figure);
  if (warning.PlanetId != 7) text += " planet " + std::to_string(warning.PlanetId);
  return text + " /" + std::to_string(warning.Detail);
}

struct Case {
  std::string_view name;
  Cells current;                // over the quiet planet
  std::vector<Cells> forecast;  // each over the quiet planet
  std::vector<std::string> expected;
  bool natives = false;  // the current row has kNatives
};

// Forecast turns 46, 47, 48 with the colonists' happiness given.
std::vector<Cells> ColonistForecast(int64_t h46, int64_t h47, int64_t h48) {
  return {{{"turno", 46}, {"colonos_felicidad", h46}},
          {{"turno", 47}, {"colonos_felicidad", h47}},
          {{"turno", 48}, {"colonos_felicidad", h48}}};
}
// Likewise for the natives; nullopt: the natives are gone that turn.
std::vector<Cells> NativeForecast(std::optional<int64_t> h46, std::optional<int64_t> h47) {
  auto turn = [](int64_t t, std::optional<int64_t> h) {
    return Cells{
        {"turno", t}, {"nativos", h ? 500 : std::optional<int64_t>()}, {"nativos_felicidad", h}};
  };
  return {turn(46, h46), turn(47, h47)};
}

const std::vector<Case> kCases = {
    {"quiet", {}, {}, {}},
    {"quiet natives", {}, {}, {}, true},
    // 1: colonists lost.
    {"colonists lost",
     {{"colonos", 1500}, {"colonos_max", 1209}, {"colonos_nuevos", -291}},
     {},
     {"pierde-colonos 291 1500 1209 /0"}},
    {"no colonists lost", {{"colonos_nuevos", 0}}, {}, {}},
    {"new colonists empty", {{"colonos_nuevos", std::nullopt}}, {}, {}},
    // 2: Amorphous natives.
    {"amorphous eat", {{"amorfos_devorados", 5}}, {}, {"amorfos 5 /0"}},
    {"amorphous eat nothing", {{"amorfos_devorados", 0}}, {}, {}},
    // 3: natives stop paying; kind 6 gives way to it.
    {"natives at 29 next turn",
     {{"nativos_felicidad_siguiente", 29}},
     NativeForecast(20, 10),
     {"nativos-sin-pagar 29 /0"},
     true},
    {"natives at 30 next turn", {{"nativos_felicidad_siguiente", 30}}, {}, {}, true},
    {"natives paying nothing",
     {{"nativos_felicidad_siguiente", 29}, {"nativos_mc", 0}, {"mc_futuros", 0}},
     NativeForecast(20, 10),
     {},
     true},
    {"native happiness without natives",
     {{"nativos_mc", 40}, {"nativos_felicidad_siguiente", 10}},
     NativeForecast(20, 10),
     {}},
    // 4: colonists stop growing; kind 5 gives way to it.
    {"colonists at 69 next turn",
     {{"colonos_felicidad_siguiente", 69}},
     ColonistForecast(69, 60, 50),
     {"colonos-sin-crecer 69 /0"}},
    {"colonists at 70 next turn", {{"colonos_felicidad_siguiente", 70}}, {}, {}},
    {"colonists at their limit",
     {{"colonos", 200}, {"colonos_felicidad_siguiente", 69}},
     ColonistForecast(69, 60, 50),
     {"felicidad-colonos 46 /0"}},
    {"colonist limit empty",
     {{"colonos_max", std::nullopt}, {"colonos_felicidad_siguiente", 69}},
     {},
     {}},
    // 5: the colonists' happiness within the forecast.
    {"colonists below 70 at turn 47",
     {},
     ColonistForecast(70, 69, 60),
     {"felicidad-colonos 47 /0"}},
    {"colonists at 70 throughout", {}, ColonistForecast(75, 70, 70), {}},
    {"no colonists",
     {{"colonos", 0}, {"colonos_mc_estable", std::nullopt}},
     ColonistForecast(60, 60, 60),
     {}},
    // Only kinds 5 and 6 read the forecast.
    {"forecast rows warn of nothing else",
     {},
     {{{"turno", 46},
       {"colonos_nuevos", -50},
       {"colonos_felicidad_siguiente", 10},
       {"colonos_mc_estable", 90},
       {"minas", 90},
       {"starbase_posible", 1},
       {"starbase_faltan_mc", 0},
       {"neutronium_agotamiento", 50}}},
     {}},
    // 6: the natives' happiness within the forecast.
    {"natives below 30 at turn 47", {}, NativeForecast(30, 29), {"felicidad-nativos 47 /0"}, true},
    {"natives gone, then below 30",
     {},
     NativeForecast(std::nullopt, 29),
     {"felicidad-nativos 47 /0"},
     true},
    {"natives at 30 throughout", {}, NativeForecast(30, 30), {}, true},
    {"natives below 30 but paying nothing",
     {{"nativos_mc", 0}, {"mc_futuros", 0}},
     NativeForecast(20, 20),
     {},
     true},
    // 7: the colonists' steady tax.
    {"steady tax brings more, colonists grow",
     {{"colonos_impuesto_estable", 12}, {"colonos_mc_estable", 25}},
     {},
     {"impuesto-colonos 12 25 10 /1"}},
    {"steady tax brings more, colonists at their limit",
     {{"colonos", 200}, {"colonos_impuesto_estable", 12}, {"colonos_mc_estable", 25}},
     {},
     {"impuesto-colonos 12 25 10 /0"}},
    {"steady tax at 100",
     {{"colonos_impuesto_estable", 100}, {"colonos_mc_estable", 60}, {"colonos_mc", 50}},
     {},
     {"impuesto-colonos 100 60 50 /1"}},
    {"steady tax at 0",
     {{"colonos_impuesto_estable", 0}, {"colonos_mc_estable", 0}, {"colonos_mc", 0}},
     {},
     {}},
    {"taxed above the steady rate", {{"colonos_mc", 30}}, {}, {}},
    {"no steady tax",
     {{"colonos_impuesto_estable", std::nullopt}, {"colonos_mc_estable", std::nullopt}},
     {},
     {}},
    // 8: the natives' best tax.
    {"better native tax",
     {{"impuesto_futuro", 8}, {"mc_futuros", 90}, {"felicidad_futura", 72}},
     {},
     {"impuesto-nativos 8 90 40 72 /0"},
     true},
    // 9: structures above their limits, one warning naming each.
    {"mines above their limit", {{"minas", 11}}, {}, {"estructuras 11 10 /1"}},
    {"mines and defences above",
     {{"minas", 120}, {"minas_max", 100}, {"defensas", 30}, {"defensas_max", 20}},
     {},
     {"estructuras 120 100 30 20 /5"}},
    {"all three above",
     {{"minas", 11}, {"factorias", 12}, {"defensas", 13}},
     {},
     {"estructuras 11 10 12 10 13 10 /7"}},
    {"limit empty", {{"factorias", 12}, {"factorias_max", std::nullopt}}, {}, {}},
    // 10: depletion within ten turns, one per mineral.
    {"neutronium at turn + 10", {{"neutronium_agotamiento", 55}}, {}, {"agotamiento 55 /0"}},
    {"neutronium at turn + 11", {{"neutronium_agotamiento", 56}}, {}, {}},
    {"two minerals",
     {{"molybdenum_agotamiento", 46}, {"duranium_agotamiento", 50}, {"tritanium_agotamiento", 60}},
     {},
     {"agotamiento 50 /1", "agotamiento 46 /3"}},
    {"turn empty", {{"turno", std::nullopt}, {"neutronium_agotamiento", 46}}, {}, {}},
    // 11: the starbase.
    {"starbase now", {{"starbase_posible", 1}, {"starbase_faltan_mc", 0}}, {}, {"starbase /0"}},
    {"starbase short of money", {{"starbase_posible", 1}, {"starbase_faltan_mc", 250}}, {}, {}},
    {"starbase without its line", {{"starbase_posible", 1}}, {}, {}},
    {"no starbase candidate", {{"starbase_posible", 0}, {"starbase_faltan_mc", 0}}, {}, {}},
    // Several at once, in kind order.
    {"in kind order",
     {{"starbase_posible", 1},
      {"starbase_faltan_mc", 0},
      {"minas", 11},
      {"colonos_nuevos", -4},
      {"neutronium_agotamiento", 50}},
     ColonistForecast(60, 60, 60),
     {"pierde-colonos 4 100 200 /0", "felicidad-colonos 46 /0", "estructuras 11 10 /1",
      "agotamiento 50 /0", "starbase /0"}},
};

TEST(PlanetWarningScanTest, TableOfPlanetStates) {
  for (const Case& c : kCases) {
    PlanetWarningScan scan(Row({&kQuiet, c.natives ? &kNatives : nullptr, &c.current}));
    for (const Cells& turn : c.forecast) scan.AddForecast(Row({&kQuiet, &turn}));
    std::vector<std::string> found;
    for (const Warning& warning : scan.Finish()) found.push_back(Describe(warning));
    EXPECT_EQ(found, c.expected) << c.name;
  }
}

TEST(PlanetWarningScanTest, EmptyRowsWarnOfNothing) {
  PlanetWarningScan scan{PlanetRow{}};
  scan.AddForecast(PlanetRow{});
  EXPECT_TRUE(scan.Finish().empty());
}

TEST(PlanetWarningScanTest, NamesThePlanetOfItsRow) {
  const Cells planet = {{"planeta", 312}, {"starbase_posible", 1}, {"starbase_faltan_mc", 0}};
  const std::vector<Warning> warnings = PlanetWarningScan(Row({&kQuiet, &planet})).Finish();
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings[0].PlanetId, 312);
}

// A block's own row: a hot colony above its limit, untaxed, mining out its
// neutronium.
TEST(PlanetWarningScanTest, ReadsTheRowOfABlock) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  record::PlanetRecord planet = Colony(1000, 0, 100);
  planet.TemperatureCode = 5;  // 95 degrees
  planet.Mines = 20;
  planet.GroundNeutronium = 60;
  planet.DensityNeutronium = 50;
  std::vector<std::string> found;
  for (const Warning& warning : PlanetWarningScan(MakePlanetRow(fixture.Block(planet))).Finish())
    found.push_back(Describe(warning));
  // 109 clans' room at 95 degrees; 10 % keeps them content (Z = 0: untaxed).
  EXPECT_EQ(found, (std::vector<std::string>{"pierde-colonos 891 1000 109 planet 1 /0",
                                             "impuesto-colonos 10 10 planet 1 /0",
                                             "agotamiento 51 planet 1 /0"}));
}

}  // namespace
}  // namespace keldran::analysis
