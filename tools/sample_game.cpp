/*
 * Makes up a small game for race 3 at turn 45 and writes it to disk, along with a second state one
 * turn later. Two hand-written planet tables feed SortedPlanets, which is both what
 * WriteSampleGame stores and the starting point of NextTurnPlanets; that one runs the player's
 * planets through the program's own analysis and then edits four planets. The data depends on
 * neither chance nor the clock. WriteSampleGame comes first, as WriteSampleGameTurn only replaces
 * three files in the folder it made.
 */
#include "tools/sample_game.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"
#include "analysis/planet_analysis.h"
#include "gamedata/game_file_images.h"
#include "record/planet_record.h"
#include "rules/cp850.h"
#include "rules/settings.h"

namespace keldran::tools {
namespace {
namespace fs = std::filesystem;
using keldran::record::PlanetRecord;
using keldran::rules::operator""_cp850;

// The 3 in GEN3.DAT, PDATA3.DAT and BDATA3.DAT is this race written out by hand, so a change here
// has to be made there too.
constexpr int16_t kPlayerRace = 3;
constexpr int16_t kTurn = 45;

// --- Names -----------------------------------------------------------------

// 500 planet names from syllables: the same index always gives the same name.
std::vector<std::string> PlanetNames() {
  const char* first[] = {"Ar",  "Bel", "Cor", "Dra", "El",  "Fen", "Gal", "Hes", "Ir",
                         "Jor", "Kal", "Lum", "Mir", "Nor", "Or",  "Pel", "Quin"};
  const char* middle[] = {"a", "e", "i", "o", "u", "ar", "en", "is", "on", "ul", "ea", "io", "au"};
  const char* last[] = {"dia", "nor", "x"};
  std::vector<std::string> names;
  // The three indices work like digits, so no combination repeats within 17 * 13 * 3 = 663 ids,
  // more than the 500 used. Id 214 takes first[10], middle[12] and last[0]: Kalaudia. The name of
  // a planet lands at index id - 1.
  for (int id = 1; id <= 500; ++id)
    names.push_back(std::string(first[id % 17]) + middle[id / 17 % 13] + last[id / 221 % 3]);
  return names;
}

// One entry a race, race 1 first. Only the names with accents are converted to code page 850,
// since plain ASCII has the same bytes there.
std::vector<keldran::gamedata::RaceName> RaceNames() {
  return {
      {"La Liga de Vega", "Vegalinos", "vegalino"},
      {"Hermandad del Basalto", "Basaltinos", "basaltino"},
      {std::string("El Imperio Cárdeno"_cp850), std::string("Cárdenos"_cp850), "cardeno"},
      {"Los Navegantes de Orr", "Navegantes", "navegante"},
      {"Colectivo Tessel", "Tesselitas", "tesselita"},
      {"Casas Mercantes Uldar", "Uldaris", "uldari"},
      {"Enjambre de Quor", "Quorianos", "quoriano"},
      {"Consejo de las Mareas", "Mareanos", "mareano"},
      {"Nobleza de Sirrah", "Sirrahnos", "sirrahno"},
      {"Los Forjadores Grises", "Forjadores", "forjador"},
      {"La Diaspora Lenta", "Diasporas", "diaspora"},
  };
}

// --- Planets ---------------------------------------------------------------

// A planet whose minerals, densities and friendly code follow from its id.
PlanetRecord BasePlanet(int16_t id, int16_t owner) {
  PlanetRecord p;
  p.Owner = owner;
  p.PlanetId = id;
  // The remainders keep the characters within a to z, k to z and 0 to 9. Id 214 gives 6, 8 and 4,
  // so its code is gs4.
  p.FriendlyCode = {static_cast<char>('a' + id % 26), static_cast<char>('k' + id / 26 % 16),
                    static_cast<char>('0' + id % 10)};
  // The remainder sets the range: ground neutronium runs from 300 to 3199. Id 214 gives 7918 %
  // 2900 = 2118, so 2418. The products are computed as int and do not overflow int16_t.
  p.GroundNeutronium = 300 + id * 37 % 2900;
  p.GroundTritanium = 200 + id * 53 % 2400;
  p.GroundDuranium = 150 + id * 71 % 1900;
  p.GroundMolybdenum = 100 + id * 89 % 1600;
  p.DensityNeutronium = static_cast<int16_t>(15 + id * 13 % 80);
  p.DensityTritanium = static_cast<int16_t>(10 + id * 17 % 85);
  p.DensityDuranium = static_cast<int16_t>(5 + id * 19 % 70);
  p.DensityMolybdenum = static_cast<int16_t>(5 + id * 23 % 60);
  p.SurfaceNeutronium = id % 40;
  p.SurfaceTritanium = id * 3 % 50;
  p.SurfaceDuranium = id * 7 % 30;
  p.SurfaceMolybdenum = id * 11 % 20;
  p.TemperatureCode = static_cast<int16_t>(100 - (20 + id * 7 % 60));  // 20 to 79 degrees
  return p;
}

// Filled by position in the planet tables, so swapping two fields would change the planets without
// a compile error. {40, 0, 100, 12, 15, 5, 30, 20} is 40 clans, no tax, happiness 100, 12 mines,
// 15 factories, 5 defenses, 30 megacredits and 20 supplies.
struct Colony {
  int32_t clans;
  int16_t tax;
  int16_t happiness;
  int16_t mines;
  int16_t factories;
  int16_t defenses;
  int32_t megacredits;
  int32_t supplies;
};

// Works on a copy and returns it, as do Inhabited, AtTemperature and WithSurface, so the calls
// nest and the outermost wins where two set the same field.
PlanetRecord Colonised(PlanetRecord p, const Colony& c) {
  p.ColonistClans = c.clans;
  p.ColonistTax = c.tax;
  p.ColonistHappiness = c.happiness;
  p.Mines = c.mines;
  p.Factories = c.factories;
  p.Defenses = c.defenses;
  p.Megacredits = c.megacredits;
  p.Supplies = c.supplies;
  return p;
}

// Also filled by position: {5, 6, 4000, 0, 70} is native race 5, government 6, 4000 clans, no tax,
// happiness 70.
struct Natives {
  int16_t race;
  int16_t government;
  int32_t clans;
  int16_t tax;
  int16_t happiness;
};

PlanetRecord Inhabited(PlanetRecord p, const Natives& n) {
  p.NativeRace = n.race;
  p.NativeGovernment = n.government;
  p.NativeClans = n.clans;
  p.NativeTax = n.tax;
  p.NativeHappiness = n.happiness;
  return p;
}

// The record holds 100 minus the temperature: 14 degrees is stored as 86, and a hotter planet has
// a lower code. This replaces the value BasePlanet derived from the id.
PlanetRecord AtTemperature(PlanetRecord p, int16_t temperature) {
  p.TemperatureCode = static_cast<int16_t>(100 - temperature);
  return p;
}

PlanetRecord WithSurface(PlanetRecord p, int32_t tritanium, int32_t duranium, int32_t molybdenum) {
  p.SurfaceTritanium = tritanium;
  p.SurfaceDuranium = duranium;
  p.SurfaceMolybdenum = molybdenum;
  return p;
}

PlanetRecord Own(int16_t id, const Colony& colony) {
  return Colonised(BasePlanet(id, kPlayerRace), colony);
}

// The player's planets.
void AddOwnPlanets(std::vector<PlanetRecord>& planets) {
  // The home world, with the player's starbase (from the starbase file).
  planets.push_back(WithSurface(
      AtTemperature(Own(214, {25000, 10, 95, 300, 250, 120, 4200, 2300}), 50), 1200, 900, 700));
  // Starbase candidates: the minerals are there; the money is, or falls 250 short.
  planets.push_back(WithSurface(Own(101, {3200, 8, 92, 150, 110, 40, 800, 300}), 450, 150, 380));
  planets.push_back(WithSurface(Own(120, {1800, 8, 90, 90, 80, 20, 450, 200}), 410, 125, 345));
  // The climate limits: below 15 degrees cold, above 84 hot.
  planets.push_back(AtTemperature(Own(45, {600, 5, 88, 30, 40, 10, 120, 60}), 14));
  // The same colony as 45 but one degree warmer, so the pair stands on either side of the cold
  // limit; 88 and 89 do the same at the hot one.
  planets.push_back(AtTemperature(Own(46, {600, 5, 88, 30, 40, 10, 120, 60}), 15));
  planets.push_back(AtTemperature(Own(88, {450, 5, 86, 25, 30, 10, 90, 45}), 84));
  planets.push_back(AtTemperature(Own(89, {450, 5, 86, 25, 30, 10, 90, 45}), 85));
  planets.push_back(AtTemperature(Own(150, {40, 0, 100, 12, 15, 5, 30, 20}), 0));
  planets.push_back(AtTemperature(Own(151, {40, 0, 100, 12, 15, 5, 30, 20}), 100));
  // Natives under the player.
  planets.push_back(Inhabited(Own(12, {900, 6, 90, 60, 50, 15, 350, 140}), {1, 5, 3000, 8, 85}));
  planets.push_back(Inhabited(Own(152, {150, 4, 94, 20, 30, 5, 60, 90}), {2, 4, 5000, 5, 90}));
  planets.push_back(
      Inhabited(Own(160, {1200, 7, 90, 120, 60, 20, 400, 150}), {3, 9, 2500, 10, 80}));
  planets.push_back(Inhabited(Own(175, {700, 5, 92, 40, 45, 10, 200, 80}), {4, 1, 1800, 4, 95}));
  // Amorphous natives at the happiness limits of their appetite; on 204 the
  // colonists are too unhappy to grow.
  planets.push_back(Inhabited(Own(201, {500, 5, 90, 20, 30, 5, 100, 50}), {5, 6, 4000, 0, 70}));
  planets.push_back(Inhabited(Own(202, {500, 5, 90, 20, 30, 5, 100, 50}), {5, 6, 4000, 0, 69}));
  planets.push_back(Inhabited(Own(203, {300, 5, 90, 15, 20, 5, 80, 40}), {5, 6, 3500, 0, 50}));
  planets.push_back(Inhabited(Own(204, {300, 5, 60, 15, 20, 5, 80, 40}), {5, 6, 3500, 0, 49}));
  planets.push_back(Inhabited(Own(230, {1100, 6, 91, 70, 60, 15, 380, 120}), {6, 2, 2200, 6, 88}));
  // Colonies without natives: a fresh one, a large one taxed hard, an outpost.
  planets.push_back(Own(7, {1, 0, 100, 0, 0, 0, 0, 5}));
  // NextTurnPlanets lowers this tax from 20 to 12.
  planets.push_back(Own(250, {6000, 20, 60, 220, 180, 60, 1500, 700}));
  planets.push_back(Own(260, {10, 0, 100, 2, 3, 0, 10, 10}));
  planets.push_back(Own(300, {2600, 0, 70, 200, 110, 30, 600, 450}));
  planets.push_back(Own(301, {220, 3, 96, 150, 20, 5, 50, 30}));
}

// Planets of other races and planets of nobody.
void AddOtherPlanets(std::vector<PlanetRecord>& planets) {
  auto foreign = [](int16_t id, int16_t owner, int32_t clans) {
    return Colonised(BasePlanet(id, owner), {clans, 7, 85, 40, 50, 20, 300, 150});
  };
  planets.push_back(Inhabited(foreign(33, 1, 800), {7, 8, 2600, 6, 90}));
  planets.push_back(foreign(60, 2, 1500));
  planets.push_back(Inhabited(foreign(99, 5, 300), {8, 3, 1400, 4, 92}));
  planets.push_back(foreign(180, 7, 2100));
  planets.push_back(Inhabited(foreign(222, 9, 650), {9, 7, 3100, 5, 87}));
  planets.push_back(foreign(310, 11, 400));
  // NextTurnPlanets hands this planet of race 4 to the player, so it has to start with another
  // owner.
  planets.push_back(foreign(320, 4, 90));
  planets.push_back(WithSurface(foreign(400, 6, 5000), 900, 700, 600));
  planets.push_back(Inhabited(BasePlanet(16, 0), {6, 9, 3800, 0, 100}));
  planets.push_back(BasePlanet(71, 0));
  planets.push_back(Inhabited(BasePlanet(72, 0), {2, 5, 6200, 0, 100}));
  planets.push_back(AtTemperature(BasePlanet(130, 0), 5));
  planets.push_back(AtTemperature(BasePlanet(140, 0), 95));
  planets.push_back(Inhabited(BasePlanet(333, 0), {4, 6, 2900, 0, 100}));
  planets.push_back(BasePlanet(444, 0));
  planets.push_back(Inhabited(BasePlanet(499, 0), {3, 1, 1200, 0, 100}));
}

std::vector<PlanetRecord> SortedPlanets() {
  // Each id occurs once across the two tables. std::sort does not keep equal elements in order, so
  // a repeated id would leave their order open.
  std::vector<PlanetRecord> planets;
  AddOwnPlanets(planets);
  AddOtherPlanets(planets);
  // The game keeps its planet file in the order of the planet numbers.
  std::sort(planets.begin(), planets.end(),
            [](const PlanetRecord& a, const PlanetRecord& b) { return a.PlanetId < b.PlanetId; });
  return planets;
}

// --- The next turn -----------------------------------------------------------

// The player's planets one turn later: as the forecast has them, but for
// what the player did meanwhile. Everyone else's are as they were.
std::vector<PlanetRecord> NextTurnPlanets() {
  // The forecast runs before the edits, so the ten new mines have no part in it. Planet 7 is still
  // the player's then and is played forward; planet 320 is still race 4's and keeps its turn 45
  // figures.
  std::vector<PlanetRecord> planets = PlayedForward(SortedPlanets(), kTurn);
  for (PlanetRecord& p : planets) {
    switch (p.PlanetId) {
      case 214:  // ten mines built: 4 megacredits and a supply each
        p.Mines = static_cast<int16_t>(p.Mines + 10);
        p.Megacredits -= 40;
        p.Supplies -= 10;
        break;
      case 250:  // the colonists' tax lowered
        p.ColonistTax = 12;
        break;
      case 7:  // the outpost taken by the Navegantes
        p.Owner = 4;
        break;
      case 320:  // and one of theirs taken in turn
        p.Owner = kPlayerRace;
        break;
    }
  }
  return planets;
}

// --- Text files ------------------------------------------------------------

std::string DosLines(std::initializer_list<std::string_view> lines) {
  // The last line ends in CR LF too, and an empty string gives a blank line.
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

std::string SettingsFile() {
  return DosLines({
      "' KELDRAN1.INI: ajustes de la partida de ejemplo (partida 1)."_cp850,
      "' Una línea que empieza por ', * o # es un comentario."_cp850,
      "",
      "# Clanes del último de los mínimos de crecimiento (1, 5, 10 y NUECOL)."_cp850,
      "NUECOL=2",
      "# Porcentaje de los impuestos de nativos y de la extracción de minerales."_cp850,
      "RATIOIMP=100",
      "RATIOMIN=100",
      "* Minas del segundo cálculo de agotamiento de los minerales."_cp850,
      "MAXMIN=999",
      "MAXFAC=999",
      "MAXDEF=999",
      "* Reglas de crecimiento de la población (0 o 1) y de asimilación."_cp850,
      "CLP=1",
      "CLD=1",
      "CDR=10",
      "CAR=100",
      "HIS=5",
      "TURNOSANALISIS=0",
  });
}

// Ids written with three digits; a name between quotes may hold a comma; a
// route may take two lines; 201 is listed twice; 7 and 260 are in no route.
std::string Routes() {
  // Planet 033 belongs to race 1, so the last route also names a planet that is not the player's.
  return DosLines({
      "\"Núcleo, mundos principales\", 214 012 250 300"_cp850,
      "Minería, 160 301 150 151"_cp850,
      "Templados",
      "101 120 045 046 088 089",
      "",
      "Amorfos, 201 202 203 204 201",
      "Frontera, 152 175 230 033",
  });
}

// --- Writing ---------------------------------------------------------------

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test sends out the buffered bytes, so a write that fails only then is still
  // caught. A file that did not open fails the same test, as its stream stays in the failed state.
  file.close();
  if (!file) std::fprintf(stderr, "make_sample_game: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(file);
}

}  // namespace

std::vector<record::PlanetRecord> SamplePlanets() { return SortedPlanets(); }
std::string SampleRoutesFile() { return Routes(); }
std::vector<int16_t> SampleStarbases() { return {214}; }
std::vector<record::PlanetRecord> SampleNextTurnPlanets() { return NextTurnPlanets(); }

// Moves the player's planets on by one turn; to go further, pass the result back in with turn + 1.
// The other planets come back unchanged, and the order is kept.
std::vector<record::PlanetRecord> PlayedForward(std::vector<record::PlanetRecord> planets,
                                                int16_t turn) {
  // These are the defaults, not the values in SettingsFile, so editing that text does not change
  // the next turn's planets.
  const rules::Settings settings = rules::DefaultSettings(kPlayerRace);
  const analysis::AnalysisContext context{settings, kPlayerRace, turn};
  for (record::PlanetRecord& planet : planets)
    if (planet.Owner == kPlayerRace)
      planet = analysis::NextTurnState(analysis::AnalyseBlock(planet, context));
  return planets;
}

bool WriteSampleGameTurn(const std::filesystem::path& dir) {
  // The folder is not created here, so the first write fails if it does not exist. The && chain
  // stops at the first failure and leaves the files already written in place.
  const fs::path game = dir / "partida";
  return WriteFile(game / "GEN3.DAT", gamedata::GameStatusImage(kTurn + 1)) &&
         WriteFile(game / "PDATA3.DAT", gamedata::PlanetFileImage(SampleNextTurnPlanets())) &&
         WriteFile(game / "BDATA3.DAT", gamedata::StarbaseFileImage(SampleStarbases()));
}

bool WriteSampleGame(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  namespace gd = keldran::gamedata;
  fs::path game = dir / "partida";  // lower case: the lookup ignores case
  std::error_code error;
  // Makes dir as well when needed, and an existing folder is no error. The error_code overload
  // reports a failure here instead of throwing.
  fs::create_directories(game, error);
  if (error) {
    std::fprintf(stderr, "make_sample_game: cannot create %s\n", game.string().c_str());
    return false;
  }
  // The settings and routes go into dir itself, where the program is run, and the game's files
  // into partida, which /DJPARTIDA names.
  return WriteFile(dir / "KELDRAN1.INI", SettingsFile()) &&
         WriteFile(dir / "KELDRAN1.RUT", SampleRoutesFile()) &&
         WriteFile(game / "PLANET.NM", gd::PlanetNamesImage(PlanetNames())) &&
         WriteFile(game / "RACE.NM", gd::RaceNamesImage(RaceNames())) &&
         WriteFile(game / "GEN3.DAT", gd::GameStatusImage(kTurn)) &&
         WriteFile(game / "PDATA3.DAT", gd::PlanetFileImage(SamplePlanets())) &&
         WriteFile(game / "BDATA3.DAT", gd::StarbaseFileImage(SampleStarbases()));
}

}  // namespace keldran::tools
