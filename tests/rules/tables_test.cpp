#include "rules/tables.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/cp850.h"

namespace keldran::rules {
namespace {

struct NativeRaceCase {
  int16_t race;
  std::string_view name;   // as printed, trailing blanks removed
  std::string_view trait;  // the full 30-character field
};

TEST(TablesTest, NativeRacesHaveFixedWidthNamesAndTraits) {
  const NativeRaceCase cases[] = {
      {1, "Humanoides", "Starbase con Naves 10         "},
      {2, "Bovinoides", "Se obtienen suministros       "},
      {3, "Reptiloides", "Extracción de mineral x 2     "_cp850},
      {4, "Avian", "Admiten sobretasas            "},
      {5, "Amorfos", "Se comen colonos y no dan MCs "},
      {6, "Insectoides", "MegaCréditos x 2              "_cp850},
      {7, "Anfibios", "Starbase con Lasers 10        "},
      {8, "Guipsoldales", "Starbase con Motores 10       "},
      {9, "Siliconoides", "Starbase con Torpedos 10      "},
  };
  for (const NativeRaceCase& c : cases) {
    const NativeRaceEntry entry = LookupNativeRace(c.race);
    EXPECT_EQ(entry.Name.size(), 12u) << c.race;
    EXPECT_EQ(TrimTrailingBlanks(entry.Name), c.name) << c.race;
    EXPECT_EQ(entry.Trait, c.trait) << c.race;
  }
}

TEST(TablesTest, NamesAreStoredPaddedToTheirField) {
  EXPECT_EQ(LookupNativeRace(4).Name, "Avian       ");
  EXPECT_EQ(LookupNativeRace(8).Name, "Guipsoldales");
  EXPECT_EQ(LookupNativeRace(9).Name, "Siliconoides");
  EXPECT_EQ(LookupGovernment(1).Name, "Anarquía      "_cp850);
}

struct GovernmentCase {
  int16_t government;
  std::string_view name;
  double taxFactor;  // the single value, written out exactly
  double percent;    // formed in single precision; the report shows it rounded
};

TEST(TablesTest, GovernmentsHaveSingleTaxFactorsAndPercentShares) {
  const GovernmentCase cases[] = {
      {1, "Anarquía"_cp850, 0.20000000298023224, 20.0},
      {2, "Pre-Tribal", 0.40000000596046448, 40.0},
      {3, "Casi-Tribal", 0.60000002384185791, 60.000003814697266},
      {4, "Tribal", 0.80000001192092896, 80.0},
      {5, "Feudal", 1.0, 100.0},
      {6, "Monarquía"_cp850, 1.2000000476837158, 120.00000762939453},
      {7, "Represent.", 1.3999999761581421, 140.0},
      {8, "Participat.", 1.6000000238418579, 160.0},
      {9, "Unidad", 1.7999999523162842, 180.0},
  };
  for (const GovernmentCase& c : cases) {
    const GovernmentEntry entry = LookupGovernment(c.government);
    EXPECT_EQ(entry.Name.size(), 14u) << c.government;
    EXPECT_EQ(TrimTrailingBlanks(entry.Name), c.name) << c.government;
    EXPECT_EQ(static_cast<double>(entry.TaxFactor), c.taxFactor) << c.government;
    EXPECT_EQ(static_cast<double>(TaxSharePercent(entry.TaxFactor)), c.percent) << c.government;
  }
}

TEST(TablesTest, IndexOutsideTheTableGivesBlankFieldsAndNoTax) {
  for (int16_t index : {int16_t{0}, int16_t{10}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
    const NativeRaceEntry race = LookupNativeRace(index);
    EXPECT_EQ(race.Name, std::string(12, ' ')) << index;
    EXPECT_EQ(race.Trait, std::string(30, ' ')) << index;
    const GovernmentEntry government = LookupGovernment(index);
    EXPECT_EQ(government.Name, std::string(14, ' ')) << index;
    EXPECT_EQ(government.TaxFactor, 0.0f) << index;
    EXPECT_EQ(TrimTrailingBlanks(government.Name), "") << index;
  }
}

TEST(TablesTest, TrimmingRemovesOnlyTrailingBlanks) {
  EXPECT_EQ(TrimTrailingBlanks("  Avian \t  "), "  Avian \t");
  EXPECT_EQ(TrimTrailingBlanks("    "), "");
  EXPECT_EQ(TrimTrailingBlanks(""), "");
}

}  // namespace
}  // namespace keldran::rules
