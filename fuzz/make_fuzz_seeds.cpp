// Writes the binary seeds of the fuzz corpus: small, realistic game folders
// packed into one input each (packed_folder.h).
//
//   make_fuzz_seeds fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game_writer.h"
#include "packed_folder.h"

namespace {
using keldran::fuzz::PackedFolder;
using keldran::fuzz::Section;
using keldran::record::PlanetRecord;
namespace tools = keldran::tools;

// Derives the varying fields from the id, so records differ while each run builds the same ones.
// Id 12 gives code "abo", 36 mines, 60 factories, 12 defenses and temperature 45 (156 % 101 = 55,
// taken from 100). Without colonists or natives their tax, happiness and related fields are 0.
PlanetRecord Planet(int16_t id, int16_t owner, int32_t colonistClans, int16_t nativeRace) {
  PlanetRecord p;
  p.Owner = owner;
  p.PlanetId = id;
  // id % 20 is at most 19, so the last letter stays between 'c' and 'v'.
  p.FriendlyCode = {'a', 'b', static_cast<char>('c' + id % 20)};
  p.Mines = static_cast<int16_t>(id * 3 % 120);
  p.Factories = static_cast<int16_t>(id * 5 % 150);
  p.Defenses = static_cast<int16_t>(id % 40);
  p.SurfaceNeutronium = 100 + id;
  p.SurfaceTritanium = 250 + 2 * id;
  p.SurfaceDuranium = 80 + id;
  p.SurfaceMolybdenum = 60;
  p.ColonistClans = colonistClans;
  p.Supplies = 150;
  p.Megacredits = 900;
  p.GroundNeutronium = 1200;
  p.GroundTritanium = 800;
  p.GroundDuranium = 30;
  p.GroundMolybdenum = 0;
  p.DensityNeutronium = 45;
  p.DensityTritanium = 70;
  p.DensityDuranium = 15;
  p.DensityMolybdenum = 90;
  p.ColonistTax = colonistClans > 0 ? 7 : 0;
  p.ColonistHappiness = colonistClans > 0 ? 95 : 0;
  p.NativeRace = nativeRace;
  p.NativeGovernment = nativeRace > 0 ? 5 : 0;
  p.NativeClans = nativeRace > 0 ? 12000 : 0;
  p.NativeTax = nativeRace > 0 ? 4 : 0;
  p.NativeHappiness = nativeRace > 0 ? 80 : 0;
  p.TemperatureCode = static_cast<int16_t>(100 - (id * 13 % 101));
  return p;
}

// Planets 12, 45 and 60 of race 3, two foreign ones and an unowned one.
std::vector<PlanetRecord> SmallPlanets() {
  // The ids are not in ascending order, so taking a record's position for its id gives a wrong
  // planet. The last argument is the native race, 0 for none.
  return {Planet(12, 3, 2500, 2), Planet(45, 3, 40, 0), Planet(60, 3, 18000, 9),
          Planet(7, 5, 900, 1),   Planet(101, 0, 0, 6), Planet(123, 11, 3000, 0)};
}

// The number in a name is its index from zero: index 12 gives "Dunmere 12" (12 % 7 = 5). The 130
// names outnumber the highest id in SmallPlanets, 123.
std::vector<std::string> PlanetNames() {
  std::vector<std::string> names;
  const char* pieces[] = {"Vesta", "Orun", "Tessaly", "Mirra", "Kalos", "Dunmere", "Ysolde"};
  for (int i = 0; i < 130; ++i)
    names.push_back(std::string(pieces[i % 7]) + " " + std::to_string(i));
  return names;
}

// dir goes in front of each name unchanged, so it is either empty or ends in "/". The order
// counts: RecordSeeds replaces the planet file by its index.
std::vector<Section> GameFiles(const std::string& dir, const std::vector<PlanetRecord>& planets,
                               const std::vector<int16_t>& bases) {
  std::vector<Section> files{
      {dir + "PLANET.NM", tools::PlanetNamesFile(PlanetNames())},
      {dir + "RACE.NM", tools::NumberedRaceNamesFile()},
      {dir + "GEN3.DAT", tools::GameStatusFile(45)},
      {dir + "PDATA3.DAT", tools::PlanetFile(planets)},
  };
  // A game without planets gets no starbase file; one with planets but no bases gets a file with
  // an empty list.
  if (!planets.empty()) files.push_back({dir + "BDATA3.DAT", tools::StarbaseFile(bases)});
  return files;
}

std::string GamesList() { return tools::GamesListFile({"Primera", "Segunda", "Tercera"}); }

// Takes more by value, so a list passed in by name, such as cut in StoreSeeds, keeps its sections.
void Add(std::vector<Section>& to, std::vector<Section> more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::vector<std::pair<std::string, PackedFolder>> RecordSeeds() {
  std::vector<PlanetRecord> planets = SmallPlanets();
  // The base list repeats 60 and names 999, an id that no planet here has.
  PackedFolder small{"", GameFiles("", planets, {60, 999, 12, 60})};
  // The preamble "2" asks for the second game of the list, so GAMESTAT.DAT has to be among the
  // sections.
  PackedFolder winPlan{"2", GameFiles("", planets, {45})};
  winPlan.Sections.push_back({"GAMESTAT.DAT", GamesList()});
  PackedFolder empty{"", GameFiles("", {}, {})};
  PackedFolder lowerCase{"",
                         {{"planet.nm", tools::PlanetNamesFile({"Solo"})},
                          {"Race.Nm", tools::NumberedRaceNamesFile()},
                          {"gen3.dat", tools::GameStatusFile(7)},
                          {"pdata3.DAT", tools::PlanetFile({Planet(1, 3, 10, 3)})},
                          {"BDATA3.dat", tools::StarbaseFile({1})}}};
  std::string shortPlanets = tools::PlanetFile(planets);
  // Drops just the last byte: the count at the front still announces six records, but the sixth is
  // incomplete.
  shortPlanets.resize(shortPlanets.size() - 1);
  PackedFolder cut{"", GameFiles("", planets, {})};
  // Index 3 is PDATA3.DAT in the order GameFiles builds.
  cut.Sections[3].Content = shortPlanets;
  return {{"small-game", small},
          {"winplan-game", winPlan},
          {"no-planets", empty},
          {"lower-case-names", lowerCase},
          {"planet-file-cut", cut}};
}

std::vector<std::pair<std::string, PackedFolder>> RunSeeds() {
  std::vector<PlanetRecord> planets = SmallPlanets();
  // The preambles here are command-line switches, not the game number of RecordSeeds. The second
  // route has a comma inside its quoted name and no blank before its first id.
  PackedFolder plain{"/P1 /R3",
                     {{"KELDRAN1.INI", "NUECOL=2\r\nRATIOMIN=100\r\nCAR=50\r\n"},
                      {"KELDRAN1.RUT", "Norte, 012 045\r\n\"Sur, lejano\",060 007\r\n"}}};
  Add(plain.Sections, GameFiles("", planets, {60}));

  // The settings file has no game number in its name here, and begins with a comment line.
  PackedFolder winPlan{
      "/P1 /R3 /TXT /WP1",
      {{"KELDRAN.INI", "# por defecto\r\nMAXMIN=250\r\n"}, {"GAMESTAT.DAT", GamesList()}}};
  Add(winPlan.Sections, GameFiles("", planets, {12, 45}));

  // The DIRJUE value and the "game/" given to GameFiles name the same folder and must change
  // together. The switches are in lower case, and the route also lists planet 101, which has no
  // owner.
  PackedFolder inFolder{"/p2 /r3 /csv",
                        {{"KELDRAN2.INI", "DIRJUE=game\r\nTURNOSANALISIS=R5\r\n"},
                         {"KELDRAN2.RUT", "Todo, 012 045 060 101\r\n"}}};
  Add(inFolder.Sections, GameFiles("game/", planets, {}));

  // The game files are complete, so the negative ratio is the one unusual thing in this seed.
  PackedFolder badSetting{"/P1 /R3", {{"KELDRAN1.INI", "RATIOMIN=-5\r\n"}}};
  Add(badSetting.Sections, GameFiles("", planets, {}));
  return {{"plain-game", plain},
          {"winplan-txt", winPlan},
          {"game-folder", inFolder},
          {"bad-setting", badSetting}};
}

// A snapshot of race 3 at turn: planet 12 own, planet 45 foreign, a base on 12.
std::vector<Section> Snapshot(const std::string& folder, int turn, int16_t race = 3) {
  // Pads the turn to five digits: race 3 at turn 42 gives "3.00042", hence PDATA3.00042. A turn of
  // more than five digits would wrap the unsigned subtraction.
  std::string digits = std::to_string(turn);
  std::string suffix = std::to_string(race) + "." + std::string(5 - digits.size(), '0') + digits;
  // The turn is added to the clans (2542 at turn 42), so snapshots of different turns differ in
  // content and not just in name.
  std::vector<PlanetRecord> planets = {Planet(12, 3, 2500 + turn, 2), Planet(45, 5, 40, 0)};
  return {{folder + "PDATA" + suffix, tools::PlanetFile(planets)},
          {folder + "BDATA" + suffix, tools::StarbaseFile({12})}};
}

std::vector<std::pair<std::string, PackedFolder>> StoreSeeds() {
  const std::string store = "KELDRAN1.HIS/";
  // notas.txt stands among the snapshots without being one.
  PackedFolder threeTurns{"45 5", {{store + "notas.txt", "mine"}}};
  for (int turn : {42, 43, 44}) Add(threeTurns.Sections, Snapshot(store, turn));
  // The same turn for race 4, so two files differ in name only by the race digit.
  Add(threeTurns.Sections, Snapshot(store, 44, 4));

  PackedFolder damaged{"45 3", {{store + "PDATA3.00045.tmp", "interrupted"}}};
  Add(damaged.Sections, Snapshot(store, 41));
  std::vector<Section> cut = Snapshot(store, 44);
  // Shortens the planet file of turn 44 by seven bytes; its starbase file stays whole.
  cut[0].Content.resize(cut[0].Content.size() - 7);
  Add(damaged.Sections, cut);
  // Snapshot returns the planet file first and the starbase file second. Turn 43 thus has planets
  // without bases, while turn 42 has its bases but a directory where the planet file belongs.
  damaged.Sections.push_back(Snapshot(store, 43)[0]);
  damaged.Sections.push_back({store + "PDATA3.00042", "", true});
  damaged.Sections.push_back(Snapshot(store, 42)[1]);

  PackedFolder newer{"45 2", {}};
  // Turns 49 and 50 lie above the 45 in the preamble, turn 44 below it.
  for (int turn : {44, 49, 50}) Add(newer.Sections, Snapshot(store, turn));

  PackedFolder lowerCase{"7 1", Snapshot("keldran1.his/", 6)};
  // Only the planet file gets a lower-case name; the starbase file beside it keeps its capitals.
  lowerCase.Sections[0].Name = "keldran1.his/pdata3.00006";
  // A regular file takes the name that the other seeds use for the store folder.
  PackedFolder fileInTheWay{"45 5", {{"KELDRAN1.HIS", "not a folder"}}};
  return {{"three-turns", threeTurns},
          {"damaged", damaged},
          {"newer-turns", newer},
          {"lower-case-names", lowerCase},
          {"file-in-the-way", fileInTheWay}};
}

// A seed's name becomes its file name, so names within one list must differ.
void WriteSeeds(const std::filesystem::path& folder,
                const std::vector<std::pair<std::string, PackedFolder>>& seeds) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, packed] : seeds)
    tools::WriteFile((folder / name).string(), keldran::fuzz::PackFolder(packed));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS-DIRECTORY\n");
    return 2;
  }
  std::filesystem::path corpus(argv[1]);
  // Each list has its own folder because its preambles take a different form: a game number,
  // switches, or a pair of numbers.
  WriteSeeds(corpus / "records", RecordSeeds());
  WriteSeeds(corpus / "run_program", RunSeeds());
  WriteSeeds(corpus / "store", StoreSeeds());
  return 0;
}
