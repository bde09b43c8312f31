// A proposal's words: its orders, its gain at the horizon against no orders,
// the limits that held it back and a reserve the planet lacks.
#include "writers/rows/proposal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace keldran::writers::rows {
namespace {

using analysis::PlanLimit;
using analysis::Structure;

// At turn 56: 2000 MCs, 500 supplies, 900 kt under the plan; 760, 190 and
// 900 without orders.
PlanetProposal Planned(const analysis::Orders& orders) {
  PlanetProposal proposal;
  proposal.Proposal.Plannable = true;
  proposal.Proposal.Orders = orders;
  proposal.MegacreditsNow = 400;
  proposal.Planned = {56, 2000, 500, 900, 70, std::nullopt};
  proposal.Plain = {56, 760, 190, 900, 64, std::nullopt};
  return proposal;
}

analysis::Orders RatesAndBuildOut() {
  analysis::Orders orders;
  orders.ColonistTax = 12;
  orders.NativeBest = true;
  orders.BuildOut = true;
  orders.SellToBuild = true;
  return orders;
}

struct SentenceCase {
  const char* what;
  PlanetProposal proposal;
  PlanLimits limits;
  std::string sentence;
};

PlanetProposal HeldBy(PlanLimit limit, Structure structure, int32_t built) {
  PlanetProposal proposal = Planned(RatesAndBuildOut());
  proposal.Proposal.HeldBy[static_cast<std::size_t>(limit)] = {true, structure, built};
  return proposal;
}

TEST(ProposalTextTest, SentenceNamesOrdersGainsLimitsAndReserve) {
  PlanetProposal frozen;
  PlanetProposal plain = Planned({});
  PlanetProposal poor = Planned({});
  poor.MegacreditsNow = 40;
  PlanetProposal losing = Planned(RatesAndBuildOut());
  losing.Planned.Supplies = 90;
  losing.Planned.Minerals = 1200;
  losing.Planned.NativeHappiness = 81;
  PlanetProposal both = HeldBy(PlanLimit::NativeHappiness, Structure::Mines, 12);
  both.Proposal.HeldBy[static_cast<std::size_t>(PlanLimit::Reserve)] = {true, Structure::Factories,
                                                                        1};
  const std::string gains =
      " En el turno 56: +1240 MCs, +310 supplies, felicidad de los colonos 70.";
  const std::string orders =
      "Propuesta: impuesto de los colonos del 12 %, de los nativos el mejor; factorías, minas y "
      "defensas hasta el máximo, vendiendo supplies para construir.";
  const SentenceCase cases[] = {
      {"not plannable", frozen, {}, "No se planea: temperatura fuera de 0 a 100."},
      {"no orders",
       plain,
       {},
       "Propuesta: dejarlo como está; ningún plan probado da más sin pasar de los límites."},
      {"a reserve the planet lacks",
       poor,
       {70, 70, 150},
       "Propuesta: dejarlo como está; ningún plan probado da más sin pasar de los límites. "
       "Tiene 40 MCs, menos que la reserva de 150."},
      {"the reserve met exactly",
       Planned({}),
       {70, 70, 400},
       "Propuesta: dejarlo como está; ningún plan probado da más sin pasar de los límites."},
      {"orders and gains", Planned(RatesAndBuildOut()), {}, orders + gains},
      {"a loss, minerals and the natives' happiness",
       losing,
       {},
       orders + " En el turno 56: +1240 MCs, -100 supplies, +300 kt de minerales, felicidad de "
                "los colonos 70, felicidad de los nativos 81."},
      {"held by the colonists' floor",
       HeldBy(PlanLimit::ColonistHappiness, Structure::Factories, 30),
       {75, 70, 0},
       orders + gains +
           " La felicidad de los colonos (suelo 75) no deja construir más de 30 factorías."},
      {"held by the natives' floor and the reserve",
       both,
       {70, 60, 150},
       orders + gains +
           " La felicidad de los nativos (suelo 60) no deja construir más de 12 minas. La reserva "
           "de 150 MCs no deja construir más de 1 factoría."},
  };
  for (const SentenceCase& c : cases)
    EXPECT_EQ(ProposalSentence(c.proposal, c.limits), c.sentence) << c.what;
}

TEST(ProposalTextTest, LimitsThatHeldAreTheirKeysInOrder) {
  analysis::Proposal proposal;
  EXPECT_EQ(LimitsThatHeld(proposal), "");
  proposal.HeldBy[2].Held = true;
  EXPECT_EQ(LimitsThatHeld(proposal), "RESERVA");
  proposal.HeldBy[0].Held = true;
  EXPECT_EQ(LimitsThatHeld(proposal), "FELCOL, RESERVA");
}

}  // namespace
}  // namespace keldran::writers::rows
