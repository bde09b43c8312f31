#include "writers/workbook/orders_sheet.h"

#include <array>
#include <optional>
#include <string_view>

#include "rules/structure_costs.h"
#include "writers/workbook/sheet_cells.h"

namespace keldran::writers::workbook {
namespace {

constexpr std::array<std::string_view, 25> kOrderHeaders = {"planeta",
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
// The cells from colonos_regla to limite_que_frena are the proposal's.
constexpr std::size_t kProposalCells = kOrderHeaders.size() - 4;

void Flag(Sheet& file, bool set) { Integer(file, set ? 1 : 0); }

// The proposal's orders as named cells.
void WriteOrderRules(Sheet& file, const analysis::Orders& orders) {
  const std::string_view colonists = rows::ColonistRule(orders);
  file.Text(colonists);
  IntegerOrEmpty(file,
                 colonists == "tasa" ? std::optional<int64_t>(orders.ColonistTax) : std::nullopt);
  IntegerOrEmpty(file, orders.ColonistGrowUntil > 0
                           ? std::optional<int64_t>(orders.ColonistGrowUntil)
                           : std::nullopt);
  const std::string_view natives = rows::NativeRule(orders);
  file.Text(natives);
  IntegerOrEmpty(file, natives == "tasa" ? std::optional<int64_t>(orders.NativeTax) : std::nullopt);
  Flag(file, orders.BuildOut || orders.FactoriesOut);
  Flag(file, orders.BuildOut || orders.MinesOut);
  Flag(file, orders.SellToBuild);
  Flag(file, orders.KeepLimits);
}

// What the orders do at the current turn: taxes, builds, sales, costs.
void WriteOrdersNow(Sheet& file, const rows::PlanetProposal& proposal) {
  const analysis::OrdersOutcome& now = proposal.Now;
  IntegerOrEmpty(file, proposal.ColonistTaxNow);
  IntegerOrEmpty(file, proposal.NativeTaxNow);
  const int64_t sold = int64_t{now.SuppliesSold} + now.SuppliesSoldToBuild;
  const int64_t built = int64_t{now.FactoriesBuilt} + now.MinesBuilt + now.DefensesBuilt;
  Integer(file, now.FactoriesBuilt);
  Integer(file, now.MinesBuilt);
  Integer(file, sold);
  Integer(file, now.Planet.Factories);
  Integer(file, now.Planet.Mines);
  Integer(file, int64_t{now.FactoriesBuilt} * rules::kFactoryCost +
                    int64_t{now.MinesBuilt} * rules::kMineCost +
                    int64_t{now.DefensesBuilt} * rules::kDefenseCost);
  Integer(file, built * rules::kStructureSupplies + sold);
}

void WriteProposalCells(Sheet& file, const rows::PlanetProposal& proposal) {
  if (!proposal.Proposal.Plannable) {
    for (std::size_t i = 0; i < kProposalCells; ++i) file.Empty();
    return;
  }
  WriteOrderRules(file, proposal.Proposal.Orders);
  WriteOrdersNow(file, proposal);
  Integer(file, proposal.Proposal.Value);
  Integer(file, proposal.Proposal.ValueWithoutOrders);
  TextOrEmpty(file, rows::LimitsThatHeld(proposal.Proposal));
}

}  // namespace

std::array<Column, 25> OrderColumns() {
  std::array<Column, kOrderHeaders.size()> columns = ColumnsOf(kOrderHeaders);
  columns[1].Width = 22;                   // a planet's name
  columns[columns.size() - 1].Width = 90;  // the sentence
  return columns;
}

void AddOrderRows(Sheet& file, const std::vector<rows::ProposalLine>& proposals) {
  for (const rows::ProposalLine& line : proposals) {
    Integer(file, line.PlanetId);
    TextOrEmpty(file, line.Name);
    TextOrEmpty(file, line.Route);
    WriteProposalCells(file, *line.Proposal);
    file.Text(line.Sentence);
    file.EndRow();
  }
}

}  // namespace keldran::writers::workbook
