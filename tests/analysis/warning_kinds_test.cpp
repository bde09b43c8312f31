#include "analysis/warning_kinds.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace keldran::analysis {
namespace {

TEST(WarningKindTest, GroupOfEveryKind) {
  using K = WarningKind;
  const std::vector<K> urgent = {K::Setting,
                                 K::ColonistsLost,
                                 K::AmorphousEat,
                                 K::NativesStopPaying,
                                 K::ColonistsStalled,
                                 K::ColonistsStopGrowing,
                                 K::ColonistHappinessFalls,
                                 K::NativeHappinessFalls};
  const std::vector<K> gains = {K::NativeTax, K::ColonistTax};
  const std::vector<K> notices = {K::Structures, K::Depletion, K::Starbase, K::ColonistsTooFew,
                                  K::ColonistsRecover};
  std::size_t place = 0;
  for (const auto& [group, kinds] :
       {std::pair{WarningGroup::Urgent, urgent}, std::pair{WarningGroup::Gain, gains},
        std::pair{WarningGroup::Notice, notices}})
    for (K kind : kinds) {
      EXPECT_EQ(GroupOf(kind), group) << WarningKey(kind);
      EXPECT_EQ(ListedPlace(kind), place++) << WarningKey(kind);
    }
  EXPECT_EQ(place, kWarningKindCount);
}

}  // namespace
}  // namespace keldran::analysis
