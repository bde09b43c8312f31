#include "writers/rows/warning_text.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "writers/rows/spanish_figure.h"

namespace keldran::writers::rows {
namespace {

using analysis::Warning;
using analysis::WarningKind;

// Each "{}" takes the warning's next figure.
constexpr std::array<std::string_view, analysis::kWarningKindCount> kSentences = {
    "Pierde {} clanes de colonos el próximo turno: tiene {} y el máximo es {}.",
    "Los nativos amorfos devoran {} clanes de colonos por turno.",
    "Los nativos dejarán de pagar impuestos: felicidad {} el próximo turno (pagan desde 30).",
    "Los colonos dejarán de crecer tras el próximo turno: su felicidad será {} (crecen desde 70).",
    "La felicidad de los colonos baja de 70 en el turno {}.",
    "Los nativos dejarán de pagar impuestos en el turno {}.",
    "Con un impuesto a los colonos del {} % ganaría {} MCs por turno en lugar de {}, sin que baje "
    "su felicidad el próximo turno.",
    "Con un impuesto a los nativos del {} % ganaría {} MCs por turno en lugar de {} (felicidad {} "
    "el próximo turno).",
    "Tiene ",
    "El {} del subsuelo se agota hacia el turno {}.",
    "Puede construir la starbase este turno.",
};
constexpr std::array<std::string_view, analysis::kWarningKindCount> kLabels = {
    "Pierde colonos",
    "Los amorfos devoran colonos",
    "Los nativos dejarán de pagar",
    "Los colonos dejarán de crecer",
    "Baja la felicidad de los colonos",
    "Baja la felicidad de los nativos",
    "Más impuesto a los colonos",
    "Más impuesto a los nativos",
    "Estructuras por encima del máximo",
    "Se agota el ",
    "Puede construir la starbase",
};
constexpr std::string_view kLessGrowth = " Con más impuesto crecen menos.";
// By the bits of a Structures warning's Detail.
constexpr std::array<std::string_view, 3> kStructureParts = {
    "más minas que el máximo: {} de {}", "más factorías que el máximo: {} de {}",
    "más defensas que el máximo: {} de {}"};
// By a Depletion warning's Detail, as the report names them.
constexpr std::array<std::string_view, 4> kMinerals = {"neutronium", "duranium", "tritanium",
                                                       "molybdenum"};

// Appends text with its "{}" filled from figures, starting at figures[next],
// and moves next past the figures it took.
void AppendFilled(std::string& out, std::string_view text, const Warning& warning,
                  std::size_t& next) {
  for (std::size_t hole = text.find("{}"); hole != std::string_view::npos; hole = text.find("{}")) {
    out += text.substr(0, hole);
    AppendSpanishInteger(out, warning.Figures[next++]);
    text.remove_prefix(hole + 2);
  }
  out += text;
}

// «Tiene más minas que el máximo: 120 de 100; más defensas que el máximo:
// 30 de 20.»: the structures above their limits, in the report's order.
void AppendStructures(std::string& out, const Warning& warning) {
  std::size_t next = 0;
  for (std::size_t part = 0; part < kStructureParts.size(); ++part) {
    if ((warning.Detail & (1U << part)) == 0) continue;
    if (next > 0) out += "; ";
    AppendFilled(out, kStructureParts[part], warning, next);
  }
  out += '.';
}

// The mineral's name takes the first "{}"; the turn, the warning's only
// figure, the second.
void AppendDepletion(std::string& out, std::string_view text, const Warning& warning) {
  const std::size_t hole = text.find("{}");
  out += text.substr(0, hole);
  out += kMinerals[warning.Detail % kMinerals.size()];
  std::size_t next = 0;
  AppendFilled(out, text.substr(hole + 2), warning, next);
}

}  // namespace

std::string WarningSentence(const Warning& warning) {
  const std::string_view text = kSentences[static_cast<std::size_t>(warning.Kind) - 1];
  std::string out;
  std::size_t next = 0;
  switch (warning.Kind) {
    case WarningKind::Structures:
      out += text;
      AppendStructures(out, warning);
      break;
    case WarningKind::Depletion:
      AppendDepletion(out, text, warning);
      break;
    default:
      AppendFilled(out, text, warning, next);
      if (warning.Kind == WarningKind::ColonistTax && warning.Detail != 0) out += kLessGrowth;
  }
  return out;
}

std::string WarningLabel(const Warning& warning) {
  std::string label(kLabels[static_cast<std::size_t>(warning.Kind) - 1]);
  if (warning.Kind == WarningKind::Depletion) label += kMinerals[warning.Detail % kMinerals.size()];
  return label;
}

}  // namespace keldran::writers::rows
