#include "writers/rows/warning_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace keldran::writers::rows {
namespace {

namespace a = analysis;

struct Case {
  a::WarningFigures figures;
  std::string sentence;
};

const Case kCases[] = {
    {a::ColonistsLost{291, 12000, 11709},
     "Pierde 291 clanes de colonos el próximo turno: tiene 12.000 y el máximo es 11.709."},
    {a::AmorphousEat{5}, "Los nativos amorfos devoran 5 clanes de colonos por turno."},
    {a::NativesStopPaying{-12},
     "Los nativos dejarán de pagar impuestos: felicidad -12 el próximo turno (pagan desde 30)."},
    {a::ColonistsStopGrowing{69, std::nullopt},
     "Los colonos dejarán de crecer tras el próximo turno: su felicidad será 69 (crecen desde "
     "70)."},
    {a::ColonistsStopGrowing{69, 9},
     "Los colonos dejarán de crecer tras el próximo turno: su felicidad será 69 (crecen desde "
     "70). Con el 9 % siguen creciendo."},
    {a::ColonistHappinessFalls{47}, "La felicidad de los colonos baja de 70 en el turno 47."},
    {a::NativeHappinessFalls{52}, "Los nativos dejarán de pagar impuestos en el turno 52."},
    {a::ColonistTax{12, 12345, 9840, {}},
     "Con un impuesto a los colonos del 12 % ganaría 12.345 MCs por turno en lugar de 9840, sin "
     "que baje su felicidad el próximo turno."},
    {a::ColonistTax{100, 60, 0, a::NewClans{3, 5}},
     "Con un impuesto a los colonos del 100 % ganaría 60 MCs por turno en lugar de 0, sin que "
     "baje su felicidad el próximo turno. Crecerían 3 clanes el próximo turno en lugar de 5."},
    {a::NativeTax{8, 90, 40, 72},
     "Con un impuesto a los nativos del 8 % ganaría 90 MCs por turno en lugar de 40 (felicidad "
     "72 el próximo turno)."},
    {a::Structures{{std::nullopt, a::StructureExcess{80, 60}, std::nullopt}},
     "Tiene más factorías que el máximo: 80 de 60."},
    {a::Structures{
         {a::StructureExcess{120, 100}, a::StructureExcess{80, 60}, a::StructureExcess{30, 20}}},
     "Tiene más minas que el máximo: 120 de 100; más factorías que el máximo: 80 de 60; más "
     "defensas que el máximo: 30 de 20."},
    {a::Depletion{0, 55}, "El neutronium del subsuelo se agota hacia el turno 55."},
    {a::Depletion{3, 46}, "El molybdenum del subsuelo se agota hacia el turno 46."},
    {a::Starbase{}, "Puede construir la starbase este turno."},
    {a::Starbase{74}, "Puede construir la starbase este turno. Antes venda 74 supplies."},
    {a::ColonistsStalled{51, a::HappinessFall{12, 2, 9}, a::TaxAndTurn{7, 49}},
     "Los colonos no crecen: felicidad 51 (crecen desde 70). Con el 12 % baja 2 por turno; con "
     "el 9 % deja de bajar. Con el 7 % vuelven a crecer: más clanes desde el turno 49."},
    {a::ColonistsStalled{40, a::HappinessFall{0, 3, std::nullopt}, std::nullopt},
     "Los colonos no crecen: felicidad 40 (crecen desde 70). Con el 0 % baja 3 por turno, y baja "
     "aun sin impuesto."},
    {a::ColonistsStalled{60, std::nullopt, std::nullopt},
     "Los colonos no crecen: felicidad 60 (crecen desde 70)."},
    {a::ColonistsTooFew{10, 11}, "Con 10 clanes los colonos no crecen: crecen desde 11 clanes."},
    {a::Setting{"RATIOIMP", "1OO", 1, std::nullopt},
     "El ajuste RATIOIMP=1OO no es un número: se lee 1."},
    {a::Setting{"NUECOL", "2,5", 2, std::nullopt},
     "El ajuste NUECOL=2,5 no es un número: se lee 2."},
    {a::Setting{"TURNOSANALISIS", "R1O", 1, 1},
     "El ajuste TURNOSANALISIS=R1O no es un número: se lee 1. La previsión mira 1 turnos."},
    {a::Setting{"FELCOL", "abc", 0, std::nullopt, a::RefusedLimit{false, 0, 100, 70}},
     "El ajuste FELCOL=abc no es un número: se usa 70."},
    {a::Setting{"RESERVA", "-5", -5, std::nullopt, a::RefusedLimit{true, 0, 2'147'483'647, 0}},
     "El ajuste RESERVA=-5 no vale (de 0 a 2.147.483.647): se usa 0."},
    {a::ColonistsRecover{4, 64, 48},
     "Los colonos no crecen aún: su felicidad sube 4 por turno (64 ahora, crecen desde 70). "
     "Vuelven a crecer: más clanes desde el turno 48."},
    {a::ColonistsRecover{4, 64, std::nullopt},
     "Los colonos no crecen aún: su felicidad sube 4 por turno (64 ahora, crecen desde 70)."},
};

TEST(WarningSentenceTest, EveryKindsSentence) {
  std::set<a::WarningKind> kinds;
  for (const Case& c : kCases) {
    // The 7 is the same for all entries, so the differences between the sentences come from the
    // figures alone.
    const a::Warning warning{7, c.figures};
    kinds.insert(warning.Kind());
    EXPECT_EQ(WarningSentence(warning), c.sentence) << a::WarningKey(warning.Kind());
  }
  // The set drops repeated kinds, so several cases of one kind count once. A kind added without a
  // case in the table leaves the set one short and fails here.
  EXPECT_EQ(kinds.size(), a::kWarningKindCount);
}

TEST(WarningLabelTest, DepletionNamesItsMineral) {
  // Minerals count from 0, so 2 is tritanium. The turn, 50, belongs to the sentence and stays out
  // of the label.
  EXPECT_EQ(WarningLabel({7, a::Depletion{2, 50}}), "Se agota el tritanium");
  EXPECT_EQ(WarningLabel({7, a::Starbase{}}), "Puede construir la starbase");
}

}  // namespace
}  // namespace keldran::writers::rows
