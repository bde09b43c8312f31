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

// Cells by column name; nullopt empties the cell. The growth rate is a
// real cell, as the rows hold it.
using Cells = std::vector<std::pair<std::string_view, std::optional<int64_t>>>;

// Overwrites only the cells that are named, in the order given, so a column named twice keeps its
// last figure. This is what lets a case state just its differences from a base row.
void Set(PlanetRow& row, const Cells& cells) {
  for (const auto& [name, value] : cells) {
    // The position of the name in kFigureColumns is also the index of the cell in the row, so the
    // lists here need not follow the order of the columns.
    const auto column = std::find(kFigureColumns.begin(), kFigureColumns.end(), name);
    EXPECT_NE(column, kFigureColumns.end()) << name;
    Cell& cell = row[static_cast<std::size_t>(column - kFigureColumns.begin())];
    // An empty cell is not a zero: with starbase_faltan_mc at 0 the starbase warning comes, with
    // the cell empty it does not. The growth rate is given in hundredths, so 150 is stored as the
    // real 1.5.
    if (!value)
      cell = Cell{};
    else if (name == "colonos_crecimiento")
      cell = Cell{CellKind::Real, PlanetText::Name, 0, static_cast<double>(*value) / 100};
    else
      cell = Cell{CellKind::Integer, PlanetText::Name, *value, 0};
  }
}

