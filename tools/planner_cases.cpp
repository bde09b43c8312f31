// Writes the games on which the planner module is checked against the
// spreadsheet, as one JSON file for the module's harness (tests/planner):
//
//   planner_cases <file> <random games>
//
// The bundled sample game, then that many random games (random planets,
// settings, player's race and turn; the last one near the last turn a
// forecast reaches). For each: the player's race, the turn, the forecast's
// turns, the settings as the module's words, each own planet's record as the
// program loaded it (hex) and the spreadsheet file the program wrote for it;
// for each planet random orders with the native build's rows and this
// turn's outcome under them (planner_native_orders.h) and the native rows
// under the build-out; the module's words by name, as the page gets them;
// and for the sample game and the first five random games each own
// planet's proposal as the native build searches it.

#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/forecast.h"
#include "driver/command_line.h"
#include "driver/settings_file.h"
#include "gamedata/record_files.h"
#include "planner/settings_words.h"
#include "platform/console.h"
#include "support/game_folder.h"
#include "support/random_planets.h"
#include "tools/planner_native_orders.h"
#include "tools/sample_game.h"
#include "writers/web/planner_words.h"

namespace {

using keldran::record::PlanetRecord;
using keldran::testing::GameFolder;

struct Game {
  std::string Name;
  int16_t Race = 3;
  int16_t Turn = 45;
  keldran::rules::Settings Settings;
  std::vector<PlanetRecord> OwnPlanets;
  std::string Spreadsheet;
  bool Proposals = false;  // each own planet's proposal too
};

// The build-out alone, as the planner's words give it.
keldran::tools::OrderWordArray BuildOutWords() {
  keldran::tools::OrderWordArray words{};
  words[keldran::planner::OrderWord("construir_todo")] = 1;
  return words;
}

std::string Hex(const PlanetRecord& planet) {
  std::string hex;
  for (std::byte byte : keldran::record::EncodePlanetRecord(planet)) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(byte));
    hex += digits;
  }
  return hex;
}

// A JSON string of UTF-8 text.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string GameJson(const Game& game) {
  const int turns = keldran::analysis::ForecastTurns(game.Settings, game.Turn);
  std::string json = "{\"name\":" + Quoted(game.Name) + ",\"race\":" + std::to_string(game.Race) +
                     ",\"turn\":" + std::to_string(game.Turn) +
                     ",\"turns\":" + std::to_string(turns) + ",\"settings\":[";
  const char* separator = "";
  for (int32_t word : keldran::planner::ToSettingsWords(game.Settings)) {
    json += separator + std::to_string(word);
    separator = ",";
  }
  json += "],\"planets\":[";
  separator = "";
  for (const PlanetRecord& planet : game.OwnPlanets) {
    std::mt19937 random(static_cast<unsigned>(planet.PlanetId * 7919 + game.Turn + game.Race));
    const keldran::tools::PlanetCall call{planet, game.Settings, game.Race, game.Turn, turns};
    json += separator + std::string("{\"id\":") + std::to_string(planet.PlanetId) +
            ",\"record\":\"" + Hex(planet) + "\"" +
            keldran::tools::NativeOrdersJson(call, keldran::tools::RandomOrderWords(random, call)) +
            ",\"buildOut\":" + keldran::tools::NativePlannedJson(call, BuildOutWords()) +
            (game.Proposals ? keldran::tools::NativeProposalJson(call) : "") + "}";
    separator = ",";
  }
  return json + "],\"words\":" + keldran::writers::web::PlannerWordsJson() +
         ",\"spreadsheet\":" + Quoted(game.Spreadsheet) + "}";
}

