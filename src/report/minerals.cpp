/*
 * Works out what a planet's mines raise next turn and when its minerals run out, and prints both.
 * ComputeMining fills a table indexed by Mineral with a mining rate and an extraction limited by
 * what is in the ground. WriteMineralLines prints that extraction beside the stocks;
 * WriteDepletionLines uses it for the present mines and reuses the rate for the MaxMin setting.
 * StockOf is the one place where a Mineral is matched to the record's separate fields.
 */
#include "report/minerals.h"

#include <string>
#include <string_view>

#include "printer/line_printer.h"
#include "rules/cp850.h"
#include "rules/numeric.h"
#include "rules/tables.h"

namespace keldran::report {
namespace {
using printer::Adjacent;
using printer::EndOfLine;
using printer::LineStatement;
using rules::Extended;
using rules::operator""_cp850;

struct MineralTexts {
  std::string_view Name;   // 10 characters, for the mineral line
  std::string_view Label;  // 12 characters, for the depletion line
};
// Indexed by the value of Mineral, so the rows must keep that order, which is not the record's:
// there tritanium comes before duranium. The padding to equal lengths keeps the printed columns
// aligned.
constexpr std::array<MineralTexts, 4> kMineralTexts = {{
    {"Neutronium", "Neutronium, "},
    {"Duranium  ", "Duranium, .."},
    {"Tritanium ", "Tritanium .."},
    {"Molybdenum", "Molybdenum ."},
}};

// Fields for surface stock, ground stock, density and extraction, in that order.
constexpr std::string_view kMineralLineTail =
    " sup., plan., % con., s. turno ......: ###,###  ##,###    ### ##,###";
// Its two fields, the present mines and MaxMin, head the two turn columns of the lines below it.
constexpr std::string_view kDepletionHeading =
    "Turno en el que se agotará el mineral con ### y ### minas"_cp850;
constexpr std::string_view kDepletionLineTail =
    "...................................: ###,### ###,###";

const MineralTexts& TextsOf(Mineral mineral) {
  return kMineralTexts[static_cast<std::size_t>(mineral)];
}

// What mines at this rate bring up in a turn, halves to even.
int32_t Extraction(int16_t mines, float miningRate) {
  // At a rate of 30, 15 mines give 4.5 and so 4, while 25 mines give 7.5 and so 8.
  return rules::RoundToInt32(static_cast<Extended>(mines) * miningRate / 100);
}

// Density 50 with RatioMin 70 gives a rate of 35, or 70 with reptilian natives. The quotient is
// stored as a single before doubling, so the rate carries single precision into Extraction.
float MiningRate(int16_t density, int16_t ratioMin, bool reptilian) {
  int32_t product = int32_t{density} * ratioMin;  // exact in 32 bits
  float rate = rules::StoreSingle(static_cast<Extended>(product) / 100);
  return reptilian ? rules::StoreSingle(static_cast<Extended>(rate) * 2) : rate;
}

bool HasReptilianNatives(const gamedata::PlanetRecord& planet) {
  // The race alone is not enough; without living clans the rate is not doubled.
  return planet.NativeRace == rules::native_race::kReptilian && planet.NativeClans > 0;
}

void WriteMineralLine(Mineral mineral, const MineralStock& stock, int32_t extraction,
                      platform::TextOutput& report) {
  std::string lineTemplate = std::string(TextsOf(mineral).Name) + std::string(kMineralLineTail);
  LineStatement(report)
      .SetTemplate(lineTemplate)
      .PutLong(stock.Surface, Adjacent)
      .PutLong(stock.Ground, Adjacent)
      .PutInteger(stock.Density, Adjacent)
      .PutLong(extraction, EndOfLine);
}

void WriteDepletionLine(Mineral mineral, int32_t depletionTurn, int32_t maxMinesDepletionTurn,
                        platform::TextOutput& report) {
  std::string lineTemplate = std::string(TextsOf(mineral).Label) + std::string(kDepletionLineTail);
  LineStatement(report)
      .SetTemplate(lineTemplate)
      .PutLong(depletionTurn, Adjacent)
      .PutLong(maxMinesDepletionTurn, EndOfLine);
}

}  // namespace

MineralStock StockOf(const gamedata::PlanetRecord& planet, Mineral mineral) {
  switch (mineral) {
    case Mineral::Neutronium:
      return {planet.SurfaceNeutronium, planet.GroundNeutronium, planet.DensityNeutronium};
    case Mineral::Duranium:
      return {planet.SurfaceDuranium, planet.GroundDuranium, planet.DensityDuranium};
    case Mineral::Tritanium:
      return {planet.SurfaceTritanium, planet.GroundTritanium, planet.DensityTritanium};
    case Mineral::Molybdenum:
      return {planet.SurfaceMolybdenum, planet.GroundMolybdenum, planet.DensityMolybdenum};
  }
  // Reached by a value outside the four cases, which counts as an empty stock.
  return {};
}

MiningTable ComputeMining(const gamedata::PlanetRecord& planet, const rules::Settings& settings) {
  MiningTable mining;
  bool reptilian = HasReptilianNatives(planet);
  for (Mineral mineral : kReportMinerals) {
    MineralStock stock = StockOf(planet, mineral);
    MineralMining& entry = mining[static_cast<std::size_t>(mineral)];
    entry.MiningRate = MiningRate(stock.Density, settings.RatioMin, reptilian);
    entry.MineralExtraction = Extraction(planet.Mines, entry.MiningRate);
    // Caps the extraction but leaves the rate alone, since the depletion lines need the rate for
    // another number of mines. With 20 mines at rate 35 the extraction is 7, but 3 if the ground
    // holds just 3.
    if (stock.Ground < entry.MineralExtraction) entry.MineralExtraction = stock.Ground;
  }
  return mining;
}

// The turn in which the ground runs out at a constant extraction, or 0 when the extraction does
// not exceed the threshold. Callers here pass 0 or 1, which also keeps the divisor above zero.
int32_t DepletionTurn(int32_t ground, int32_t extraction, int32_t threshold, int16_t turnNumber) {
  if (extraction <= threshold) return 0;
  // The turn number is added before rounding, and this matters for halves: ground 100 at 8 a turn
  // is 12.5, which in turn 41 makes 53.5 and rounds to 54, whereas rounding 12.5 first would give
  // 53.
  return rules::RoundToInt32(static_cast<Extended>(ground) / extraction + turnNumber);
}

void WriteMineralLines(const gamedata::PlanetRecord& planet, const MiningTable& mining,
                       platform::TextOutput& report) {
  printer::WriteEmptyLine(report);
  for (Mineral mineral : kReportMinerals)
    WriteMineralLine(mineral, StockOf(planet, mineral),
                     mining[static_cast<std::size_t>(mineral)].MineralExtraction, report);
}

void WriteDepletionLines(const gamedata::PlanetRecord& planet, const MiningTable& mining,
                         const ReportContext& context) {
  const int16_t maxMin = context.Settings.MaxMin;
  const int16_t turnNumber = context.Game.TurnNumber;
  printer::WriteEmptyLine(context.Report);
  LineStatement(context.Report)
      .SetTemplate(kDepletionHeading)
      .PutInteger(planet.Mines, Adjacent)
      .PutInteger(maxMin, EndOfLine);
  for (Mineral mineral : kReportMinerals) {
    const MineralMining& entry = mining[static_cast<std::size_t>(mineral)];
    int32_t ground = StockOf(planet, mineral).Ground;
    // Found afresh from the stored rate, as if the planet had MaxMin mines.
    int32_t maxMinesExtraction = Extraction(maxMin, entry.MiningRate);  // not limited by ground
    // The thresholds differ: an extraction of 1 gives 0 in the first column, while in the second
    // it still yields a turn.
    WriteDepletionLine(mineral, DepletionTurn(ground, entry.MineralExtraction, 1, turnNumber),
                       DepletionTurn(ground, maxMinesExtraction, 0, turnNumber), context.Report);
  }
}

}  // namespace keldran::report
