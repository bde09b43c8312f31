#include "report/starbase_turn.h"

#include <gtest/gtest.h>

#include <string>

#include "report/block_fixture.h"
#include "rules/cp850.h"

namespace keldran::report {
namespace {
using rules::operator""_cp850;
using testing::BlockFixture;

using Kind = MineralTurns::Kind;

TEST(StarbaseTurnTest, TurnsPerMineralAreTheCeilingOfShortfallOverExtraction) {
  struct Case {
    int32_t cost, surface, ground, extraction;
    Kind kind;
    int16_t count;
  };
  const Case cases[] = {
      {402, 302, 1000, 50, Kind::Turns, 2},  // shortfall 100
      {402, 252, 1000, 50, Kind::Turns, 3},  // shortfall 150: three turns, not four
      {402, 392, 1000, 50, Kind::Turns, 1},  // shortfall 10
      {402, 352, 1000, 50, Kind::Turns, 1},  // shortfall 50: one turn, not two
      {402, 0, 1000, 134, Kind::Turns, 3},   // 402 in three turns of 134
      {120, 0, 120, 1, Kind::Turns, 120},
      {120, 200, 0, 0, Kind::Turns, 0},  // on the surface already
      {120, 120, 0, 0, Kind::Turns, 0},
      {120, 100, 19, 50, Kind::Short, 0},  // 119 on the whole planet
      {120, 100, 20, 0, Kind::NeverBroughtUp, 0},
      {120, 100, 20, -1, Kind::NeverBroughtUp, 0},
      {120, 100, 32700, 50, Kind::Turns, 1},  // stocks add in 32 bits
  };
  for (const Case& c : cases) {
    MineralTurns turns = TurnsForMineral(c.cost, c.surface, c.ground, c.extraction);
    EXPECT_EQ(static_cast<int>(turns.State), static_cast<int>(c.kind))
        << c.surface << "+" << c.ground << " at " << c.extraction;
    EXPECT_EQ(turns.Count, c.count) << c.surface << "+" << c.ground << " at " << c.extraction;
  }
}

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

TEST(StarbaseTurnTest, TheLineOfTheBlock) {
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
    gamedata::PlanetRecord planet = BlockFixture::OwnPlanet();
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

TEST(StarbaseTurnTest, LineEndingsWrittenAlone) {
  platform::MemoryOutput report;
  WriteStarbaseTurnLines({StarbaseTurn::Kind::Turns, 2}, 25, report);
  WriteStarbaseTurnLines({StarbaseTurn::Kind::Unavailable, 0}, 25, report);
  WriteStarbaseTurnLines({StarbaseTurn::Kind::Short, 0}, 25, report);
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
}  // namespace keldran::report
