// The proposal search on every own planet of a game written by
// make_big_game: its time, its effort and what it finds.
//
//   proposal_search FOLDER [TURNS [MODULE_CASES]]
//
// Reads FOLDER/PDATA3.DAT (race 3, turn 42, the game's default settings)
// and proposes a plan for each of the player's planets over TURNS turns
// (default 100). Prints the milliseconds a planet, the plans walked and the
// full forecasts' worth of rows a planet, what the proposals gain at the
// horizon beyond no orders and beyond the best of the six families, and
// how many give each order. With MODULE_CASES, also writes there the same
// search as the page's module takes it (the planner's data as the page
// gets it, each planet's record), for bench/proposal_module.mjs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "analysis/forecast.h"
#include "analysis/searches/plan_walk.h"
#include "analysis/searches/proposal.h"
#include "planner/settings_words.h"
#include "record/planet_record.h"
#include "writers/web/planner_words.h"

namespace {

namespace analysis = keldran::analysis;
namespace record = keldran::record;

constexpr int16_t kPlayerRace = 3;
constexpr int16_t kTurnNumber = 42;

std::vector<record::PlanetRecord> OwnPlanets(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<record::PlanetRecord> own;
  if (bytes.size() < 2) return own;
  const auto count =
      static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
  const auto* start = reinterpret_cast<const std::byte*>(bytes.data()) + 2;
  for (std::size_t i = 0; i < count && 2 + (i + 1) * record::kPlanetRecordSize <= bytes.size();
       ++i) {
    const std::span<const std::byte, record::kPlanetRecordSize> one(
        start + i * record::kPlanetRecordSize, record::kPlanetRecordSize);
    const record::PlanetRecord planet = record::DecodePlanetRecord(one);
    if (planet.Owner == kPlayerRace) own.push_back(planet);
  }
  return own;
}

// How many proposals give each order.
struct OrderCounts {
  int colonistFloor = 0, colonistRate = 0, colonistSteady = 0, growth = 0;
  int nativeFloor = 0, nativeRate = 0, nativeBest = 0;
  int factories = 0, mines = 0, sellToBuild = 0, none = 0;

  void Add(const analysis::Orders& o) {
    colonistFloor += o.ColonistFloor && o.ColonistGrowUntil == 0;
    growth += o.ColonistGrowUntil != 0;
    colonistRate += o.ColonistTax != analysis::kKeepTax;
    colonistSteady += o.ColonistSteady;
    nativeFloor += o.NativeFloor;
    nativeRate += o.NativeTax != analysis::kKeepTax;
    nativeBest += o.NativeBest;
    factories += o.FactoriesOut;
    mines += o.MinesOut;
    sellToBuild += o.SellToBuild;
    none += o == analysis::Orders{};
  }
  void Print() const {
    std::printf(
        "orders: colonists floor %d, rate %d, «estable» %d, growth first %d; natives floor "
        "%d, rate %d, «mejor» %d; factories %d, mines %d, selling to build %d; none %d\n",
        colonistFloor, colonistRate, colonistSteady, growth, nativeFloor, nativeRate, nativeBest,
        factories, mines, sellToBuild, none);
  }
};

// Whether the proposal's builds leave fewer clans at the horizon than its
// taxes alone.
bool BuildsCostClans(const record::PlanetRecord& planet, const analysis::AnalysisContext& context,
                     int turns, analysis::Orders orders) {
  if (!orders.FactoriesOut && !orders.MinesOut) return false;
  const int32_t built =
      analysis::ForecastPlanet(planet, context, turns, orders).back().Planet.ColonistClans;
  orders.FactoriesOut = orders.MinesOut = orders.KeepLimits = orders.SellToBuild = false;
  const int32_t without =
      analysis::ForecastPlanet(planet, context, turns, orders).back().Planet.ColonistClans;
  return built < without;
}

std::string Hex(const record::PlanetRecord& planet) {
  std::string hex;
  for (std::byte byte : record::EncodePlanetRecord(planet)) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(byte));
    hex += digits;
  }
  return hex;
}