// Planet 7 at turn 45, growing, happy, taxed at its steady rate, structures
// within their limits, no natives, no mineral running out, no starbase.
const Cells kQuiet = {
    {"turno", 45},
    {"planeta", 7},
    {"mc", 1000},
    {"starbase_posible", 0},
    {"minas", 10},
    {"minas_max", 10},
    {"factorias", 10},
    {"factorias_max", 10},
    {"defensas", 10},
    {"defensas_max", 10},
    {"colonos", 100},
    {"colonos_max", 200},
    {"colonos_crecimiento", 150},
    {"colonos_nuevos", 3},
    {"colonos_impuesto", 10},
    {"colonos_felicidad", 90},
    {"colonos_mc", 10},
    {"colonos_felicidad_siguiente", 90},
    {"colonos_impuesto_estable", 10},
    {"colonos_mc_estable", 10},
    {"minimo_1", 20},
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

// Lays the layers over an empty row, later ones winning, so the base must come first and the
// special case last. A null layer is skipped, which lets a caller make a layer conditional in
// place. Columns that no layer names stay empty.
PlanetRow Row(std::initializer_list<const Cells*> layers) {
  PlanetRow row;
  for (const Cells* cells : layers)
    if (cells != nullptr) Set(row, *cells);
  return row;
}

using Expected = std::vector<WarningFigures>;

// One planet state and the warnings it must raise, in the order Finish gives them; an empty
// expected list means that the scan stays silent. The temperature comes after the natives flag, so
// a cold case has to spell out false for the natives as well.
struct Case {
  std::string_view name;
  Cells current;                // over the quiet planet
  std::vector<Cells> forecast;  // each over the quiet planet
  Expected expected;
  bool natives = false;      // the current row has kNatives
  int16_t temperature = 50;  // of the record: 10 is too cold for colonists to grow
};

// Forecast turns 46, 47, 48 with the colonists' happiness given.
std::vector<Cells> ColonistForecast(int64_t h46, int64_t h47, int64_t h48) {
  // These rows name only the turn and the happiness. Everything else comes from the quiet planet,
  // its growth rate of 1.5 included, so they count as growing turns even at a happiness below 70.
  return {{{"turno", 46}, {"colonos_felicidad", h46}},
          {{"turno", 47}, {"colonos_felicidad", h47}},
          {{"turno", 48}, {"colonos_felicidad", h48}}};
}
// Likewise for the natives; nullopt: the natives are gone that turn.
std::vector<Cells> NativeForecast(std::optional<int64_t> h46, std::optional<int64_t> h47) {
  // The count and the happiness empty together, as a planet without natives has neither. The typed
  // empty value gives both branches of the conditional a type that can hold no figure.
  auto turn = [](int64_t t, std::optional<int64_t> h) {
    return Cells{
        {"turno", t}, {"nativos", h ? 500 : std::optional<int64_t>()}, {"nativos_felicidad", h}};
  };
  return {turn(46, h46), turn(47, h47)};
}
// Colonists below 70 that do not grow this turn, their happiness going
// from now to next.
Cells Unhappy(int64_t now, int64_t next) {
  // Growth at 0 keeps kind 4 away, which needs a colony growing now, and the steady tax brings 8
  // MCs against the 10 collected, so kind 7 has nothing to offer. That leaves kinds 12 and 15,
  // told apart by the two arguments: 60 to 58 or 60 to 60 is stalled, 64 to 68 is recovering.
  return {{"colonos_felicidad", now},      {"colonos_felicidad_siguiente", next},
          {"colonos_crecimiento", 0},      {"colonos_nuevos", 0},
          {"colonos_impuesto_estable", 8}, {"colonos_mc_estable", 8}};
}
// Appends without merging: Set goes through the cells in order, so a column found in both lists
// ends with the figure from more. The first list is a copy, and the caller's own stays as it was.
Cells With(Cells cells, const Cells& more) {
  cells.insert(cells.end(), more.begin(), more.end());
  return cells;
}

const std::vector<Case> kCases = {
    {"quiet", {}, {}, {}},
    {"quiet natives", {}, {}, {}, true},
    // 1: colonists lost.
    {"colonists lost",
     {{"colonos", 1500}, {"colonos_max", 1209}, {"colonos_nuevos", -291}},
     {},
     {ColonistsLost{291, 1500, 1209}}},
    {"losses without colonists", {{"colonos", 0}, {"colonos_nuevos", -5}}, {}, {}},
    {"no colonists lost", {{"colonos_nuevos", 0}, {"minimo_1", 0}}, {}, {}},
    {"new colonists empty", {{"colonos_nuevos", std::nullopt}}, {}, {}},
    // 2: Amorphous natives.
    {"amorphous eat", {{"amorfos_devorados", 5}}, {}, {AmorphousEat{5}}},
    {"amorphous eat nothing", {{"amorfos_devorados", 0}}, {}, {}},
    // 3: natives stop paying; kind 6 gives way to it.
    {"natives at 29 next turn",
     {{"nativos_felicidad_siguiente", 29}},
     NativeForecast(20, 10),
     {NativesStopPaying{29}},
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
     {ColonistsStopGrowing{69, 10}}},
    {"at 69 next turn, no steady rate",
     {{"colonos_felicidad_siguiente", 69},
      {"colonos_impuesto_estable", std::nullopt},
      {"colonos_mc_estable", std::nullopt}},
     {},
     {ColonistsStopGrowing{69, std::nullopt}}},
    {"colonists at 70 next turn", {{"colonos_felicidad_siguiente", 70}}, {}, {}},
    {"not growing now", {{"colonos_felicidad_siguiente", 69}, {"colonos_crecimiento", 0}}, {}, {}},
    {"at their limit",
     {{"colonos", 200}, {"colonos_felicidad_siguiente", 69}},
     ColonistForecast(69, 60, 50),
     {}},
    {"too cold to grow",
     {{"colonos_felicidad_siguiente", 69}},
     ColonistForecast(69, 60, 50),
     {},
     false,
     10},
    {"colonist limit empty",
     {{"colonos_max", std::nullopt}, {"colonos_felicidad_siguiente", 69}},
     {},
     {}},
    // 5: the colonists' happiness within the forecast.
    {"colonists below 70 at turn 47",
     {},
     ColonistForecast(70, 69, 60),
     {ColonistHappinessFalls{47}}},
    {"colonists at 70 throughout", {}, ColonistForecast(75, 70, 70), {}},
    {"below 70 already",
     Unhappy(69, 70),
     ColonistForecast(69, 69, 69),
     {ColonistsRecover{1, 69, std::nullopt}}},  // growing, but no more clans
    {"no colonists",
     {{"colonos", 0}, {"colonos_mc_estable", std::nullopt}},
     ColonistForecast(60, 60, 60),
     {}},
    // Only kinds 5, 6, 12 and 15 read the forecast.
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
    {"natives below 30 at turn 47", {}, NativeForecast(30, 29), {NativeHappinessFalls{47}}, true},
    {"natives gone, then below 30",
     {},
     NativeForecast(std::nullopt, 29),
     {NativeHappinessFalls{47}},
     true},
    {"natives at 30 throughout", {}, NativeForecast(30, 30), {}, true},
    {"natives below 30 but paying nothing",
     {{"nativos_mc", 0}, {"mc_futuros", 0}},
     NativeForecast(20, 20),
     {},
     true},
    // 7: the colonists' steady tax.
    {"steady tax brings more, colonists full",
     {{"colonos", 200}, {"colonos_impuesto_estable", 12}, {"colonos_mc_estable", 25}},
     {},
     {ColonistTax{12, 25, 10, {}}}},
    {"steady tax brings more, too cold to grow",
     {{"colonos_impuesto_estable", 12}, {"colonos_mc_estable", 25}},
     {},
     {ColonistTax{12, 25, 10, {}}},
     false,
     10},
    {"steady tax brings more, colony below 70 that can grow",
     With(Unhappy(69, 69), {{"colonos_mc_estable", 25}}),
     {},
     {ColonistsStalled{69, std::nullopt, std::nullopt}}},
    {"steady tax at 100, full",
     {{"colonos", 200},
      {"colonos_impuesto_estable", 100},
      {"colonos_mc_estable", 60},
      {"colonos_mc", 50}},
     {},
     {ColonistTax{100, 60, 50, {}}}},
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
     {NativeTax{8, 90, 40, 72}},
     true},
    // 9: structures above their limits, one warning naming each.
    {"mines above their limit",
     {{"minas", 11}},
     {},
     {Structures{{StructureExcess{11, 10}, std::nullopt, std::nullopt}}}},
    {"mines and defences above",
     {{"minas", 120}, {"minas_max", 100}, {"defensas", 30}, {"defensas_max", 20}},
     {},
     {Structures{{StructureExcess{120, 100}, std::nullopt, StructureExcess{30, 20}}}}},
    {"limit empty", {{"factorias", 12}, {"factorias_max", std::nullopt}}, {}, {}},
    // 10: depletion within ten turns, one per mineral.
    {"neutronium at turn + 10", {{"neutronium_agotamiento", 55}}, {}, {Depletion{0, 55}}},
    {"neutronium at turn + 11", {{"neutronium_agotamiento", 56}}, {}, {}},
    {"two minerals",
     {{"molybdenum_agotamiento", 46}, {"duranium_agotamiento", 50}, {"tritanium_agotamiento", 60}},
     {},
     {Depletion{1, 50}, Depletion{3, 46}}},
    {"turn empty", {{"turno", std::nullopt}, {"neutronium_agotamiento", 46}}, {}, {}},
    // 11: the starbase, and the supplies to sell first.
    {"starbase now", {{"starbase_posible", 1}, {"starbase_faltan_mc", 0}}, {}, {Starbase{}}},
    {"starbase at 900 MCs",
     {{"starbase_posible", 1}, {"starbase_faltan_mc", 0}, {"mc", 900}},
     {},
     {Starbase{}}},
    {"starbase at 899 MCs",
     {{"starbase_posible", 1}, {"starbase_faltan_mc", 0}, {"mc", 899}},
     {},
     {Starbase{1}}},
    {"starbase at 826 MCs",
     {{"starbase_posible", 1}, {"starbase_faltan_mc", 0}, {"mc", 826}},
     {},
     {Starbase{74}}},
    {"starbase short of money", {{"starbase_posible", 1}, {"starbase_faltan_mc", 250}}, {}, {}},
    {"starbase without its line", {{"starbase_posible", 1}}, {}, {}},
    // 12: stalled below 70; 15: recovering.
    {"stalled, falling, a steady rate",
     Unhappy(60, 58),
     {},
     {ColonistsStalled{60, HappinessFall{10, 2, 8}, std::nullopt}}},
    {"stalled, falling even untaxed",
     With(Unhappy(60, 58),
          {{"colonos_impuesto_estable", std::nullopt}, {"colonos_mc_estable", std::nullopt}}),
     {},
     {ColonistsStalled{60, HappinessFall{10, 2, std::nullopt}, std::nullopt}}},
    {"stalled, holding", Unhappy(60, 60), {}, {ColonistsStalled{60, std::nullopt, std::nullopt}}},
    // Kind 15 names the first row with more clans than the row before,
    // where that row grows.
    {"recovering, growing at 47, more clans at 48",
     Unhappy(64, 68),
     {{{"turno", 46}, {"colonos_crecimiento", 0}},
      {{"turno", 47}},
      {{"turno", 48}, {"colonos", 103}}},
     {ColonistsRecover{4, 64, 48}}},
    {"recovering, growing only to make up for eaten clans",
     Unhappy(64, 68),
     {{{"turno", 46}, {"colonos_crecimiento", 0}}, {{"turno", 47}}, {{"turno", 48}}},
     {ColonistsRecover{4, 64, std::nullopt}}},
    {"recovering, natives assimilated alone",
     Unhappy(64, 68),
     {{{"turno", 46}, {"colonos_crecimiento", 0}, {"colonos", 120}},
      {{"turno", 47}, {"colonos_crecimiento", 0}, {"colonos", 140}}},
     {ColonistsRecover{4, 64, std::nullopt}}},
    {"recovering, not within the forecast",
     Unhappy(64, 68),
     {{{"turno", 46}, {"colonos_crecimiento", 0}}},
     {ColonistsRecover{4, 64, std::nullopt}}},
    {"at 70, falling",
     With(Unhappy(70, 68), {{"colonos_crecimiento", 150}}),
     {},
     {ColonistsStopGrowing{68, 8}}},
    {"stalled at their limit", With(Unhappy(60, 58), {{"colonos", 200}}), {}, {}},
    {"stalled, too cold", Unhappy(60, 58), {}, {}, false, 10},
    // 13: too few clans to grow.
    {"too few", {{"colonos_nuevos", 0}, {"minimo_1", 101}}, {}, {ColonistsTooFew{100, 101}}},
    {"just enough", {{"colonos_nuevos", 0}, {"minimo_1", 100}}, {}, {}},
    {"too few but new clans", {{"colonos_nuevos", 1}, {"minimo_1", 101}}, {}, {}},
    {"too few, not growing",
     {{"colonos_nuevos", 0}, {"minimo_1", 101}, {"colonos_crecimiento", 0}},
     {},
     {}},
    // Several at once, in kind order.
    {"in kind order",
     {{"starbase_posible", 1},
      {"starbase_faltan_mc", 0},
      {"minas", 11},
      {"colonos_nuevos", -4},
      {"neutronium_agotamiento", 50}},
     ColonistForecast(60, 60, 60),
     {ColonistsLost{4, 100, 200}, ColonistHappinessFalls{46},
      Structures{{StructureExcess{11, 10}, std::nullopt, std::nullopt}}, Depletion{0, 50},
      Starbase{}}},
};

