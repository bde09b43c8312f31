// Writes a large game for the benchmark: game 1, race 3, with the settings
// and routes files, into FOLDER.
//
//   make_big_game FOLDER [RECORDS [ENTRIES]]
//
// RECORDS planet records (default 500, at most 32767), half of them the
// player's, most with natives, a starbase on every tenth of the player's.
// 99 routes list ENTRIES planet ids in all (default: every listed planet of
// the player in every route), cycling through the player's planets; one
// planet of the player in 25 is in no route, so "No asignada" has blocks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_writer.h"

namespace {
using keldran::record::PlanetRecord;
namespace tools = keldran::tools;

constexpr int16_t kPlayerRace = 3;
constexpr int kRouteCount = 99;

// A fixed pseudo-random sequence, so every run writes the same game.
class Sequence {
 public:
  uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  int32_t Between(int32_t low, int32_t high) {
    return low + static_cast<int32_t>(Next() % static_cast<uint32_t>(high - low + 1));
  }

 private:
  uint32_t state_ = 20240601u;
};

int16_t Small(int32_t value) { return static_cast<int16_t>(value); }

// Another owner than the player: nobody or one of the other ten races.
int16_t OtherOwner(int index) {
  int16_t owner = Small(index % 11);
  return owner >= kPlayerRace ? Small(owner + 1) : owner;
}

void Colonise(PlanetRecord& p, Sequence& random) {
  p.ColonistClans = random.Between(1, 40000);
  p.ColonistTax = Small(random.Between(0, 20));
  p.ColonistHappiness = Small(random.Between(40, 100));
  p.Mines = Small(random.Between(0, 300));
  p.Factories = Small(random.Between(0, 300));
  p.Defenses = Small(random.Between(0, 200));
  p.Supplies = random.Between(0, 5000);
  p.Megacredits = random.Between(0, 20000);
}

void Populate(PlanetRecord& p, Sequence& random) {
  if (random.Between(1, 10) == 1) return;  // one planet in ten without natives
  p.NativeRace = Small(random.Between(1, 9));
  p.NativeGovernment = Small(random.Between(1, 9));
  p.NativeClans = random.Between(100, 80000);
  p.NativeTax = Small(random.Between(0, 20));
  p.NativeHappiness = Small(random.Between(30, 100));
}

PlanetRecord MakePlanet(int index, Sequence& random) {
  PlanetRecord p;
  p.PlanetId = Small(index + 1);
  p.Owner = index % 2 == 0 ? kPlayerRace : OtherOwner(index / 2);
  p.FriendlyCode = {static_cast<char>('a' + index % 26), static_cast<char>('0' + index % 10), 'x'};
  if (p.Owner != 0) Colonise(p, random);
  Populate(p, random);
  for (int32_t* surface :
       {&p.SurfaceNeutronium, &p.SurfaceTritanium, &p.SurfaceDuranium, &p.SurfaceMolybdenum})
    *surface = random.Between(0, 1500);
  for (int32_t* ground :
       {&p.GroundNeutronium, &p.GroundTritanium, &p.GroundDuranium, &p.GroundMolybdenum})
    *ground = random.Between(0, 8000);
  for (int16_t* density :
       {&p.DensityNeutronium, &p.DensityTritanium, &p.DensityDuranium, &p.DensityMolybdenum})
    *density = Small(random.Between(5, 95));
  p.TemperatureCode = Small(random.Between(0, 100));
  return p;
}

// An id as the routes file writes it: at least three digits.
std::string RouteId(int16_t id) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", id);
  return text;
}

std::string RoutesFile(const std::vector<int16_t>& listed, long entries) {
  std::string file;
  long perRoute = (entries + kRouteCount - 1) / kRouteCount;
  long entry = 0;
  for (int route = 1; route <= kRouteCount; ++route) {
    file += "Ruta " + std::to_string(route) + ",";
    for (long i = 0; i < perRoute && entry < entries; ++i, ++entry)
      file += " " + RouteId(listed[entry % listed.size()]);
    file += "\r\n";
  }
  return file;
}

std::vector<std::string> PlanetNames() {
  std::vector<std::string> names;
  const char* syllables[] = {"ka", "ro", "mi", "dun", "tes", "vo", "ly", "sen", "ar", "quo"};
  for (int i = 1; i <= 500; ++i)
    names.push_back(std::string(syllables[i % 10]) + syllables[i / 10 % 10] +
                    syllables[i / 100 % 10] + " " + std::to_string(i));
  return names;
}

const char* kSettings =
    "' Partida de prueba del banco de pruebas\r\n"
    "NUECOL=2\r\nRATIOIMP=100\r\nRATIOMIN=100\r\nMAXMIN=999\r\nCAR=100\r\n";

int Usage() {
  std::fprintf(stderr, "usage: make_big_game FOLDER [RECORDS [ENTRIES]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) return Usage();
  long records = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 500;
  if (records < 2 || records > 32767) return Usage();

  Sequence random;
  std::vector<PlanetRecord> planets;
  std::vector<int16_t> listed, bases;
  for (int i = 0; i < records; ++i) {
    planets.push_back(MakePlanet(i, random));
    if (planets.back().Owner != kPlayerRace) continue;
    int mine = i / 2;
    if (mine % 25 != 24) listed.push_back(planets.back().PlanetId);
    if (mine % 10 == 0) bases.push_back(planets.back().PlanetId);
  }
  if (listed.empty()) listed.push_back(planets.front().PlanetId);
  long entries = argc > 3 ? std::strtol(argv[3], nullptr, 10) : long(listed.size()) * kRouteCount;
  if (entries < 0) return Usage();

  std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  auto write = [&folder](const char* name, const std::string& bytes) {
    tools::WriteFile((folder / name).string(), bytes);
  };
  write("KELDRAN1.INI", kSettings);
  write("KELDRAN1.RUT", RoutesFile(listed, entries));
  write("PLANET.NM", tools::PlanetNamesFile(PlanetNames()));
  write("RACE.NM", tools::NumberedRaceNamesFile());
  write("GEN3.DAT", tools::GameStatusFile(42));
  write("PDATA3.DAT", tools::PlanetFile(planets));
  write("BDATA3.DAT", tools::StarbaseFile(bases));
  std::printf(
      "%ld planet records (%zu of the player's, %zu in routes), %zu starbases, "
      "%ld route entries in %d routes\n",
      records, (planets.size() + 1) / 2, listed.size(), bases.size(), entries, kRouteCount);
  return 0;
}
