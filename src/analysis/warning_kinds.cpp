#include "analysis/warning_kinds.h"

#include <algorithm>
#include <array>

namespace keldran::analysis {
namespace {

struct KindEntry {
  WarningKind Kind;
  std::string_view Key;
  WarningGroup Group;
};

// One entry per kind, in kind order.
constexpr std::array<KindEntry, kWarningKindCount> kKinds = {{
    {WarningKind::ColonistsLost, "pierde-colonos", WarningGroup::Urgent},
    {WarningKind::AmorphousEat, "amorfos", WarningGroup::Urgent},
    {WarningKind::NativesStopPaying, "nativos-sin-pagar", WarningGroup::Urgent},
    {WarningKind::ColonistsStopGrowing, "colonos-sin-crecer", WarningGroup::Urgent},
    {WarningKind::ColonistHappinessFalls, "felicidad-colonos", WarningGroup::Urgent},
    {WarningKind::NativeHappinessFalls, "felicidad-nativos", WarningGroup::Urgent},
    {WarningKind::ColonistTax, "impuesto-colonos", WarningGroup::Gain},
    {WarningKind::NativeTax, "impuesto-nativos", WarningGroup::Gain},
    {WarningKind::Structures, "estructuras", WarningGroup::Notice},
    {WarningKind::Depletion, "agotamiento", WarningGroup::Notice},
    {WarningKind::Starbase, "starbase", WarningGroup::Notice},
    {WarningKind::ColonistsStalled, "colonos-parados", WarningGroup::Urgent},
    {WarningKind::ColonistsTooFew, "colonos-pocos", WarningGroup::Notice},
    {WarningKind::Setting, "ajuste", WarningGroup::Urgent},
    {WarningKind::ColonistsRecover, "colonos-recuperan", WarningGroup::Notice},
}};

// The page's order of the kinds; the gains' order is the one a run's MCs give.
constexpr std::array<WarningKind, kWarningKindCount> kListedKinds = {
    WarningKind::Setting,
    WarningKind::ColonistsLost,
    WarningKind::AmorphousEat,
    WarningKind::NativesStopPaying,
    WarningKind::ColonistsStalled,
    WarningKind::ColonistsStopGrowing,
    WarningKind::ColonistHappinessFalls,
    WarningKind::NativeHappinessFalls,
    WarningKind::NativeTax,
    WarningKind::ColonistTax,
    WarningKind::Structures,
    WarningKind::Depletion,
    WarningKind::Starbase,
    WarningKind::ColonistsTooFew,
    WarningKind::ColonistsRecover,
};

constexpr bool KindsComplete() {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (static_cast<std::size_t>(kKinds[i].Kind) != i + 1 || kKinds[i].Key.empty()) return false;
    if (std::count(kListedKinds.begin(), kListedKinds.end(), kKinds[i].Kind) != 1) return false;
  }
  return true;
}
static_assert(KindsComplete(), "every kind has one entry, in kind order, and one listed place");

}  // namespace

std::string_view WarningKey(WarningKind kind) {
  return kKinds[static_cast<std::size_t>(kind) - 1].Key;
}

WarningGroup GroupOf(WarningKind kind) { return kKinds[static_cast<std::size_t>(kind) - 1].Group; }

std::size_t ListedPlace(WarningKind kind) {
  return static_cast<std::size_t>(std::find(kListedKinds.begin(), kListedKinds.end(), kind) -
                                  kListedKinds.begin());
}

}  // namespace keldran::analysis
