#include "writers/web/proposal_data.h"

#include <string_view>
#include <utility>
#include <vector>

#include "planner/interface_words.h"

namespace keldran::writers::web {
namespace {

using Words = std::vector<std::pair<std::string_view, int32_t>>;

void AddFlag(Words& words, std::string_view name, bool set) {
  if (set) words.emplace_back(name, 1);
}

// A rate given: its «_dado» word and its rate.
void AddRate(Words& words, std::string_view given, std::string_view rate, int16_t tax) {
  if (tax < 0 || tax > 100) return;
  words.emplace_back(given, 1);
  words.emplace_back(rate, tax);
}

void AddCount(Words& words, std::string_view name, int32_t count) {
  if (count > 0) words.emplace_back(name, count);
}

// The orders as the planner's words, in the words' table order; each name
// is checked against the table when it compiles.
Words OrderWordsOf(const analysis::Orders& orders) {
  using planner::kOrderWordTable;
  using planner::OrderWord;
  const auto name = [](std::size_t at) { return kOrderWordTable[at].Name; };
  Words words;
  AddRate(words, name(OrderWord("colonos_impuesto_dado")), name(OrderWord("colonos_impuesto")),
          orders.ColonistTax);
  AddFlag(words, name(OrderWord("colonos_estable")), orders.ColonistSteady);
  AddRate(words, name(OrderWord("nativos_impuesto_dado")), name(OrderWord("nativos_impuesto")),
          orders.NativeTax);
  AddFlag(words, name(OrderWord("nativos_mejor")), orders.NativeBest);
  AddCount(words, name(OrderWord("factorias")), orders.Factories);
  AddCount(words, name(OrderWord("minas")), orders.Mines);
  AddCount(words, name(OrderWord("defensas")), orders.Defenses);
  AddFlag(words, name(OrderWord("construir_todo")), orders.BuildOut);
  AddCount(words, name(OrderWord("vender_supplies")), orders.SellSupplies);
  AddFlag(words, name(OrderWord("vender_para_construir")), orders.SellToBuild);
  AddFlag(words, name(OrderWord("solo_este_turno")), orders.ThisTurnOnly);
  AddFlag(words, name(OrderWord("colonos_suelo")), orders.ColonistFloor);
  AddCount(words, name(OrderWord("colonos_crecer_hasta")), orders.ColonistGrowUntil);
  AddFlag(words, name(OrderWord("nativos_suelo")), orders.NativeFloor);
  AddFlag(words, name(OrderWord("factorias_todas")), orders.FactoriesOut);
  AddFlag(words, name(OrderWord("minas_todas")), orders.MinesOut);
  AddFlag(words, name(OrderWord("defensas_todas")), orders.DefensesOut);
  AddFlag(words, name(OrderWord("respetar_limites")), orders.KeepLimits);
  return words;
}

}  // namespace

std::optional<WebProposal> WebProposalOf(const rows::ProposalLine& line) {
  const analysis::Proposal& proposal = line.Proposal->Proposal;
  if (!proposal.Plannable) return std::nullopt;
  return WebProposal{OrderWordsOf(proposal.Orders), line.Sentence, proposal.Value};
}

void AppendPlanetProposal(const WebPlanet& planet, HtmlBuffer& html) {
  if (!planet.Proposal) return;
  const WebProposal& proposal = *planet.Proposal;
  html << ",\"propuesta\":{\"ordenes\":{";
  for (std::size_t i = 0; i < proposal.Words.size(); ++i)
    (html << (i ? "," : "")).Json(proposal.Words[i].first)
        << ":" << int64_t{proposal.Words[i].second};
  (html << "},\"frase\":").Json(proposal.Sentence);
  html << ",\"valor\":" << proposal.Value << "}";
}

}  // namespace keldran::writers::web
