/*
 * Fills planet records by drawing one field after another from a single generator, on top of what
 * MakePlanet gives for the id and race. All draws share one sequence, so adding, dropping or
 * moving one shifts the figures that follow it, and tests that rely on a seed then see other
 * planets.
 */
#include "support/random_planets.h"

#include <random>

#include "support/game_folder.h"

namespace keldran::testing {

std::vector<record::PlanetRecord> RandomPlanets(unsigned seed, int count) {
  std::mt19937 random(seed);
  // The numbers a distribution draws are left to the standard library, so a seed repeats its
  // planets only with the same library.
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<record::PlanetRecord> planets;
  for (int16_t id = 1; id <= count; ++id) {
    record::PlanetRecord p = MakePlanet(id, static_cast<int16_t>(pick(0, 3) == 0 ? 5 : 3));
    p.TemperatureCode = static_cast<int16_t>(pick(0, 100));
    // One planet in four has no colonists; the others take a second draw, so planets differ in how
    // many draws they use.
    p.ColonistClans = pick(0, 3) == 0 ? 0 : pick(1, 60'000);
    p.ColonistTax = static_cast<int16_t>(pick(0, 40));
    p.ColonistHappiness = static_cast<int16_t>(pick(40, 100));
    p.Mines = static_cast<int16_t>(pick(0, 400));
    p.Factories = static_cast<int16_t>(pick(0, 300));
    p.Defenses = static_cast<int16_t>(pick(0, 200));
    p.Megacredits = pick(0, 5000);
    p.Supplies = pick(0, 2000);
    // Half the planets have no natives, and their clans are then 0 to agree with it. Government,
    // tax and happiness are drawn even so.
    p.NativeRace = static_cast<int16_t>(pick(0, 1) == 0 ? 0 : pick(1, 9));
    p.NativeClans = p.NativeRace == 0 ? 0 : pick(1, 80'000);
    p.NativeGovernment = static_cast<int16_t>(pick(1, 9));
    p.NativeTax = static_cast<int16_t>(pick(0, 30));
    p.NativeHappiness = static_cast<int16_t>(pick(40, 100));
    for (int32_t* stock :
         {&p.SurfaceNeutronium, &p.SurfaceDuranium, &p.SurfaceTritanium, &p.SurfaceMolybdenum,
          &p.GroundNeutronium, &p.GroundDuranium, &p.GroundTritanium, &p.GroundMolybdenum})
      *stock = pick(0, 3000);
    for (int16_t* density :
         {&p.DensityNeutronium, &p.DensityDuranium, &p.DensityTritanium, &p.DensityMolybdenum})
      *density = static_cast<int16_t>(pick(0, 100));
    planets.push_back(p);
  }
  return planets;
}

}  // namespace keldran::testing