// Runs a whole scan for one state: construction with the current row, the forecast rows, then
// Finish. It returns the figures without the planet ids, so the cases need not repeat the id.
std::vector<WarningFigures> Scan(const PlanetRow& current, const std::vector<PlanetRow>& forecast,
                                 int16_t temperature = 50) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  // Clans, tax and happiness agree with the quiet row (100, 10 and 90). A case changes the row
  // and, at most, the temperature of this record, not these three.
  record::PlanetRecord planet = Colony(100, 10, 90);
  // The record stores 100 minus the degrees, so 10 degrees become 90. This replaces the 50 degrees
  // that Colony sets.
  planet.TemperatureCode = static_cast<int16_t>(100 - temperature);
  // No forecast turns of its own: the search for a growing rate finds none.
  PlanetWarningScan scan(current, planet, fixture.Context(), 0);
  // The cases list their rows by ascending turn. A warning that names a forecast turn names the
  // first that fits: happiness 70, 69, 60 from turn 46 on gives 47, not 48.
  for (const PlanetRow& row : forecast) scan.AddForecast(row);
  std::vector<WarningFigures> found;
  for (const Warning& warning : scan.Finish()) found.push_back(warning.Figures);
  return found;
}

TEST(PlanetWarningScanTest, TableOfPlanetStates) {
  for (const Case& c : kCases) {
    std::vector<PlanetRow> forecast;
    // Each forecast row starts again from the quiet planet, not from the row before it, so a case
    // has to repeat whatever should last for several turns. The natives flag does not reach these
    // rows either; NativeForecast brings its own natives.
    for (const Cells& turn : c.forecast) forecast.push_back(Row({&kQuiet, &turn}));
    // The case's cells go on last so that they can also replace figures of the natives, such as
    // nativos_mc set to 0 for natives who pay nothing.
    const PlanetRow current = Row({&kQuiet, c.natives ? &kNatives : nullptr, &c.current});
    const Expected found = Scan(current, forecast, c.temperature);
    // One comparison covers the number, order, kinds and figures of the warnings. A failure does
    // not end the loop, so the name in the message is what tells the failed states apart.
    EXPECT_TRUE(found == c.expected) << c.name << ": " << found.size() << " warnings";
  }
}

