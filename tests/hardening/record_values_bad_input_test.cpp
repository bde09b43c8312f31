// Planet records and settings holding values that no real game holds: ids,
// owners, native races and governments outside their tables, and every
// field at the ends of its range. The report still completes, every figure
// formed without undefined behaviour (the sanitizer build is the judge).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hardening/bad_input_run.h"
#include "record/planet_record.h"
#include "rules/cp850.h"
#include "support/game_folder.h"

namespace keldran::testing {
namespace {
using record::PlanetRecord;
using rules::operator""_cp850;

constexpr int16_t kOtherRace = 4;

// A planet of the player with Feudal Humanoid natives.
PlanetRecord WithNatives(int16_t planetId, int16_t owner = 3) {
  PlanetRecord planet = MakePlanet(planetId, owner);
  planet.NativeRace = 1;
  planet.NativeGovernment = 5;
  planet.NativeClans = 5000;
  planet.NativeTax = 5;
  planet.NativeHappiness = 80;
  return planet;
}

struct OutOfTable {
  const char* about;
  std::function<void(PlanetRecord&)> spoil;
  std::string line;  // a whole line of the report
};

TEST(RecordValuesBadInputTest, ValuesOutsideTheTablesGiveBlankNames) {
  const std::string blankName(20, ' ');
  const std::string planetLineEnd("  50°  FC abc"_cp850);
  const std::string ownerLabel = "Propietario ...................................: ";
  const std::string raceLabel("Nat., Raza, tipo de gobierno, % recaudación ...: "_cp850);
  const std::string traitLabel("Característica de los nativos .................: "_cp850);
  auto foreign = [](int16_t id) {
    return [id](PlanetRecord& p) {
      p.Owner = kOtherRace;
      p.PlanetId = id;
    };
  };
  auto owner = [](int16_t race) { return [race](PlanetRecord& p) { p.Owner = race; }; };
  auto nativeRace = [](int16_t race) { return [race](PlanetRecord& p) { p.NativeRace = race; }; };
  auto government = [](int16_t g) { return [g](PlanetRecord& p) { p.NativeGovernment = g; }; };
  const OutOfTable cases[] = {
      {"own planet 0", [](PlanetRecord& p) { p.PlanetId = 0; },
       "Planeta :   0 " + blankName + planetLineEnd},
      {"own planet 501", [](PlanetRecord& p) { p.PlanetId = 501; },
       "Planeta : 501 " + blankName + planetLineEnd},
      {"foreign planet -1", foreign(-1), "Planeta :  -1 " + blankName + planetLineEnd},
      {"foreign planet -32768", foreign(-32768), "Planeta : %-32768 " + blankName + planetLineEnd},
      {"foreign planet 32767", foreign(32767), "Planeta : %32767 " + blankName + planetLineEnd},
      {"owner -1", owner(-1), ownerLabel + std::string(30, ' ')},
      {"owner 12", owner(12), ownerLabel + std::string(30, ' ')},
      {"owner -32768", owner(-32768), ownerLabel + std::string(30, ' ')},
      {"owner 32767", owner(32767), ownerLabel + std::string(30, ' ')},
      {"native race 0", nativeRace(0), raceLabel + " - Feudal - 100"},
      {"native race 10", nativeRace(10), traitLabel + std::string(30, ' ')},
      {"native race -32768", nativeRace(-32768), raceLabel + " - Feudal - 100"},
      {"native race 32767", nativeRace(32767), raceLabel + " - Feudal - 100"},
      {"government 0", government(0), raceLabel + "Humanoides -  -   0"},
      {"government 10", government(10), raceLabel + "Humanoides -  -   0"},
      {"government -1", government(-1), raceLabel + "Humanoides -  -   0"},
      {"government 32767", government(32767), raceLabel + "Humanoides -  -   0"},
  };
  for (const OutOfTable& c : cases) {
    SCOPED_TRACE(c.about);
    GameFolder game;
    PlanetRecord planet = WithNatives(12);
    c.spoil(planet);
    game.WritePlanets({MakePlanet(45), planet});
    RunResult run = RunOnBadInput(game, "/P1 /R3");
    EXPECT_TRUE(CompleteReport(run, 2));
    EXPECT_NE(run.report.find("\r\n" + c.line + "\r\n"), std::string::npos) << run.report;
  }
}

TEST(RecordValuesBadInputTest, StarbaseCandidateWithNativesOutsideTheTables) {
  GameFolder game;
  PlanetRecord planet = MakePlanet(12);
  planet.SurfaceDuranium = planet.SurfaceTritanium = planet.SurfaceMolybdenum = 500;
  planet.Megacredits = 900;
  planet.NativeRace = 10;
  planet.NativeGovernment = -1;
  game.WritePlanets({planet});
  RunResult run = RunOnBadInput(game, "/P1 /R3");
  EXPECT_TRUE(CompleteReport(run, 1));
  EXPECT_NE(run.report.find("STARBASE !!!\r\n -  -  0 \r\n" + kDashLine + "Planetas nuevos"),
            std::string::npos)
      << run.report;
}

// --- Every field at the ends of its range ----------------------------------

constexpr int16_t PlanetRecord::*kShortFields[] = {
    &PlanetRecord::Mines,
    &PlanetRecord::Factories,
    &PlanetRecord::Defenses,
    &PlanetRecord::DensityNeutronium,
    &PlanetRecord::DensityTritanium,
    &PlanetRecord::DensityDuranium,
    &PlanetRecord::DensityMolybdenum,
    &PlanetRecord::ColonistTax,
    &PlanetRecord::NativeTax,
    &PlanetRecord::ColonistHappiness,
    &PlanetRecord::NativeHappiness,
    &PlanetRecord::NativeGovernment,
    &PlanetRecord::NativeRace,
    &PlanetRecord::TemperatureCode,
    &PlanetRecord::BaseFlag,
};

constexpr int32_t PlanetRecord::*kLongFields[] = {
    &PlanetRecord::SurfaceNeutronium, &PlanetRecord::SurfaceTritanium,
    &PlanetRecord::SurfaceDuranium,   &PlanetRecord::SurfaceMolybdenum,
    &PlanetRecord::ColonistClans,     &PlanetRecord::Supplies,
    &PlanetRecord::Megacredits,       &PlanetRecord::GroundNeutronium,
    &PlanetRecord::GroundTritanium,   &PlanetRecord::GroundDuranium,
    &PlanetRecord::GroundMolybdenum,  &PlanetRecord::NativeClans,
};

// The ends of a range, -1 and a few values the rules single out.
template <typename Int>
std::vector<Int> Extremes() {
  return {std::numeric_limits<Int>::min(), -5, -1, 0, std::numeric_limits<Int>::max()};
}

// Planets of the player, each with one field at one extreme, then three
// with every field at once at the least, -1 and the greatest value; the
// owner and the planet id at their extremes make planets of other races.
// Their natives go through the nine races in turn.
std::vector<PlanetRecord> ExtremePlanets(int16_t race) {
  std::vector<PlanetRecord> planets;
  auto add = [&planets, race](const std::function<void(PlanetRecord&)>& spoil) {
    int16_t id = static_cast<int16_t>(planets.size() + 1);
    PlanetRecord planet = WithNatives(id, race);
    planet.NativeRace = static_cast<int16_t>(id % 9 + 1);
    spoil(planet);
    planets.push_back(planet);
  };
  for (int16_t PlanetRecord::*field : kShortFields)
    for (int16_t value : Extremes<int16_t>()) add([=](PlanetRecord& p) { p.*field = value; });
  for (int32_t PlanetRecord::*field : kLongFields)
    for (int32_t value : Extremes<int32_t>()) add([=](PlanetRecord& p) { p.*field = value; });
  for (int16_t value : {int16_t{-32768}, int16_t{-1}, int16_t{32767}}) {
    add([=](PlanetRecord& p) { p.Owner = value; });
    add([=](PlanetRecord& p) {
      p.Owner = kOtherRace;
      p.PlanetId = value;
    });
  }
  for (int32_t value :
       {std::numeric_limits<int32_t>::min(), -1, std::numeric_limits<int32_t>::max()})
    add([=](PlanetRecord& p) {
      for (int16_t PlanetRecord::*field : kShortFields) p.*field = static_cast<int16_t>(value);
      for (int32_t PlanetRecord::*field : kLongFields) p.*field = value;
    });
  return planets;
}

// Settings at the ends of what the settings file accepts.
const char* const kExtremeSettings[] = {
    "",
    "CAR=0\r\nNUECOL=0\r\nRATIOIMP=0\r\nRATIOMIN=0\r\nMAXMIN=0\r\nCDR=0\r\n",
    "CAR=32767\r\nNUECOL=327\r\nRATIOIMP=32767\r\nRATIOMIN=32767\r\nMAXMIN=32767\r\n"
    "CDR=32767\r\n",
    "CLP=0\r\nCLD=0\r\nCAR=1\r\n",
};

// The races whose rules differ: mining and taxes (1, 2), assimilation (6),
// heat (7) and the hot and cold maxima (10).
constexpr int16_t kRaces[] = {1, 2, 3, 6, 7, 10};

TEST(RecordValuesBadInputTest, ExtremeFieldValuesGiveACompleteReport) {
  for (int16_t race : kRaces) {
    for (const char* settings : kExtremeSettings) {
      SCOPED_TRACE("race " + std::to_string(race) + ", settings: " + settings);
      GameFolder game({.race = race, .gameDir = ""});
      std::vector<PlanetRecord> planets = ExtremePlanets(race);
      game.WritePlanets(planets);
      game.WriteSettings(settings);
      RunResult run = RunOnBadInput(game, "/P1 /R" + std::to_string(race));
      EXPECT_TRUE(CompleteReport(run, static_cast<int>(planets.size())));
    }
  }
}

// Records of pseudo-random bytes (a fixed seed), half of them the player's.
TEST(RecordValuesBadInputTest, RandomRecordsGiveACompleteReport) {
  std::mt19937 bytes(20240601);
  std::vector<PlanetRecord> planets;
  for (int16_t id = 1; id <= 200; ++id) {
    std::array<std::byte, record::kPlanetRecordSize> raw;
    for (std::byte& b : raw) b = static_cast<std::byte>(bytes() & 0xFF);
    PlanetRecord planet = record::DecodePlanetRecord(raw);
    planet.PlanetId = id;
    if (id % 2 == 0) planet.Owner = 3;
    if (id % 2 == 1 && planet.Owner == 3) planet.Owner = kOtherRace;
    planets.push_back(planet);
  }
  for (const char* settings : kExtremeSettings) {
    SCOPED_TRACE(settings);
    GameFolder game;
    game.WritePlanets(planets);
    game.WriteSettings(settings);
    EXPECT_TRUE(CompleteReport(RunOnBadInput(game, "/P1 /R3"), 200));
  }
}

}  // namespace
}  // namespace keldran::testing
