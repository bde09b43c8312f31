#include "analysis/warning_order.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace keldran::analysis {

int64_t GainOf(const Warning& warning) {
  if (const auto* tax = std::get_if<ColonistTax>(&warning.Figures))
    return tax->Income - tax->IncomeNow;
  if (const auto* tax = std::get_if<NativeTax>(&warning.Figures))
    return tax->Income - tax->IncomeNow;
  return 0;
}

std::vector<std::size_t> PageOrder(const std::vector<const Warning*>& warnings) {
  std::map<WarningKind, int64_t> kindGains;
  for (const Warning* warning : warnings) kindGains[warning->Kind()] += GainOf(*warning);
  // A gains kind's place: the richer first, then the listed order.
  auto place = [&](WarningKind kind) {
    if (GroupOf(kind) != WarningGroup::Gain)
      return std::pair<int64_t, std::size_t>{0, ListedPlace(kind)};
    return std::pair<int64_t, std::size_t>{-kindGains[kind], ListedPlace(kind)};
  };
  auto key = [&](const Warning& warning) {
    const WarningKind kind = warning.Kind();
    return std::tuple{static_cast<int>(GroupOf(kind)), place(kind), -GainOf(warning)};
  };
  std::vector<std::size_t> order(warnings.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return key(*warnings[a]) < key(*warnings[b]);
  });
  return order;
}

}  // namespace keldran::analysis