TEST(PlanetWarningScanTest, EmptyRowsWarnOfNothing) {
  // The record that goes along still holds 100 clans, so this also shows that the scan does not
  // fill the gaps of an empty row from the record.
  EXPECT_TRUE(Scan(PlanetRow{}, {PlanetRow{}}).empty());
}

TEST(PlanetWarningScanTest, NamesThePlanetOfItsRow) {
  const Cells planet = {{"planeta", 312}, {"starbase_posible", 1}, {"starbase_faltan_mc", 0}};
  ProjectionFixture fixture;
  // Colony gives its record the id 1, so the 312 expected below can only come from the row.
  PlanetWarningScan scan(Row({&kQuiet, &planet}), Colony(100, 10, 90), fixture.Context(), 0);
  const std::vector<Warning> warnings = scan.Finish();
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings[0].PlanetId, 312);
  EXPECT_EQ(warnings[0].Kind(), WarningKind::Starbase);
}

// A block's own row: a hot colony above its limit, untaxed, mining out its
// neutronium.
TEST(PlanetWarningScanTest, ReadsTheRowOfABlock) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  record::PlanetRecord planet = Colony(1000, 0, 100);
  planet.TemperatureCode = 5;  // 95 degrees
  // 20 mines at a density of 50 bring up 10 a turn, so the 60 in the ground last six turns: 45 + 6
  // is the 51 expected below.
  planet.Mines = 20;
  planet.GroundNeutronium = 60;
  planet.DensityNeutronium = 50;
  // Row and record describe the same planet here, since the row is made from the record's own
  // block and not from cells set by hand.
  PlanetWarningScan scan(MakePlanetRow(fixture.Block(planet)), planet, fixture.Context(), 0);
  std::vector<WarningFigures> found;
  for (const Warning& warning : scan.Finish()) found.push_back(warning.Figures);
  // 109 clans' room at 95 degrees; 10 % keeps them content (Z = 0: untaxed).
  EXPECT_TRUE(found == (Expected{ColonistsLost{891, 1000, 109}, ColonistTax{10, 10, 0, {}},
                                 Depletion{0, 51}}));
}

