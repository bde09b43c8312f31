#include "writers/rows/warning_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace keldran::writers::rows {
namespace {

using analysis::Warning;
using analysis::WarningKind;

TEST(WarningSentenceTest, EveryKindsSentence) {
  struct Case {
    Warning warning;
    std::string sentence;
  };
  auto warn = [](WarningKind kind, std::array<int64_t, 6> figures, uint8_t detail = 0) {
    return Warning{kind, 7, figures, detail};
  };
  const Case cases[] = {
      {warn(WarningKind::ColonistsLost, {291, 12000, 11709}),
       "Pierde 291 clanes de colonos el próximo turno: tiene 12.000 y el máximo es 11.709."},
      {warn(WarningKind::AmorphousEat, {5}),
       "Los nativos amorfos devoran 5 clanes de colonos por turno."},
      {warn(WarningKind::NativesStopPaying, {29}),
       "Los nativos dejarán de pagar impuestos: felicidad 29 el próximo turno (pagan desde 30)."},
      {warn(WarningKind::NativesStopPaying, {-12}),
       "Los nativos dejarán de pagar impuestos: felicidad -12 el próximo turno (pagan desde 30)."},
      {warn(WarningKind::ColonistsStopGrowing, {69}),
       "Los colonos dejarán de crecer tras el próximo turno: su felicidad será 69 (crecen desde "
       "70)."},
      {warn(WarningKind::ColonistHappinessFalls, {47}),
       "La felicidad de los colonos baja de 70 en el turno 47."},
      {warn(WarningKind::NativeHappinessFalls, {52}),
       "Los nativos dejarán de pagar impuestos en el turno 52."},
      {warn(WarningKind::ColonistTax, {12, 12345, 9840}, 0),
       "Con un impuesto a los colonos del 12 % ganaría 12.345 MCs por turno en lugar de 9840, sin "
       "que baje su felicidad el próximo turno."},
      {warn(WarningKind::ColonistTax, {100, 60, 0}, 1),
       "Con un impuesto a los colonos del 100 % ganaría 60 MCs por turno en lugar de 0, sin que "
       "baje su felicidad el próximo turno. Con más impuesto crecen menos."},
      {warn(WarningKind::NativeTax, {8, 90, 40, 72}),
       "Con un impuesto a los nativos del 8 % ganaría 90 MCs por turno en lugar de 40 (felicidad "
       "72 el próximo turno)."},
      {warn(WarningKind::Structures, {120, 100}, 1), "Tiene más minas que el máximo: 120 de 100."},
      {warn(WarningKind::Structures, {80, 60}, 2), "Tiene más factorías que el máximo: 80 de 60."},
      {warn(WarningKind::Structures, {120, 100, 30, 20}, 5),
       "Tiene más minas que el máximo: 120 de 100; más defensas que el máximo: 30 de 20."},
      {warn(WarningKind::Structures, {120, 100, 80, 60, 30, 20}, 7),
       "Tiene más minas que el máximo: 120 de 100; más factorías que el máximo: 80 de 60; más "
       "defensas que el máximo: 30 de 20."},
      {warn(WarningKind::Depletion, {55}, 0),
       "El neutronium del subsuelo se agota hacia el turno 55."},
      {warn(WarningKind::Depletion, {50}, 1),
       "El duranium del subsuelo se agota hacia el turno 50."},
      {warn(WarningKind::Depletion, {48}, 2),
       "El tritanium del subsuelo se agota hacia el turno 48."},
      {warn(WarningKind::Depletion, {46}, 3),
       "El molybdenum del subsuelo se agota hacia el turno 46."},
      {warn(WarningKind::Starbase, {}), "Puede construir la starbase este turno."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WarningSentence(c.warning), c.sentence) << analysis::WarningKey(c.warning.Kind);
}

}  // namespace
}  // namespace keldran::writers::rows
