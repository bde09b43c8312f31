#include "analysis/turn_comparison.h"

#include <array>
#include <unordered_set>

#include "analysis/forecast.h"
#include "analysis/planet_analysis.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

struct ComparedField {
  std::string_view Column;
  int64_t (*Value)(const PlanetRecord&);
};

// In the spreadsheet's column order.
constexpr std::array<ComparedField, 19> kComparedFields = {{
    {"minas", [](const PlanetRecord& p) -> int64_t { return p.Mines; }},
    {"factorias", [](const PlanetRecord& p) -> int64_t { return p.Factories; }},
    {"defensas", [](const PlanetRecord& p) -> int64_t { return p.Defenses; }},
    {"mc", [](const PlanetRecord& p) -> int64_t { return p.Megacredits; }},
    {"supplies", [](const PlanetRecord& p) -> int64_t { return p.Supplies; }},
    {"colonos", [](const PlanetRecord& p) -> int64_t { return p.ColonistClans; }},
    {"colonos_impuesto", [](const PlanetRecord& p) -> int64_t { return p.ColonistTax; }},
    {"colonos_felicidad", [](const PlanetRecord& p) -> int64_t { return p.ColonistHappiness; }},
    {"nativos", [](const PlanetRecord& p) -> int64_t { return p.NativeClans; }},
    {"nativos_impuesto", [](const PlanetRecord& p) -> int64_t { return p.NativeTax; }},
    {"nativos_felicidad", [](const PlanetRecord& p) -> int64_t { return p.NativeHappiness; }},
    {"neutronium_superficie", [](const PlanetRecord& p) -> int64_t { return p.SurfaceNeutronium; }},
    {"neutronium_planeta", [](const PlanetRecord& p) -> int64_t { return p.GroundNeutronium; }},
    {"duranium_superficie", [](const PlanetRecord& p) -> int64_t { return p.SurfaceDuranium; }},
    {"duranium_planeta", [](const PlanetRecord& p) -> int64_t { return p.GroundDuranium; }},
    {"tritanium_superficie", [](const PlanetRecord& p) -> int64_t { return p.SurfaceTritanium; }},
    {"tritanium_planeta", [](const PlanetRecord& p) -> int64_t { return p.GroundTritanium; }},
    {"molybdenum_superficie", [](const PlanetRecord& p) -> int64_t { return p.SurfaceMolybdenum; }},
    {"molybdenum_planeta", [](const PlanetRecord& p) -> int64_t { return p.GroundMolybdenum; }},
}};

std::unordered_set<int16_t> IdsOf(const std::vector<const PlanetRecord*>& planets) {
  std::unordered_set<int16_t> ids;
  for (const PlanetRecord* planet : planets) ids.insert(planet->PlanetId);
  return ids;
}

std::vector<int16_t> Missing(const std::vector<const PlanetRecord*>& planets,
                             const std::unordered_set<int16_t>& present) {
  std::vector<int16_t> missing;
  for (const PlanetRecord* planet : planets)
    if (!present.contains(planet->PlanetId)) missing.push_back(planet->PlanetId);
  return missing;
}

}  // namespace

std::vector<const PlanetRecord*> OwnPlanets(std::span<const PlanetRecord> table, int16_t race) {
  std::unordered_set<int16_t> seen;
  std::vector<const PlanetRecord*> own;
  for (const PlanetRecord& planet : table)
    if (seen.insert(planet.PlanetId).second && planet.Owner == race) own.push_back(&planet);
  return own;
}

OwnById OwnPlanetsById(std::span<const PlanetRecord> table, int16_t race) {
  OwnById own;
  for (const PlanetRecord* planet : OwnPlanets(table, race)) own.emplace(planet->PlanetId, planet);
  return own;
}

OwnerChanges CompareOwners(std::span<const PlanetRecord> earlier, std::span<const PlanetRecord> now,
                           int16_t race) {
  const std::vector<const PlanetRecord*> before = OwnPlanets(earlier, race);
  const std::vector<const PlanetRecord*> after = OwnPlanets(now, race);
  return {Missing(after, IdsOf(before)), Missing(before, IdsOf(after))};
}

std::optional<std::vector<FieldDifference>> CompareWithForecast(const PlanetRecord& earlier,
                                                                const AnalysisContext& context,
                                                                const PlanetRecord& now,
                                                                int16_t nowTurn) {
  const int gap = nowTurn - context.TurnNumber;
  if (gap < 1 || gap > kMostCheckedTurns) return std::nullopt;
  const PlanetRecord forecast = ForecastPlanet(earlier, context, gap).back().Planet;
  std::vector<FieldDifference> differences;
  for (const ComparedField& field : kComparedFields) {
    const int64_t expected = field.Value(forecast);
    const int64_t actual = field.Value(now);
    if (expected != actual) differences.push_back({field.Column, expected, actual});
  }
  return differences;
}

}  // namespace keldran::analysis