// Kind 7 on a colony that grows: the clans at the advised rate are that
// rate's own row's.
TEST(PlanetWarningScanTest, TaxAdviceNamesTheClansAtItsRate) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  // 5000 clans at happiness 100 are well below the 100,000 that a temperate planet has room for,
  // so the colony is growing and a tax has new clans to cost.
  const record::PlanetRecord planet = Colony(5000, 0, 100);
  const PlanetRow row = MakePlanetRow(fixture.Block(planet));
  const std::vector<Warning> warnings =
      PlanetWarningScan(row, planet, fixture.Context(), 0).Finish();
  ASSERT_EQ(warnings.size(), 1U);
  // std::get throws if the warning is of another kind, which fails the test, so the kind needs no
  // check of its own.
  const auto& advice = std::get<ColonistTax>(warnings[0].Figures);
  record::PlanetRecord taxed = planet;
  taxed.ColonistTax = static_cast<int16_t>(advice.Rate);
  const int64_t atRate =
      MakePlanetRow(fixture.Block(taxed))[FigureColumn("colonos_nuevos")].Integer;
  const int64_t now = row[FigureColumn("colonos_nuevos")].Integer;
  // If both figures were equal, the check below would pass even with the two swapped or both taken
  // from the current row.
  ASSERT_NE(atRate, now);
  EXPECT_TRUE(advice.Growth == (NewClans{atRate, now}));
}

