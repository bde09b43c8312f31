/*
 * Sets a player's planets at one turn against the forecast made from their records at an earlier
 * turn, and the planets owned then against those owned now. Differences pairs the records by
 * planet id and gathers the fields that miss the forecast as text, for the sample game and for
 * records played forward. The limits of the turn gap and the handling of repeated ids are tested
 * directly on single records.
 */
#include "analysis/turn_comparison.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/forecast.h"
#include "analysis/planet_analysis.h"
#include "rules/settings.h"
#include "tools/sample_game.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

constexpr int16_t kPlayer = 3;

// Each planet own at both turns, with the fields the forecast got wrong.
std::map<int16_t, std::vector<std::string>> Differences(const std::vector<PlanetRecord>& earlier,
                                                        int16_t earlierTurn,
                                                        const std::vector<PlanetRecord>& now,
                                                        int16_t nowTurn) {
  const rules::Settings settings = rules::DefaultSettings(kPlayer);
  const AnalysisContext context{settings, kPlayer, earlierTurn};
  std::map<int16_t, const PlanetRecord*> before;
  for (const PlanetRecord* planet : OwnPlanets(earlier, kPlayer)) before[planet->PlanetId] = planet;
  std::map<int16_t, std::vector<std::string>> found;
  for (const PlanetRecord* planet : OwnPlanets(now, kPlayer)) {
    // A planet gained since the earlier turn, such as 320 in the sample game, has no record to
    // forecast from.
    if (!before.contains(planet->PlanetId)) continue;
    auto differences = CompareWithForecast(*before[planet->PlanetId], context, *planet, nowTurn);
    EXPECT_TRUE(differences.has_value());
    // This is the only place that adds to found, so a planet that matches in full gets no entry
    // and an empty map means no differences at all.
    for (const FieldDifference& field : *differences)
      found[planet->PlanetId].push_back(std::string(field.Column) + " " +
                                        std::to_string(field.Forecast) + " -> " +
                                        std::to_string(field.Actual));
  }
  return found;
}

// The sample game's next turn is the forecast but for what the player did.
TEST(TurnComparisonTest, TheNextTurnDiffersByThePlayersActionsOnly) {
  const std::vector<PlanetRecord> earlier = tools::SamplePlanets();
  const std::vector<PlanetRecord> now = tools::SampleNextTurnPlanets();
  const auto found = Differences(earlier, 45, now, 46);
  ASSERT_EQ(found.size(), 2u);
  ASSERT_TRUE(found.contains(214) && found.contains(250));
  ASSERT_EQ(found.at(214).size(), 3u);
  // Only the mines are pinned to both figures; for mc and supplies the column and its place in the
  // list are enough.
  EXPECT_TRUE(found.at(214)[0].starts_with("minas 300 -> 310")) << found.at(214)[0];
  EXPECT_TRUE(found.at(214)[1].starts_with("mc ")) << found.at(214)[1];
  EXPECT_TRUE(found.at(214)[2].starts_with("supplies ")) << found.at(214)[2];
  EXPECT_EQ(found.at(250), (std::vector<std::string>{"colonos_impuesto 20 -> 12"}));

  const OwnerChanges owners = CompareOwners(earlier, now, kPlayer);
  EXPECT_EQ(owners.Gained, (std::vector<int16_t>{320}));
  EXPECT_EQ(owners.Lost, (std::vector<int16_t>{7}));
}

// Played forward by the rule itself, every turn matches, however far.
TEST(TurnComparisonTest, APlanetLeftAloneMatchesItsForecast) {
  std::vector<PlanetRecord> later = tools::SamplePlanets();
  // Three steps, from turns 45, 46 and 47, bring the records to turn 48.
  for (int16_t turn = 45; turn < 48; ++turn) later = tools::PlayedForward(later, turn);
  EXPECT_TRUE(Differences(tools::SamplePlanets(), 45, later, 48).empty());
}

TEST(TurnComparisonTest, NoCheckWhenTheGapIsNoneOrTooLong) {
  const rules::Settings settings = rules::DefaultSettings(kPlayer);
  const PlanetRecord planet = tools::SamplePlanets().front();
  // Gaps of 0, -1 and 101 turns give no result, while 145 - 45 = 100 is still compared.
  for (int16_t now : {45, 44, 146}) {
    EXPECT_FALSE(CompareWithForecast(planet, {settings, kPlayer, 45}, planet, now)) << now;
  }
  EXPECT_TRUE(CompareWithForecast(planet, {settings, kPlayer, 45}, planet, 145));
}

// The first record of an id is the planet, as in the route pass.
TEST(TurnComparisonTest, ARepeatedIdCountsByItsFirstRecord) {
  PlanetRecord own, other;
  own.PlanetId = other.PlanetId = 9;
  own.Owner = kPlayer;
  other.Owner = 4;
  EXPECT_EQ(OwnPlanets(std::vector<PlanetRecord>{own, other}, kPlayer).size(), 1u);
  EXPECT_TRUE(OwnPlanets(std::vector<PlanetRecord>{other, own}, kPlayer).empty());
  // The first record of planet 9 now belongs to player 4, so the planet counts as lost although
  // the player's own record follows it.
  const OwnerChanges changes =
      CompareOwners(std::vector<PlanetRecord>{own}, std::vector<PlanetRecord>{other, own}, kPlayer);
  EXPECT_EQ(changes.Lost, (std::vector<int16_t>{9}));
}

}  // namespace
}  // namespace keldran::analysis