void WriteModuleCases(const std::string& path, const std::vector<record::PlanetRecord>& planets,
                      const keldran::rules::Settings& settings, int turns) {
  std::string json = "{\"raza\":" + std::to_string(kPlayerRace) +
                     ",\"turno\":" + std::to_string(kTurnNumber) +
                     ",\"turnos\":" + std::to_string(turns) + ",\"ajustes\":[";
  const char* separator = "";
  for (int32_t word : keldran::planner::ToSettingsWords(settings)) {
    json += separator + std::to_string(word);
    separator = ",";
  }
  json += "],\"columnas\":[],\"palabras\":" + keldran::writers::web::PlannerWordsJson() +
          ",\"registros\":[";
  separator = "";
  for (const record::PlanetRecord& planet : planets) {
    json += separator + ("\"" + Hex(planet) + "\"");
    separator = ",";
  }
  std::ofstream(path, std::ios::binary) << json << "]}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: proposal_search FOLDER [TURNS [MODULE_CASES]]\n");
    return 2;
  }
  const int turns = argc > 2 ? std::atoi(argv[2]) : 100;
  const std::vector<record::PlanetRecord> planets =
      OwnPlanets(std::string(argv[1]) + "/PDATA3.DAT");
  const keldran::rules::Settings settings = keldran::rules::DefaultSettings(kPlayerRace);
  const analysis::AnalysisContext context{settings, kPlayerRace, kTurnNumber};
  if (argc > 3) WriteModuleCases(argv[3], planets, settings, turns);
  int64_t plans = 0, rows = 0, beyondNone = 0, beyondFamilies = 0, changed = 0;
  std::vector<analysis::Proposal> proposals;
  const auto start = std::chrono::steady_clock::now();
  for (const record::PlanetRecord& planet : planets) {
    analysis::SearchEffort effort;
    const analysis::Proposal proposal = analysis::ProposePlan(planet, context, turns, &effort);
    proposals.push_back(proposal);
    plans += effort.Plans;
    rows += effort.TurnsWalked;
    if (!proposal.Plannable) continue;
    beyondNone += proposal.Value - proposal.ValueWithoutOrders;
    beyondFamilies += proposal.Value - effort.FamiliesValue;
    changed += proposal.Value > effort.FamiliesValue;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  OrderCounts counts;
  int fewerClans = 0;
  int64_t beyondBuildOut = 0;
  for (std::size_t i = 0; i < planets.size(); ++i) {
    counts.Add(proposals[i].Orders);
    fewerClans += BuildsCostClans(planets[i], context, turns, proposals[i].Orders);
    if (!proposals[i].Plannable) continue;
    const record::PlanetRecord built =
        analysis::ForecastPlanet(planets[i], context, turns, analysis::BuildOutOrders())
            .back()
            .Planet;
    beyondBuildOut += proposals[i].Value - analysis::PlanValue(built, settings);
  }
  counts.Print();
  std::printf("proposals whose builds end with fewer clans than their taxes alone: %d\n",
              fewerClans);
  std::printf("gain at the horizon beyond the build-out: %lld\n",
              static_cast<long long>(beyondBuildOut));
  const double count = planets.empty() ? 1.0 : static_cast<double>(planets.size());
  std::printf(
      "%zu planets, %d turns: %.2f ms a planet, %.1f plans and %.1f forecasts' worth a "
      "planet\n",
      planets.size(), turns, ms / count, static_cast<double>(plans) / count,
      static_cast<double>(rows) / count / (turns + 1));
  std::printf(
      "gain at the horizon: %lld beyond no orders, %lld beyond the best of the six "
      "families (%lld planets)\n",
      static_cast<long long>(beyondNone), static_cast<long long>(beyondFamilies),
      static_cast<long long>(changed));
  return 0;
}