// Runs the program on the folder's game with /CSV, and reads back what it
// read: the settings and the planet records.
std::optional<Game> RunGame(const GameFolder& folder, std::string name, const std::string& dir) {
  Game game{std::move(name), folder.Options().race, folder.Options().turn, {}, {}, {}};
  const std::string race = std::to_string(game.Race);
  const keldran::testing::RunResult run =
      folder.Run("/P1 /R" + race + (dir.empty() ? "" : " /DJ" + dir) + " /CSV");
  if (run.exitStatus != 0 || run.spreadsheet.empty()) return std::nullopt;
  game.Spreadsheet = run.spreadsheet;
  keldran::driver::RunOptions options;
  options.GameId = '1';
  game.Settings = keldran::rules::DefaultSettings(game.Race);
  keldran::platform::MemoryConsole console;
  {
    keldran::testing::CurrentDirectory inFolder(folder.Path());
    keldran::driver::ReadSettingsFile(options, game.Settings, console);
  }
  const std::filesystem::path files = folder.Path() / dir;
  const auto planets = keldran::gamedata::ReadPlanetRecords(
      files / ("PDATA" + race + ".DAT"), [&] { return files / ("BDATA" + race + ".DAT"); });
  for (const PlanetRecord& planet : planets.value_or(std::vector<PlanetRecord>{}))
    if (planet.Owner == game.Race) game.OwnPlanets.push_back(planet);
  return game;
}

std::optional<Game> SampleGame() {
  GameFolder folder;
  if (!keldran::tools::WriteSampleGame(folder.Path())) return std::nullopt;
  return RunGame(folder, "sample game", "partida");
}

// Settings drawn within the ranges the settings file takes; the build-out's
// three targets each of its own.
std::string RandomSettingsFile(std::mt19937& random, int16_t turn) {
  auto pick = [&random](int low, int high) {
    return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
  };
  const int mode = std::uniform_int_distribution<int>(0, 2)(random);
  const std::string turns = mode == 0 ? "R" + pick(1, 30) : mode == 1 ? pick(turn, turn + 40) : "0";
  return "NUECOL=" + pick(1, 20) + "\r\nRATIOIMP=" + pick(20, 300) +
         "\r\nRATIOMIN=" + pick(20, 300) + "\r\nMAXMIN=" + pick(0, 999) +
         "\r\nMAXFAC=" + pick(0, 999) + "\r\nMAXDEF=" + pick(0, 999) + "\r\nCLP=" + pick(0, 1) +
         "\r\nCLD=" + pick(0, 1) + "\r\nCDR=" + pick(1, 20) + "\r\nCAR=" + pick(0, 100) +
         "\r\nHIS=0\r\nTURNOSANALISIS=" + turns + "\r\nFELCOL=" + pick(0, 100) +
         "\r\nFELNAT=" + pick(0, 100) + "\r\nRESERVA=" + pick(0, 3000) +
         "\r\nVALORMIN=" + pick(0, 20) + "\r\n";
}

std::optional<Game> RandomGame(unsigned seed, bool nearLastTurn) {
  std::mt19937 random(seed);
  const auto race = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 11)(random));
  const auto turn = static_cast<int16_t>(
      nearLastTurn ? 32760 : std::uniform_int_distribution<int>(1, 400)(random));
  GameFolder folder({'1', race, turn, ""});
  std::vector<PlanetRecord> planets = keldran::testing::RandomPlanets(seed, 40);
  for (PlanetRecord& planet : planets)  // the player's planets are race 3's
    planet.Owner = planet.Owner == 3 ? race : static_cast<int16_t>(race % 11 + 1);
  folder.WritePlanets(planets);
  folder.WriteStarbases({2, 7, 11});
  folder.WriteSettings(RandomSettingsFile(random, turn));
  return RunGame(folder, "random game " + std::to_string(seed), "");
}

constexpr std::size_t kProposalGames = 5;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: planner_cases <file> <random games>\n");
    return 2;
  }
  const int randomGames = std::stoi(argv[2]);
  std::vector<std::optional<Game>> games{SampleGame()};
  for (int seed = 1; seed <= randomGames; ++seed)
    games.push_back(RandomGame(static_cast<unsigned>(seed), seed == randomGames));
  // The search is checked on the sample game and five random games.
  for (std::size_t i = 0; i < games.size() && i <= kProposalGames; ++i)
    if (games[i]) games[i]->Proposals = true;
  std::string json = "[";
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (!games[i]) {
      std::fprintf(stderr, "planner_cases: the program failed on game %zu\n", i);
      return 1;
    }
    json += (i == 0 ? "\n" : ",\n") + GameJson(*games[i]);
  }
  std::ofstream(argv[1], std::ios::binary) << json << "\n]\n";
  return 0;
}
