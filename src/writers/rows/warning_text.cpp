#include "writers/rows/warning_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "rules/cp850.h"
#include "writers/rows/spanish_figure.h"

namespace keldran::writers::rows {
namespace {

namespace a = analysis;

// By kind, in kind order.
constexpr std::array<std::string_view, a::kWarningKindCount> kLabels = {
    "Pierde colonos",
    "Los amorfos devoran colonos",
    "Los nativos dejarán de pagar",
    "Los colonos dejarán de crecer",
    "Baja la felicidad de los colonos",
    "Baja la felicidad de los nativos",
    "Más impuesto a los colonos",
    "Más impuesto a los nativos",
    "Estructuras por encima del máximo",
    "Se agota un mineral",
    "Puede construir la starbase",
    "Los colonos no crecen",
    "Muy pocos colonos para crecer",
    "Ajuste que no es un número",
    "Los colonos se recuperan",
};
// An array given too few initializers ends in empty views, so a kind added without its label stops
// the build here. A label in the wrong place passes the check, as KindLabel goes by position
// alone.
static_assert(std::find(kLabels.begin(), kLabels.end(), std::string_view()) == kLabels.end(),
              "every kind has its label");
// By a Depletion warning's mineral, as the report names them.
constexpr std::array<std::string_view, 4> kMinerals = {"neutronium", "duranium", "tritanium",
                                                       "molybdenum"};
// In the order of the entries of Structures::Over, which share their index with these names.
constexpr std::array<std::string_view, 3> kStructureNames = {"minas", "factorías", "defensas"};

// Text with each "{}" filled by the next figure.
class Sentence {
 public:
  // Copies the text up to each hole, writes a figure, and goes on behind the hole: "Pierde {}
  // clanes" with 12 gives "Pierde ", then "12", then " clanes". There must be at least as many
  // figures as holes, since the iterator is not compared with the end. Returning the sentence lets
  // calls be chained, each adding to the same text.
  Sentence& operator()(std::string_view text, std::initializer_list<int64_t> figures = {}) {
    auto figure = figures.begin();
    for (std::size_t hole = text.find("{}"); hole != std::string_view::npos;
         hole = text.find("{}")) {
      out_ += text.substr(0, hole);
      AppendSpanishInteger(out_, *figure++);
      text.remove_prefix(hole + 2);
    }
    out_ += text;
    return *this;
  }
  // Moves the text out, so it is the last call on a sentence.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string Text(const a::ColonistsLost& w) {
  return Sentence()("Pierde {} clanes de colonos el próximo turno: tiene {} y el máximo es {}.",
                    {w.Lost, w.Clans, w.Limit})
      .Take();
}
std::string Text(const a::AmorphousEat& w) {
  return Sentence()("Los nativos amorfos devoran {} clanes de colonos por turno.", {w.Eaten})
      .Take();
}
std::string Text(const a::NativesStopPaying& w) {
  return Sentence()(
             "Los nativos dejarán de pagar impuestos: felicidad {} el próximo turno (pagan "
             "desde 30).",
             {w.HappinessNext})
      .Take();
}
std::string Text(const a::ColonistsStopGrowing& w) {
  Sentence s;
  s("Los colonos dejarán de crecer tras el próximo turno: su felicidad será {} (crecen desde "
    "70).",
    {w.HappinessNext});
  if (w.SteadyRate) s(" Con el {} % siguen creciendo.", {*w.SteadyRate});
  return s.Take();
}
std::string Text(const a::ColonistHappinessFalls& w) {
  return Sentence()("La felicidad de los colonos baja de 70 en el turno {}.", {w.Turn}).Take();
}
std::string Text(const a::NativeHappinessFalls& w) {
  return Sentence()("Los nativos dejarán de pagar impuestos en el turno {}.", {w.Turn}).Take();
}
std::string Text(const a::ColonistTax& w) {
  Sentence s;
  s("Con un impuesto a los colonos del {} % ganaría {} MCs por turno en lugar de {}, sin que "
    "baje su felicidad el próximo turno.",
    {w.Rate, w.Income, w.IncomeNow});
  if (w.Growth)
    s(" Crecerían {} clanes el próximo turno en lugar de {}.", {w.Growth->AtRate, w.Growth->Now});
  return s.Take();
}
std::string Text(const a::NativeTax& w) {
  return Sentence()(
             "Con un impuesto a los nativos del {} % ganaría {} MCs por turno en lugar de {} "
             "(felicidad {} el próximo turno).",
             {w.Rate, w.Income, w.IncomeNow, w.HappinessNext})
      .Take();
}
// «Tiene más minas que el máximo: 120 de 100; más defensas que el máximo:
// 30 de 20.»: the structures above their limits, in the report's order.
std::string Text(const a::Structures& w) {
  std::string out = "Tiene ";
  bool first = true;
  for (std::size_t i = 0; i < w.Over.size(); ++i) {
    if (!w.Over[i]) continue;
    if (!first) out += "; ";
    first = false;
    out += "más ";
    out += kStructureNames[i];
    out += Sentence()(" que el máximo: {} de {}", {w.Over[i]->Count, w.Over[i]->Limit}).Take();
  }
  return out + '.';
}
std::string Text(const a::Depletion& w) {
  std::string out = "El ";
  out += kMinerals[w.Mineral % kMinerals.size()];
  return out + Sentence()(" del subsuelo se agota hacia el turno {}.", {w.Turn}).Take();
}
std::string Text(const a::Starbase& w) {
  Sentence s;
  s("Puede construir la starbase este turno.");
  if (w.SellSupplies) s(" Antes venda {} supplies.", {*w.SellSupplies});
  return s.Take();
}
std::string Text(const a::ColonistsStalled& w) {
  Sentence s;
  s("Los colonos no crecen: felicidad {} (crecen desde 70).", {w.Happiness});
  if (w.Falling) {
    s(" Con el {} % baja {} por turno", {w.Falling->Tax, w.Falling->Fall});
    if (w.Falling->SteadyRate)
      s("; con el {} % deja de bajar.", {*w.Falling->SteadyRate});
    else
      s(", y baja aun sin impuesto.");
  }
  if (w.GrowAgain)
    s(" Con el {} % vuelven a crecer: más clanes desde el turno {}.",
      {w.GrowAgain->Rate, w.GrowAgain->Turn});
  return s.Take();
}
std::string Text(const a::ColonistsTooFew& w) {
  return Sentence()("Con {} clanes los colonos no crecen: crecen desde {} clanes.",
                    {w.Clans, w.GrowFrom})
      .Take();
}
// What a limit's refused value gives instead.
std::string LimitRefusal(const a::RefusedLimit& limit) {
  if (!limit.OutOfRange) return Sentence()(" no es un número: se usa {}.", {limit.Used}).Take();
  return Sentence()(" no vale (de {} a {}): se usa {}.", {limit.Lowest, limit.Highest, limit.Used})
      .Take();
}
std::string Text(const a::Setting& w) {
  std::string out = "El ajuste ";
  rules::AppendCp850AsUtf8(w.Key, out);
  out += '=';
  rules::AppendCp850AsUtf8(w.Value, out);
  if (w.Limit) return out + LimitRefusal(*w.Limit);
  out += " no es un número: se lee ";
  if (w.Read == std::trunc(w.Read) && std::fabs(w.Read) < 1e15)
    AppendSpanishInteger(out, static_cast<int64_t>(w.Read));
  else
    AppendSpanishReal(out, w.Read);
  out += '.';
  if (w.Horizon) out += Sentence()(" La previsión mira {} turnos.", {*w.Horizon}).Take();
  return out;
}
std::string Text(const a::ColonistsRecover& w) {
  Sentence s;
  s("Los colonos no crecen aún: su felicidad sube {} por turno ({} ahora, crecen desde 70).",
    {w.Rise, w.Happiness});
  if (w.GrowTurn) s(" Vuelven a crecer: más clanes desde el turno {}.", {*w.GrowTurn});
  return s.Take();
}

}  // namespace

// Every kind needs its Text: a kind without one does not compile.
std::string WarningSentence(const a::Warning& warning) {
  return std::visit([](const auto& figures) { return Text(figures); }, warning.Figures);
}

std::string_view KindLabel(a::WarningKind kind) {
  // Kinds count from 1 and the table from 0: kind 1 reads the first label. The view points at a
  // string literal, so it stays valid for the whole run.
  return kLabels[static_cast<std::size_t>(kind) - 1];
}

std::string WarningLabel(const a::Warning& warning) {
  if (const auto* depletion = std::get_if<a::Depletion>(&warning.Figures))
    return "Se agota el " + std::string(kMinerals[depletion->Mineral % kMinerals.size()]);
  return std::string(KindLabel(warning.Kind()));
}

}  // namespace keldran::writers::rows
