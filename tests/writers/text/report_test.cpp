/*
 * Checks what one planet adds to the text report in each of the three passes, and the progress dot
 * it puts on the console. The pass first selects planets by owner; the first pass then writes a
 * short listing for starbase candidates, while the other two write the full block. Most tests
 * change a nearly empty planet, run it through the fixture and compare text exactly, so spacing
 * and blank lines matter. The last test checks that repeated runs leave no trace in each other or
 * in the planet record.
 */
#include "writers/text/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/cp850.h"
#include "writers/text/block_fixture.h"

namespace keldran::writers::text {
namespace {
using analysis::ReportPass;
using rules::operator""_cp850;
using testing::BlockFixture;
using testing::JoinLines;
using testing::kOtherRace;
using testing::kPlayerRace;
using testing::WithoutProjectionRows;

// A line of 80 dashes closes each listing and each full block, which lets a test count entries by
// counting these lines.
const std::string kDashes(80, '-');
// This matches the id, name, temperature and friendly code of the fixture's own planet, so a test
// that changes the id or the code needs its own first line.
const std::string kPlanetLine{"Planeta :  12 Alpha Centauri        70°  FC abc"_cp850};
const std::string kStarbaseLine{"Se puede construir la ¡¡¡ STARBASE !!!"_cp850};

// The starbase's minerals, exactly, on the surface.
record::PlanetRecord CandidatePlanet() {
  // Money and supplies stay at zero here. Minerals alone make a candidate, and missing funds only
  // lengthen the starbase line, so each test sets the funds it needs.
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.SurfaceDuranium = 120;
  planet.SurfaceTritanium = 402;
  planet.SurfaceMolybdenum = 340;
  return planet;
}

// --- Entry filter and progress dots ---------------------------------------

TEST(TextReportTest, EachPassTakesItsOwnersWithOneDotPerPlanet) {
  // The fixture returns only the text of the current call, while its console keeps growing. That
  // is why the report checks look at single planets and the dot checks look at running totals.
  BlockFixture fixture;
  record::PlanetRecord candidate = CandidatePlanet();
  record::PlanetRecord plainOwn = BlockFixture::OwnPlanet();
  record::PlanetRecord foreign = BlockFixture::OwnPlanet();
  foreign.Owner = kOtherRace;
  record::PlanetRecord unowned = BlockFixture::OwnPlanet();
  unowned.Owner = 0;

  // Pass 1: only the player's candidate is listed, but both own planets get a dot.
  EXPECT_NE(fixture.Analyse(candidate, ReportPass::StarbaseCandidatesPass), "");
  // The dot depends on the owner filter, not on whether anything is written: this planet lacks the
  // minerals and gives no text, yet it counts as the second dot. The foreign planet below is
  // filtered out and adds none.
  EXPECT_EQ(fixture.Analyse(plainOwn, ReportPass::StarbaseCandidatesPass), "");
  EXPECT_EQ(fixture.Analyse(foreign, ReportPass::StarbaseCandidatesPass), "");
  EXPECT_EQ(fixture.console.Bytes(), "..");

  // Pass 2: the planets of others, owned or not.
  EXPECT_EQ(fixture.Analyse(candidate, ReportPass::NewPlanetsPass), "");
  // Owner 0 passes this filter just as another race does, so these two calls take the total from
  // two dots to four, and the player's candidate before them adds nothing.
  EXPECT_NE(fixture.Analyse(foreign, ReportPass::NewPlanetsPass), "");
  EXPECT_NE(fixture.Analyse(unowned, ReportPass::NewPlanetsPass), "");
  EXPECT_EQ(fixture.console.Bytes(), "....");

  // Pass 3: the player's planets, candidates included.
  EXPECT_NE(fixture.Analyse(plainOwn, ReportPass::RoutePass), "");
  // An unowned planet is not the player's, so the route pass writes neither text nor dot for it
  // and the total stops at five.
  EXPECT_EQ(fixture.Analyse(unowned, ReportPass::RoutePass), "");
  EXPECT_EQ(fixture.console.Bytes(), ".....");
}

TEST(TextReportTest, FiveHundredPlanetsGiveOneDotAndOneBlockEach) {
  BlockFixture fixture;
  // This context writes straight into the fixture's outputs, bypassing the helper that returns one
  // block at a time, so the report collects the blocks of the whole loop.
  TextReportContext context{fixture.game, fixture.settings, kPlayerRace, fixture.report,
                            fixture.console};
  for (int16_t id = 1; id <= 500; ++id) {
    record::PlanetRecord planet = BlockFixture::OwnPlanet();
    planet.PlanetId = id;
    // Ids divisible by 5 go to the player, 100 of the 500. The pass for new planets skips those,
    // which leaves the 400 dots and 400 blocks expected below.
    planet.Owner = id % 5 == 0 ? kPlayerRace : kOtherRace;
    WritePlanetEntry(planet, ReportPass::NewPlanetsPass, context);
  }
  std::string blocks = fixture.report.Bytes();
  std::size_t dashLines = 0;
  // Moving on by one character instead of 80 makes the count strict: a run of 81 dashes would
  // match twice and raise the total above 400.
  for (std::size_t at = blocks.find(kDashes); at != std::string::npos;
       at = blocks.find(kDashes, at + 1))
    ++dashLines;
  EXPECT_EQ(fixture.console.Bytes(), std::string(400, '.'));
  EXPECT_EQ(dashLines, 400u);
}

// --- Pass 1: the starbase-candidate listing -------------------------------

TEST(TextReportTest, CandidateListingWithMoneyMissingAndNatives) {
  BlockFixture fixture;
  record::PlanetRecord planet = CandidatePlanet();
  // Supplies count as money one for one: 600 MCs and 50 supplies make 650 of the 900 needed, so
  // 250 are missing.
  planet.Megacredits = 600;
  planet.Supplies = 50;
  planet.NativeRace = 1;
  planet.NativeGovernment = 5;
  planet.NativeClans = 100;
  EXPECT_EQ(fixture.Analyse(planet, ReportPass::StarbaseCandidatesPass),
            JoinLines({kPlanetLine, "", kStarbaseLine + ", pero faltan 250 MCs",
                       "Humanoides - Feudal -  100 ", kDashes}));
}

struct ListingCase {
  int32_t megacredits;
  int16_t nativeRace;
  int16_t government;
  std::string starbaseLine;
  std::string nativesSummary;
};

TEST(TextReportTest, CandidateListingFundsAndNativesSummary) {
  // The rows sit on both sides of the 900 MCs limit: 900 adds nothing to the line and 899 reports
  // 1 missing. A debt is not treated as zero, so -100 reports 1000. Race 0 gives the text for no
  // natives even though a government is set, and governments 3, 4 and 5 show 60, 80 and 100.
  const ListingCase cases[] = {
      {900, 1, 5, kStarbaseLine, "Humanoides - Feudal -  100 "},
      {899, 1, 5, kStarbaseLine + ", pero faltan 1 MCs", "Humanoides - Feudal -  100 "},
      {5000, 0, 5, kStarbaseLine, "No hay nativos."},
      {5000, 2, 4, kStarbaseLine, "Bovinoides - Tribal -  80 "},
      {5000, 9, 3, kStarbaseLine, "Siliconoides - Casi-Tribal -  60 "},
      {-100, 1, 5, kStarbaseLine + ", pero faltan 1000 MCs", "Humanoides - Feudal -  100 "},
  };
  for (const ListingCase& c : cases) {
    // A new fixture and planet for each row keep one case's values from reaching the next.
    BlockFixture fixture;
    record::PlanetRecord planet = CandidatePlanet();
    planet.Megacredits = c.megacredits;
    planet.NativeRace = c.nativeRace;
    planet.NativeGovernment = c.government;
    EXPECT_EQ(fixture.Analyse(planet, ReportPass::StarbaseCandidatesPass),
              JoinLines({kPlanetLine, "", c.starbaseLine, c.nativesSummary, kDashes}))
        << c.megacredits << " MCs, natives " << c.nativeRace;
  }
}

TEST(TextReportTest, StarbaseTestNeedsEveryMineralAndNoBase) {
  struct Case {
    int32_t duranium, tritanium, molybdenum;
    int16_t baseFlag;
    bool listed;
  };
  // Each mineral in turn is one unit short of 120, 402 and 340, which shows that a surplus of one
  // cannot make up for another. The base flag must be exactly 0: both 1 and 2 keep a planet off
  // the list however much it holds. The last row takes amounts beyond the 16-bit range.
  const Case cases[] = {
      {120, 402, 340, 0, true},     {119, 402, 340, 0, false},      {120, 401, 340, 0, false},
      {120, 402, 339, 0, false},    {120, 402, 340, 1, false},      {9999, 9999, 9999, 1, false},
      {9999, 9999, 9999, 2, false}, {70000, 70000, 70000, 0, true},
  };
  for (const Case& c : cases) {
    BlockFixture fixture;
    record::PlanetRecord planet = BlockFixture::OwnPlanet();
    planet.SurfaceDuranium = c.duranium;
    planet.SurfaceTritanium = c.tritanium;
    planet.SurfaceMolybdenum = c.molybdenum;
    planet.BaseFlag = c.baseFlag;
    planet.Megacredits = 900;
    bool listed = !fixture.Analyse(planet, ReportPass::StarbaseCandidatesPass).empty();
    EXPECT_EQ(listed, c.listed) << c.duranium << "/" << c.tritanium << "/" << c.molybdenum
                                << " base " << c.baseFlag;
    // The planet is the player's in each case, so it gets its one dot whether or not it is listed.
    EXPECT_EQ(fixture.console.Bytes(), ".");
  }
}

// --- Passes 2 and 3: the full block ---------------------------------------

// A planet of the player that holds nothing at all.
TEST(TextReportTest, FullBlockOfAnEmptyPlanet) {
  BlockFixture fixture;
  // The two blank lines in a row are expected: one ends the structure rows and the other opens the
  // mining rows. On a planet with colonists, their rows stand between the two. The last heading
  // names the planet's own mine count, here 0, beside a fixed 999.
  std::string block = fixture.Analyse(BlockFixture::OwnPlanet(), ReportPass::RoutePass);
  EXPECT_EQ(JoinLines(WithoutProjectionRows(block)),
            JoinLines({
                kPlanetLine,
                "",
                "Nº Lásers, tipo, nº cazas, nº bahías ..........:       0           0   0"_cp850,
                "",
                "Minas, Factorías y Defensas ...................:   0/  0   0/  0   0/  0"_cp850,
                "MCs y Supplies en el planeta ..................:       0       0",
                "Supplies en el siguiente turno, nuevas.........:       0       0",
                "",
                "",
                "Turno para Starbase, actual, nº turnos ........: No hay mineral suficiente."_cp850,
                "",
                "Neutronium sup., plan., % con., s. turno ......:       0       0      0      0",
                "Duranium   sup., plan., % con., s. turno ......:       0       0      0      0",
                "Tritanium  sup., plan., % con., s. turno ......:       0       0      0      0",
                "Molybdenum sup., plan., % con., s. turno ......:       0       0      0      0",
                "",
                "Turno en el que se agotará el mineral con   0 y 999 minas"_cp850,
                "Neutronium, ...................................:       0       0",
                "Duranium, .....................................:       0       0",
                "Tritanium .....................................:       0       0",
                "Molybdenum ....................................:       0       0",
                kDashes,
            }));
}

TEST(TextReportTest, NewPlanetWithBaseShowsItsOwnerAndNoStarbaseTurn) {
  BlockFixture fixture;
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.Owner = kOtherRace;
  // A base replaces the candidate line with its own opening line and removes the starbase turn
  // row, with its blank line. The owner row appears because the planet is not the player's.
  planet.BaseFlag = 1;
  std::string block = fixture.Analyse(planet, ReportPass::NewPlanetsPass);
  EXPECT_EQ(JoinLines(WithoutProjectionRows(block)),
            JoinLines({
                kPlanetLine,
                "",
                "Starbase en el Planeta",
                "",
                "Propietario ...................................: The Bird Men of the Planets   ",
                "",
                "Nº Lásers, tipo, nº cazas, nº bahías ..........:       0           0   0"_cp850,
                "",
                "Minas, Factorías y Defensas ...................:   0/  0   0/  0   0/  0"_cp850,
                "MCs y Supplies en el planeta ..................:       0       0",
                "Supplies en el siguiente turno, nuevas.........:       0       0",
                "",
                "",
                "Neutronium sup., plan., % con., s. turno ......:       0       0      0      0",
                "Duranium   sup., plan., % con., s. turno ......:       0       0      0      0",
                "Tritanium  sup., plan., % con., s. turno ......:       0       0      0      0",
                "Molybdenum sup., plan., % con., s. turno ......:       0       0      0      0",
                "",
                "Turno en el que se agotará el mineral con   0 y 999 minas"_cp850,
                "Neutronium, ...................................:       0       0",
                "Duranium, .....................................:       0       0",
                "Tritanium .....................................:       0       0",
                "Molybdenum ....................................:       0       0",
                kDashes,
            }));
}

TEST(TextReportTest, UnownedPlanetShowsNinguno) {
  BlockFixture fixture;
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.Owner = 0;
  std::string block = fixture.Analyse(planet, ReportPass::NewPlanetsPass);
  // The owner's name is padded to 30 characters: "Ninguno" has 7 and takes 23 blanks, just as the
  // 27 of the Bird Men's name take 3.
  EXPECT_EQ(testing::LineStartingWith(block, "Propietario"),
            "Propietario ...................................: Ninguno" + std::string(23, ' '));
}

TEST(TextReportTest, CandidateBlockOpensWithTheStarbaseLineAndHasNoStarbaseTurn) {
  BlockFixture fixture;
  record::PlanetRecord planet = CandidatePlanet();
  // With no MCs, 899 supplies alone leave 1 of the 900 missing. The minerals are already there, so
  // no turn is forecast. There is no owner row either, because the route pass shows the player's
  // own planets.
  planet.Supplies = 899;
  std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
  EXPECT_EQ(JoinLines(WithoutProjectionRows(block)),
            JoinLines({
                kPlanetLine,
                "",
                kStarbaseLine + ", pero faltan 1 MCs",
                "",
                "Nº Lásers, tipo, nº cazas, nº bahías ..........:       0           0   0"_cp850,
                "",
                "Minas, Factorías y Defensas ...................:   0/  0   0/  0   0/  0"_cp850,
                "MCs y Supplies en el planeta ..................:       0     899",
                "Supplies en el siguiente turno, nuevas.........:     899       0",
                "",
                "",
                "Neutronium sup., plan., % con., s. turno ......:       0       0      0      0",
                "Duranium   sup., plan., % con., s. turno ......:     120       0      0      0",
                "Tritanium  sup., plan., % con., s. turno ......:     402       0      0      0",
                "Molybdenum sup., plan., % con., s. turno ......:     340       0      0      0",
                "",
                "Turno en el que se agotará el mineral con   0 y 999 minas"_cp850,
                "Neutronium, ...................................:       0       0",
                "Duranium, .....................................:       0       0",
                "Tritanium .....................................:       0       0",
                "Molybdenum ....................................:       0       0",
                kDashes,
            }));
}

// A colony of another race, every row of the block written in full.
TEST(TextReportTest, FullBlockOfAColony) {
  BlockFixture fixture;
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.Owner = kOtherRace;
  planet.PlanetId = 40;
  planet.FriendlyCode = {'x', '7', 'Q'};
  planet.ColonistClans = 1000;
  planet.ColonistTax = 10;
  planet.ColonistHappiness = 100;
  // The limits follow from the 1000 clans. Mines: 200 plus the square root of 800, or 228.
  // Factories: 100 plus the root of 900, or 130. Defences: 50 plus the root of 950, which is 80.8
  // and prints as 81.
  planet.Mines = 100;
  planet.Factories = 50;
  planet.Defenses = 20;
  planet.Megacredits = 500;
  // The 50 factories add 50 supplies to these 300, giving the 350 and 50 of the supplies row.
  planet.Supplies = 300;
  planet.SurfaceNeutronium = 50;
  planet.GroundNeutronium = 800;
  planet.DensityNeutronium = 40;
  planet.SurfaceDuranium = 60;
  planet.GroundDuranium = 900;
  planet.DensityDuranium = 30;
  // Tritanium is 100 short of 402 and comes up at 50 a turn, 100 mines at density 50. Duranium is
  // 60 short of 120 at 30 a turn. Both need 2 turns, so the base is possible on turn 27, counted
  // from 25.
  planet.SurfaceTritanium = 302;
  // The 100 mines empty these 1000 units in 20 turns, which gives turn 45. With 999 mines the
  // yield is 499.5, and it must count as 500 for 2 turns and turn 27; cut down to 499, it would
  // need a third turn.
  planet.GroundTritanium = 1000;
  planet.DensityTritanium = 50;
  planet.SurfaceMolybdenum = 400;
  planet.GroundMolybdenum = 200;
  planet.DensityMolybdenum = 10;
  EXPECT_EQ(
      fixture.Analyse(planet, ReportPass::NewPlanetsPass),
      JoinLines({
          "Planeta :  40 Vega                  70°  FC x7Q"_cp850,
          "",
          "Propietario ...................................: The Bird Men of the Planets   ",
          "",
          "Nº Lásers, tipo, nº cazas, nº bahías ..........:       0           4   4"_cp850,
          "",
          "Minas, Factorías y Defensas ...................: 100/228  50/130  20/ 81"_cp850,
          "MCs y Supplies en el planeta ..................:     500     300",
          "Supplies en el siguiente turno, nuevas.........:     350      50",
          "",
          "Col. actuales, Máximos, % Crecimiento, Nuevos .:   1,000  80,902   1.35     13"_cp850,
          "% Impuestos, Felicidad, MCs, Fel. S turno .....:      10     100     10    100",
          "Mínimos crecimiento 1, 5, 10 y   2 clanes .....:      38     334    705    112"_cp850,
          "",
          "Turno para Starbase, actual, nº turnos ........:  27  25      +2"_cp850,
          "",
          "Neutronium sup., plan., % con., s. turno ......:      50     800     40     40",
          "Duranium   sup., plan., % con., s. turno ......:      60     900     30     30",
          "Tritanium  sup., plan., % con., s. turno ......:     302   1,000     50     50",
          "Molybdenum sup., plan., % con., s. turno ......:     400     200     10     10",
          "",
          "Turno en el que se agotará el mineral con 100 y 999 minas"_cp850,
          "Neutronium, ...................................:      45      27",
          "Duranium, .....................................:      55      28",
          "Tritanium .....................................:      45      27",
          "Molybdenum ....................................:      45      27",
          kDashes,
      }));
}

TEST(TextReportTest, SamePlanetTwiceGivesTheSameBlock) {
  BlockFixture fixture;
  // The first planet has colonists, mines, natives and enough minerals for a base, the second has
  // almost nothing. Rows or figures kept from the first would therefore stand out in the second
  // block.
  record::PlanetRecord first = CandidatePlanet();
  first.ColonistClans = 5000;
  first.Mines = 150;
  first.NativeRace = 3;
  first.NativeClans = 2000;
  first.NativeGovernment = 6;
  first.DensityNeutronium = 60;
  first.GroundNeutronium = 800;
  record::PlanetRecord second = BlockFixture::OwnPlanet();
  second.PlanetId = 40;
  second.Defenses = 30;

  std::string firstBlock = fixture.Analyse(first, ReportPass::RoutePass);
  std::string secondBlock = fixture.Analyse(second, ReportPass::RoutePass);
  // The second planet was analysed in between, so equal text here shows that neither run changed
  // what a later one writes.
  EXPECT_EQ(fixture.Analyse(first, ReportPass::RoutePass), firstBlock);

  BlockFixture fresh;  // nothing of the first planet shows in the second
  EXPECT_EQ(fresh.Analyse(second, ReportPass::RoutePass), secondBlock);
  // The analysis works on projections and must leave the clans of the caller's record as they
  // were.
  EXPECT_EQ(first.ColonistClans, 5000);
}

}  // namespace
}  // namespace keldran::writers::text
