#include "writers/rows/proposal_text.h"

#include <array>
#include <vector>

#include "writers/rows/spanish_figure.h"

namespace keldran::writers::rows {
namespace {

using analysis::IsRate;
using analysis::Orders;
using analysis::PlanLimit;
using analysis::Structure;

std::string Integer(int64_t value) {
  std::string text;
  AppendSpanishInteger(text, value);
  return text;
}

// A gain with its sign: «+1240», «-30», «0».
std::string Gain(int64_t value) { return (value > 0 ? "+" : "") + Integer(value); }

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

// «con suelo 70», «estable», «del 12 %»; empty without a tax order.
std::string ColonistRuleWords(const Orders& orders, const PlanLimits& limits) {
  const std::string_view rule = ColonistRule(orders);
  if (rule == "suelo") return "con suelo " + Integer(limits.ColonistFloor);
  if (rule == "estable") return "estable";
  if (rule == "tasa") return "del " + Integer(orders.ColonistTax) + " %";
  return {};
}

// Growth first: «0 hasta el turno 50, luego con suelo 70».
std::string ColonistTaxWords(const Orders& orders, const PlanLimits& limits) {
  const std::string rule = ColonistRuleWords(orders, limits);
  if (orders.ColonistGrowUntil <= 0) return rule;
  return "0 hasta el turno " + Integer(orders.ColonistGrowUntil) + ", luego " +
         (rule.empty() ? std::string("el de ahora") : rule);
}

std::string NativeTaxWords(const Orders& orders, const PlanLimits& limits) {
  const std::string_view rule = NativeRule(orders);
  if (rule == "suelo") return "con suelo " + Integer(limits.NativeFloor);
  if (rule == "mejor") return "el mejor";
  if (rule == "tasa") return "del " + Integer(orders.NativeTax) + " %";
  return {};
}

// «impuesto de los colonos con suelo 70, de los nativos con suelo 70».
std::string TaxWords(const Orders& orders, const PlanLimits& limits) {
  std::vector<std::string> races;
  if (std::string colonists = ColonistTaxWords(orders, limits); !colonists.empty())
    races.push_back("de los colonos " + colonists);
  if (std::string natives = NativeTaxWords(orders, limits); !natives.empty())
    races.push_back("de los nativos " + natives);
  return races.empty() ? std::string() : "impuesto " + Joined(races, ", ");
}

// «factorías y minas», «3 minas por turno».
std::string StructureWords(const Orders& orders) {
  std::vector<std::string> out, counts;
  const std::string kNames[] = {"factorías", "minas", "defensas"};
  const bool outs[] = {orders.BuildOut || orders.FactoriesOut, orders.BuildOut || orders.MinesOut,
                       orders.BuildOut || orders.DefensesOut};
  const int16_t perTurn[] = {orders.Factories, orders.Mines, orders.Defenses};
  for (std::size_t i = 0; i < 3; ++i) {
    if (outs[i])
      out.push_back(kNames[i]);
    else if (perTurn[i] > 0)
      counts.push_back(Integer(perTurn[i]) + " " + kNames[i] + " por turno");
  }
  std::string words;
  if (!out.empty()) {
    const std::string last = out.back();
    out.pop_back();
    words = (out.empty() ? last : Joined(out, ", ") + " y " + last) + " hasta el máximo";
  }
  if (!counts.empty()) words += (words.empty() ? "" : ", ") + Joined(counts, ", ");
  return words;
}

// «minas hasta el máximo sin pasar de los límites».
std::string BuildWords(const Orders& orders) {
  std::string words = StructureWords(orders);
  if (words.empty()) return {};
  if (orders.KeepLimits) words += " sin pasar de los límites";
  if (orders.SellToBuild) words += ", vendiendo supplies para construir";
  return words;
}

// «En el turno 56: +1240 MCs, +310 supplies, +2100 kt de minerales,
// felicidad de los colonos 70.»
std::string GainWords(const PlanetProposal& proposal) {
  const HorizonFigures& planned = proposal.Planned;
  const HorizonFigures& plain = proposal.Plain;
  std::vector<std::string> gains = {Gain(planned.Megacredits - plain.Megacredits) + " MCs",
                                    Gain(planned.Supplies - plain.Supplies) + " supplies"};
  if (planned.Minerals != plain.Minerals)
    gains.push_back(Gain(planned.Minerals - plain.Minerals) + " kt de minerales");
  if (planned.ColonistHappiness)
    gains.push_back("felicidad de los colonos " + Integer(*planned.ColonistHappiness));
  if (planned.NativeHappiness)
    gains.push_back("felicidad de los nativos " + Integer(*planned.NativeHappiness));
  return "En el turno " + Integer(planned.Turn) + ": " + Joined(gains, ", ") + ".";
}

std::string Units(int32_t count, Structure structure) {
  constexpr std::array<std::string_view, 3> kOne = {"factoría", "mina", "defensa"};
  constexpr std::array<std::string_view, 3> kMany = {"factorías", "minas", "defensas"};
  const auto& names = count == 1 ? kOne : kMany;
  return Integer(count) + " " + std::string(names[static_cast<std::size_t>(structure)]);
}

// «La felicidad de los nativos (suelo 70) no deja construir más de 12 minas.»
std::string HeldWords(const analysis::Proposal& proposal, const PlanLimits& limits) {
  std::string words;
  for (int limit = 0; limit < analysis::kPlanLimits; ++limit) {
    const analysis::HeldBuild& held = proposal.HeldBy[static_cast<std::size_t>(limit)];
    if (!held.Held) continue;
    std::string by;
    switch (static_cast<PlanLimit>(limit)) {
      case PlanLimit::ColonistHappiness:
        by = "La felicidad de los colonos (suelo " + Integer(limits.ColonistFloor) + ")";
        break;
      case PlanLimit::NativeHappiness:
        by = "La felicidad de los nativos (suelo " + Integer(limits.NativeFloor) + ")";
        break;
      case PlanLimit::Reserve:
        by = "La reserva de " + Integer(limits.Reserve) + " MCs";
        break;
    }
    words += " " + by + " no deja construir más de " + Units(held.Built, held.Of) + ".";
  }
  return words;
}

std::string ReserveWords(const PlanetProposal& proposal, const PlanLimits& limits) {
  if (proposal.MegacreditsNow >= limits.Reserve) return {};
  return " Tiene " + Integer(proposal.MegacreditsNow) + " MCs, menos que la reserva de " +
         Integer(limits.Reserve) + ".";
}

}  // namespace

PlanLimits LimitsOf(const rules::Settings& settings) {
  return {settings.FelCol, settings.FelNat, settings.Reserva};
}

std::string_view ColonistRule(const Orders& orders) {
  if (orders.ColonistFloor) return "suelo";
  if (orders.ColonistSteady) return "estable";
  if (IsRate(orders.ColonistTax)) return "tasa";
  return "sin orden";
}

std::string_view NativeRule(const Orders& orders) {
  if (orders.NativeFloor) return "suelo";
  if (orders.NativeBest) return "mejor";
  if (IsRate(orders.NativeTax)) return "tasa";
  return "sin orden";
}

std::string LimitsThatHeld(const analysis::Proposal& proposal) {
  constexpr std::array<const char*, analysis::kPlanLimits> kKeys = {"FELCOL", "FELNAT", "RESERVA"};
  std::vector<std::string> keys;
  for (std::size_t limit = 0; limit < kKeys.size(); ++limit)
    if (proposal.HeldBy[limit].Held) keys.emplace_back(kKeys[limit]);
  return Joined(keys, ", ");
}

std::string ProposalSentence(const PlanetProposal& proposal, const PlanLimits& limits) {
  if (!proposal.Proposal.Plannable) return "No se planea: temperatura fuera de 0 a 100.";
  const Orders& orders = proposal.Proposal.Orders;
  std::string sentence;
  if (orders == Orders{}) {
    sentence = "Propuesta: dejarlo como está; ningún plan probado da más sin pasar de los límites.";
  } else {
    std::vector<std::string> parts;
    for (std::string part : {TaxWords(orders, limits), BuildWords(orders)})
      if (!part.empty()) parts.push_back(std::move(part));
    sentence = "Propuesta: " + Joined(parts, "; ") + ". " + GainWords(proposal) +
               HeldWords(proposal.Proposal, limits);
  }
  return sentence + ReserveWords(proposal, limits);
}

std::vector<ProposalLine> ProposalLines(const RowContext& context, ProposalRun& run) {
  const std::vector<PlanetProposal>& proposals = run.Wait();
  const PlanLimits limits = LimitsOf(context.Settings);
  std::vector<ProposalLine> lines;
  for (std::size_t i = 0; i < proposals.size(); ++i) {
    const RowPlanet& planet = run.Planets()[i];
    const Utf8Texts texts =
        ConvertTexts(MakePlanetTexts(*planet.Planet, context.Game, planet.RouteName));
    lines.push_back({planet.Planet->PlanetId, TextOf(texts, analysis::PlanetText::Name),
                     TextOf(texts, analysis::PlanetText::Route), &proposals[i],
                     ProposalSentence(proposals[i], limits)});
  }
  return lines;
}

}  // namespace keldran::writers::rows
