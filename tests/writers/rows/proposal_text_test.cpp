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

analysis::Orders FloorsAndMines() {
  analysis::Orders orders;
  orders.ColonistFloor = true;
  orders.NativeFloor = true;
  orders.MinesOut = true;
  orders.KeepLimits = true;
  return orders;
}

// The orders the search proposes, in the words of their controls.
TEST(ProposalTextTest, SentenceNamesTheFloorsGrowthAndBuildOuts) {
  const std::string gains =
      " En el turno 56: +1240 MCs, +310 supplies, felicidad de los colonos 70.";
  analysis::Orders growth;
  growth.ColonistGrowUntil = 50;
  growth.NativeFloor = true;
  analysis::Orders growthThenFloor = growth;
  growthThenFloor.ColonistFloor = true;
  analysis::Orders factoriesAndMines;
  factoriesAndMines.FactoriesOut = true;
  factoriesAndMines.MinesOut = true;
  factoriesAndMines.SellToBuild = true;
  const SentenceCase cases[] = {
      {"floors and mines within the limits",
       Planned(FloorsAndMines()),
       {70, 75, 0},
       "Propuesta: impuesto de los colonos con suelo 70, de los nativos con suelo 75; minas hasta "
       "el máximo sin pasar de los límites." +
           gains},
      {"growth first, then the tax as it is",
       Planned(growth),
       {70, 70, 0},
       "Propuesta: impuesto de los colonos 0 hasta el turno 50, luego el de ahora, de los nativos "
       "con suelo 70." +
           gains},
      {"growth first, then the floor",
       Planned(growthThenFloor),
       {65, 70, 0},
       "Propuesta: impuesto de los colonos 0 hasta el turno 50, luego con suelo 65, de los "
       "nativos con suelo 70." +
           gains},
      {"two build-outs, selling to build",
       Planned(factoriesAndMines),
       {},
       "Propuesta: factorías y minas hasta el máximo, vendiendo supplies para construir." + gains},
  };
  for (const SentenceCase& c : cases)
    EXPECT_EQ(ProposalSentence(c.proposal, c.limits), c.sentence) << c.what;
}

TEST(ProposalTextTest, RulesAreTheStrongestTaxOrder) {
  analysis::Orders orders;
  EXPECT_EQ(ColonistRule(orders), "sin orden");
  orders.ColonistTax = 12;
  EXPECT_EQ(ColonistRule(orders), "tasa");
  orders.ColonistSteady = true;
  EXPECT_EQ(ColonistRule(orders), "estable");
  orders.ColonistFloor = true;
  EXPECT_EQ(ColonistRule(orders), "suelo");
  orders.NativeTax = 0;
  EXPECT_EQ(NativeRule(orders), "tasa");
  orders.NativeBest = true;
  EXPECT_EQ(NativeRule(orders), "mejor");
  orders.NativeFloor = true;
  EXPECT_EQ(NativeRule(orders), "suelo");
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
