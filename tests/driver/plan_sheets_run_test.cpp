// Whole runs with /XLS: after «Avisos», the sheet «Plan» holds each own
// planet's rows under its proposal, and «Órdenes» one row per own planet
// with the proposal's orders, what they do this turn, its value and words;
// with /WEB too, the page's data holds the same proposals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/figure_columns.h"
#include "planner/interface_words.h"
#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/page_reader.h"
#include "support/workbook_reader.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {

using analysis::FigureColumn;
using Cells = std::vector<std::string>;

constexpr const char* kOrderColumns[] = {"planeta",
                                         "nombre",
                                         "ruta",
                                         "colonos_regla",
                                         "colonos_impuesto",
                                         "colonos_crecer_hasta",
                                         "nativos_regla",
                                         "nativos_impuesto",
                                         "factorias_todas",
                                         "minas_todas",
                                         "vender_para_construir",
                                         "respetar_limites",
                                         "colonos_impuesto_t",
                                         "nativos_impuesto_t",
                                         "factorias_t",
                                         "minas_t",
                                         "vendidas_t",
                                         "factorias_despues",
                                         "minas_despues",
                                         "mc_gastados",
                                         "supplies_gastadas",
                                         "valor",
                                         "valor_sin_ordenes",
                                         "limite_que_frena",
                                         "propuesta"};

const std::vector<std::string> kLimitKeys = {"FELCOL", "FELNAT", "RESERVA"};

std::size_t OrderColumn(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kOrderColumns); ++i)
    if (kOrderColumns[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// The cell without the row's look: "n 128 0 bold" gives "n 128 0".
std::string Plain(std::string cell) {
  for (const std::string look : {" grey", " bold"})
    if (cell.ends_with(look)) cell.resize(cell.size() - look.size());
  return cell;
}

// The figure of a number cell: "n 128 0" gives 128; "None" gives -1.
long Figure(const Cells& row, std::size_t column) {
  std::istringstream cell(Plain(row.at(column)));
  std::string type;
  long value = -1;
  cell >> type >> value;
  return type == "n" ? value : -1;
}

// A plan's value: mc + supplies + the surface minerals (VALORMIN 1).
long Value(const Cells& row) {
  return Figure(row, FigureColumn("mc")) + Figure(row, FigureColumn("supplies")) +
         Figure(row, FigureColumn("neutronium_superficie")) +
         Figure(row, FigureColumn("duranium_superficie")) +
         Figure(row, FigureColumn("tritanium_superficie")) +
         Figure(row, FigureColumn("molybdenum_superficie"));
}

// Of the rows of a «Planetas»-like sheet, each planet's from the turn given on.
std::map<long, std::vector<Cells>> RowsByPlanet(const std::vector<Cells>& rows, long from) {
  std::map<long, std::vector<Cells>> planets;
  for (const Cells& row : rows)
    if (Figure(row, FigureColumn("turno")) >= from)
      planets[Figure(row, FigureColumn("planeta"))].push_back(row);
  return planets;
}

std::string RunAndReadWorkbook(GameFolder& game, const std::string& command) {
  const RunResult run = game.Run(command + " /XLS /WEB");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  return ReadWorkbook(game.Path() / "KELDRAN1.XLSX");
}

// The text of a text cell as read back: "s 'Norte' General" gives "Norte".
std::string TextOf(const std::string& cell) {
  const std::size_t start = cell.find('\'') + 1, end = cell.rfind('\'');
  return cell.starts_with("s '") ? cell.substr(start, end - start) : "";
}

// The page's data of each planet, by id.
std::map<std::string, JsonValue> PagePlanets(const GameFolder& game) {
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const std::string start = "id=\"planetas-datos\">";
  const std::size_t from = page.find(start) + start.size();
  std::map<std::string, JsonValue> planets;
  for (JsonValue& planet : ReadJson(page.substr(from, page.find("</script>", from) - from)).Items)
    planets[planet.Fields["id"].Text] = planet;
  return planets;
}

// Every own planet of «Planetas», in its order: one row of «Órdenes» each,
// and «Plan» from the current turn to the horizon, whose rows agree with
// the orders' outcome this turn and with the values.
TEST(PlanSheetsRunTest, SampleGamePlanAndOrdersAgreeWithThePlanetsSheet) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  const std::string book = RunAndReadWorkbook(game, "/P1 /R3 /DJPARTIDA");
  const std::size_t avisos = book.find("sheet Avisos ");
  ASSERT_NE(avisos, std::string::npos) << book;
  EXPECT_LT(avisos, book.find("sheet Plan frozen A2 filter A1:CE"));
  EXPECT_LT(book.find("sheet Plan "), book.find("sheet Órdenes frozen A2 filter A1:Y24\n"));
  EXPECT_EQ(book.find("Construcción"), std::string::npos);
  std::string header;
  for (const char* column : kOrderColumns)
    header += (header.empty() ? "s '" : " | s '") + std::string(column) + "' General bold";
  EXPECT_NE(book.find(header + "\n"), std::string::npos) << "the header of «Órdenes»";

  std::vector<long> ownOrder;
  std::map<long, std::vector<Cells>> planets;
  for (const Cells& row : SheetCells(book, "Planetas"))
    if (Plain(row.at(FigureColumn("propietario"))) == "n 3 0" &&
        Figure(row, FigureColumn("turno")) >= 45) {
      const long id = Figure(row, FigureColumn("planeta"));
      if (planets[id].empty()) ownOrder.push_back(id);
      planets[id].push_back(row);
    }
  const std::map<long, std::vector<Cells>> plan = RowsByPlanet(SheetCells(book, "Plan"), 45);
  const std::vector<Cells> orders = SheetCells(book, "Órdenes");
  ASSERT_EQ(orders.size(), ownOrder.size());
  for (std::size_t i = 0; i < orders.size(); ++i) {
    const Cells& line = orders[i];
    const long id = ownOrder[i];
    SCOPED_TRACE(::testing::Message() << "planet " << id);
    ASSERT_EQ(Figure(line, OrderColumn("planeta")), id);
    ASSERT_EQ(plan.at(id).size(), 11u);
    const Cells& now = plan.at(id).front();
    EXPECT_EQ(Figure(now, FigureColumn("turno")), 45);
    EXPECT_EQ(Figure(now, FigureColumn("factorias")),
              Figure(line, OrderColumn("factorias_despues")));
    EXPECT_EQ(Figure(now, FigureColumn("minas")), Figure(line, OrderColumn("minas_despues")));
    EXPECT_EQ(Figure(now, FigureColumn("colonos_impuesto")),
              Figure(line, OrderColumn("colonos_impuesto_t")));
    EXPECT_EQ(Figure(now, FigureColumn("nativos_impuesto")),
              Figure(line, OrderColumn("nativos_impuesto_t")));
    EXPECT_EQ(Value(plan.at(id).back()), Figure(line, OrderColumn("valor")));
    EXPECT_EQ(Value(planets.at(id).back()), Figure(line, OrderColumn("valor_sin_ordenes")));
    EXPECT_TRUE(line.at(OrderColumn("propuesta")).starts_with("s 'Propuesta: "))
        << line.at(OrderColumn("propuesta"));
  }
}

// The page's «proponer» takes each proposal from the page's data: its
// sentence and value are the workbook's.
TEST(PlanSheetsRunTest, SampleGamePageHoldsTheWorkbooksProposals) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  const std::string book = RunAndReadWorkbook(game, "/P1 /R3 /DJPARTIDA");
  std::map<std::string, JsonValue> page = PagePlanets(game);
  const std::vector<Cells> orders = SheetCells(book, "Órdenes");
  ASSERT_FALSE(orders.empty());
  for (const Cells& line : orders) {
    const std::string id = std::to_string(Figure(line, OrderColumn("planeta")));
    SCOPED_TRACE("planet " + id);
    JsonValue& proposal = page[id].Fields["propuesta"];
    // The page says the sentence itself; it embeds only the limits that held.
    std::string held;
    for (const JsonValue& limit : proposal.Fields["frena"].Items)
      held += (held.empty() ? "" : ", ") + kLimitKeys.at(std::stoul(limit.Items.at(0).Text));
    EXPECT_EQ(held, TextOf(line.at(OrderColumn("limite_que_frena"))));
    // The same orders in both, the page's in the order words' table order.
    const std::vector<JsonValue>& words = proposal.Fields["ordenes"].Items;
    ASSERT_EQ(words.size(), planner::kOrderWords);
    const auto word = [&](std::string_view name) {
      return words.at(planner::PositionOf(planner::kOrderWordTable, name)).Text;
    };
    const auto given = [&](const char* column) {
      return std::to_string(std::max(Figure(line, OrderColumn(column)), 0L));
    };
    const auto floor = [&](const char* column) {
      return Plain(line.at(OrderColumn(column))) == "s 'suelo' General" ? "1" : "0";
    };
    for (const char* flag : {"factorias_todas", "minas_todas", "vender_para_construir",
                             "respetar_limites", "colonos_crecer_hasta"})
      EXPECT_EQ(word(flag), given(flag)) << flag;
    EXPECT_EQ(word("colonos_suelo"), floor("colonos_regla"));
    EXPECT_EQ(word("nativos_suelo"), floor("nativos_regla"));
  }
}