// A setting warns when the text of its line in effect is not a number
// read whole; it names the number as read and, for the forecast's key, the
// horizon used.
TEST(SettingWarningsTest, OnlyTextsNotReadWholeWarn) {
  struct Case {
    rules::SettingText text;
    std::optional<Setting> expected;
  };
  rules::Settings settings;
  settings.TurnosAnalisisMode = 'R';
  settings.TurnosAnalisis = 1;  // as "R1O" reads
  const Case cases[] = {
      {{"RATIOIMP", "100", true, 100}, std::nullopt},
      {{"RATIOIMP", "1OO", false, 1}, Setting{"RATIOIMP", "1OO", 1, std::nullopt}},
      {{"HIS", "", false, 0}, Setting{"HIS", "", 0, std::nullopt}},
      {{"TURNOSANALISIS", "R10", true, 10}, std::nullopt},
      {{"TURNOSANALISIS", "R1O", false, 1}, Setting{"TURNOSANALISIS", "R1O", 1, 1}},
      {{"turnosAnalisis", "A60", false, 0}, Setting{"turnosAnalisis", "A60", 0, 1}},
      {{"FELCOL", "60", true, 60, true}, std::nullopt},
      {{"felcol", "abc", false, 0, false},
       Setting{"felcol", "abc", 0, std::nullopt, RefusedLimit{false, 0, 100, 70}}},
      {{"RESERVA", "-5", true, -5, false},
       Setting{"RESERVA", "-5", -5, std::nullopt, RefusedLimit{true, 0, 2'147'483'647, 0}}},
  };
  for (const Case& c : cases) {
    const std::vector<Warning> found = SettingWarnings({&c.text, 1}, settings, 45);
    ASSERT_EQ(found.size(), c.expected ? 1U : 0U) << c.text.Key << "=" << c.text.Value;
    if (!c.expected) continue;
    EXPECT_EQ(found[0].PlanetId, 0);
    EXPECT_TRUE(std::get<Setting>(found[0].Figures) == *c.expected) << c.text.Value;
  }
}

// Kind 7 near the colonists' limit of 100,000 clans (untaxed, happy, 9 %
// advised): «Crecerían…» only where the rate changes the new clans. Within
// one turn's growth of the limit both rates fill it.
TEST(PlanetWarningScanTest, TaxAdviceNamesTheClansOnlyWhenTheRateChangesThem) {
  struct Case {
    int32_t clans;
    std::optional<NewClans> growth;
  };
  const Case cases[] = {
      {95'000, NewClans{1696, 4750}},  // room for both
      {98'000, NewClans{1750, 2000}},  // untaxed they fill the room, at 9 % not
      {99'000, std::nullopt},          // 1,000 clans of room: both fill it
      {99'999, std::nullopt},
  };
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  for (const Case& c : cases) {
    const record::PlanetRecord planet = Colony(c.clans, 0, 100);
    const std::vector<Warning> warnings =
        PlanetWarningScan(MakePlanetRow(fixture.Block(planet)), planet, fixture.Context(), 0)
            .Finish();
    ASSERT_EQ(warnings.size(), 1U) << c.clans;
    const auto& advice = std::get<ColonistTax>(warnings[0].Figures);
    EXPECT_EQ(advice.Rate, 9) << c.clans;
    EXPECT_EQ(advice.Growth, c.growth) << c.clans;
  }
}

}  // namespace
}  // namespace keldran::analysis
