#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/planet_analysis.h"
#include "rules/cp850.h"
#include "writers/text/block_fixture.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {
using analysis::ReportPass;
using rules::operator""_cp850;
using testing::BlockFixture;

// A planet whose 100 mines bring up density per cent of each mineral a turn,
// out of 1,000 in the ground.
struct StarbaseCase {
  int32_t duranium, tritanium, molybdenum;  // on the surface
  int16_t densityDuranium, densityTritanium, densityMolybdenum;
  int16_t turnNumber;
  std::string_view ending;
  int16_t mines = 100;
  int32_t groundMolybdenum = 1000;
  int16_t baseFlag = 0;
};

TEST(TextStarbaseTurnTest, TheLineOfTheBlock) {
  const StarbaseCase cases[] = {
      // Tritanium short by 100, 150 and 10 at 50 a turn.
      {120, 302, 340, 50, 50, 50, 25, " 27  25      +2"},
      {120, 252, 340, 50, 50, 50, 25, " 28  25      +3"},
      {120, 392, 340, 50, 50, 50, 25, " 26  25      +1"},
      // Duranium in 3 turns (120 at 40), tritanium in 5 (250 at 50): the slower counts.
      {0, 152, 340, 40, 50, 50, 40, " 45  40      +5"},
      // Tritanium never comes up, even though duranium would in 2 turns.
      {120, 300, 340, 50, 0, 50, 25, "No disponible."},
      {20, 300, 340, 50, 0, 50, 25, "No disponible."},
      // Short molybdenum (339 in all) outweighs a mineral never brought up.
      {120, 300, 300, 50, 0, 50, 25, "No hay mineral suficiente.", 100, 39},
      // No mines: nothing comes up.
      {0, 0, 0, 50, 50, 50, 25, "No disponible.", 0},
      {0, 0, 0, 50, 50, 50, 25, "No hay mineral suficiente.", 0, 339},
      // Everything on the surface, but the base flag is neither 0 nor 1.
      {120, 402, 340, 50, 50, 50, 25, "No disponible.", 100, 1000, 2},
  };
  for (const StarbaseCase& c : cases) {
    BlockFixture fixture;
    fixture.game.TurnNumber = c.turnNumber;
    record::PlanetRecord planet = BlockFixture::OwnPlanet();
    planet.Mines = c.mines;
    planet.BaseFlag = c.baseFlag;
    planet.SurfaceDuranium = c.duranium;
    planet.SurfaceTritanium = c.tritanium;
    planet.SurfaceMolybdenum = c.molybdenum;
    planet.GroundDuranium = 1000;
    planet.GroundTritanium = 1000;
    planet.GroundMolybdenum = c.groundMolybdenum;
    planet.DensityDuranium = c.densityDuranium;
    planet.DensityTritanium = c.densityTritanium;
    planet.DensityMolybdenum = c.densityMolybdenum;
    std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
    EXPECT_EQ(testing::LineStartingWith(block, "Turno para Starbase"),
              std::string("Turno para Starbase, actual, nº turnos ........: "_cp850) +
                  std::string(c.ending))
        << c.duranium << "/" << c.tritanium << "/" << c.molybdenum << " mines " << c.mines;
  }
}

TEST(TextStarbaseTurnTest, LineEndingsWrittenAlone) {
  using analysis::StarbaseTurn;
  const StarbaseTurn turns[] = {{StarbaseTurn::Kind::Turns, 2, 27},
                                {StarbaseTurn::Kind::Unavailable, 0, 0},
                                {StarbaseTurn::Kind::Short, 0, 0}};
  platform::MemoryOutput report;
  for (const StarbaseTurn& turn : turns) {
    analysis::PlanetAnalysis block;
    block.TurnNumber = 25;
    block.Starbase = turn;
    block.Rows.set(static_cast<std::size_t>(analysis::BlockRow::StarbaseTurn));
    platform::MemoryOutput rows;
    WriteMiningRows(block, 999, rows);
    std::vector<std::string> lines = testing::SplitLines(rows.Bytes());
    report.Write(testing::JoinLines({lines.at(0), lines.at(1)}));
  }
  EXPECT_EQ(report.Bytes(),
            testing::JoinLines({
                "",
                "Turno para Starbase, actual, nº turnos ........:  27  25      +2"_cp850,
                "",
                "Turno para Starbase, actual, nº turnos ........: No disponible."_cp850,
                "",
                "Turno para Starbase, actual, nº turnos ........: No hay mineral suficiente."_cp850,
            }));
}

}  // namespace
}  // namespace keldran::writers::text