// A planet whose temperature is outside 0 to 100 has no «Plan» rows, and in
// «Órdenes» only its name and why.
TEST(PlanSheetsRunTest, PlanetOutsideTheTemperaturesHasNoPlan) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  record::PlanetRecord frozen = MakePlanet(7);
  frozen.TemperatureCode = 101;  // -1°
  game.WritePlanets({MakePlanet(5), frozen});
  const std::string book = RunAndReadWorkbook(game, "/P1 /R3");
  const std::map<long, std::vector<Cells>> plan = RowsByPlanet(SheetCells(book, "Plan"), 45);
  EXPECT_FALSE(plan.contains(7));
  EXPECT_EQ(plan.at(5).size(), 11u);
  const std::vector<Cells> orders = SheetCells(book, "Órdenes");
  ASSERT_EQ(orders.size(), 2u);
  const Cells& line = orders[1];
  EXPECT_EQ(Figure(line, OrderColumn("planeta")), 7);
  EXPECT_EQ(Plain(line.at(OrderColumn("nombre"))), "s 'Planet 7' General");
  for (std::size_t column = OrderColumn("colonos_regla"); column < OrderColumn("propuesta");
       ++column)
    EXPECT_EQ(line.at(column), "None") << kOrderColumns[column];
  EXPECT_EQ(line.at(OrderColumn("propuesta")),
            "s 'No se planea: temperatura fuera de 0 a 100.' General");
  std::map<std::string, JsonValue> page = PagePlanets(game);
  EXPECT_FALSE(page["7"].Fields.contains("propuesta"));
  EXPECT_TRUE(page["5"].Fields.contains("propuesta"));
}

}  // namespace
}  // namespace keldran::testing
