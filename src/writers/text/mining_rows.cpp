/*
 * Writes the mining part of a planet's block: the turn for a starbase, one line per mineral and
 * one depletion line per mineral. The wording and the column pictures sit in templates built once
 * at start-up; the writers put figures into them by position, so the order of the Put calls must
 * follow the order of the fields. WriteMiningRows is the way in and hands finished figures from
 * the analysis to the helpers. The lines follow the order of kReportMinerals, while a mineral's
 * own numeric value picks its template.
 */
#include <array>
#include <string>
#include <string_view>

#include "printer/line_printer.h"
#include "printer/line_template.h"
#include "rules/cp850.h"
#include "rules/numeric.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {
using analysis::Mineral;
using analysis::MineralMining;
using analysis::PlanetAnalysis;
using analysis::StarbaseTurn;
using printer::Adjacent;
using printer::EndOfLine;
using printer::LineStatement;
using rules::operator""_cp850;

// Used alone before a text and as the start of kStarbaseTurnTemplate, so the line begins alike
// whether words or figures follow. Its 49 characters equal a 10-character mineral name plus the 39
// of its tail up to the first field, which puts the figures in one column.
constexpr std::string_view kStarbaseTurnLabel =
    "Turno para Starbase, actual, nº turnos ........: "_cp850;
constexpr std::string_view kShort = "No hay mineral suficiente.";
constexpr std::string_view kUnavailable = "No disponible.";
constexpr std::string_view kTurnsFields = "### ### +##,###";

// The padding is part of the layout: the names share one length and so do the labels, so a text of
// another length would shift the figures of its line.
struct MineralTexts {
  std::string_view Name;   // 10 characters, for the mineral line
  std::string_view Label;  // 12 characters, for the depletion line
};
// The entries stand in the order of Mineral's numeric values, because TemplateOf uses that value
// as the index.
constexpr std::array<MineralTexts, 4> kMineralTexts = {{
    {"Neutronium", "Neutronium, "},
    {"Duranium  ", "Duranium, .."},
    {"Tritanium ", "Tritanium .."},
    {"Molybdenum", "Molybdenum ."},
}};

constexpr std::string_view kMineralLineTail =
    " sup., plan., % con., s. turno ......: ###,###  ##,###    ### ##,###";
constexpr std::string_view kDepletionLineTail =
    "...................................: ###,### ###,###";

const printer::LineTemplate kDepletionHeading{
    "Turno en el que se agotará el mineral con ### y ### minas"_cp850};
const printer::LineTemplate kStarbaseTurnTemplate{std::string(kStarbaseTurnLabel) +
                                                  std::string(kTurnsFields)};

// The line template of each mineral: its name (or label) and the common tail.
using MineralTemplates = std::array<printer::LineTemplate, kMineralTexts.size()>;
// The member pointer chooses which text goes before the tail, so one function builds both sets.
// Result i comes from entry i of kMineralTexts: entry 1 with Label starts with "Duranium, ..".
MineralTemplates BuildMineralTemplates(std::string_view MineralTexts::*text,
                                       std::string_view tail) {
  MineralTemplates built;
  for (std::size_t i = 0; i < built.size(); ++i)
    built[i] = printer::LineTemplate(std::string(kMineralTexts[i].*text) + std::string(tail));
  return built;
}

const MineralTemplates kMineralLines = BuildMineralTemplates(&MineralTexts::Name, kMineralLineTail);
const MineralTemplates kDepletionLines =
    BuildMineralTemplates(&MineralTexts::Label, kDepletionLineTail);

// The index is not checked, so the mineral's numeric value must be from 0 to 3.
const printer::LineTemplate& TemplateOf(const MineralTemplates& templates, Mineral mineral) {
  return templates[static_cast<std::size_t>(mineral)];
}

// Writes an empty line and one row, whatever the state. With a starbase turn of 45 in turn 30 the
// three fields receive 45, 30 and the difference, 15.
void WriteStarbaseTurnLines(const StarbaseTurn& turn, int16_t turnNumber,
                            platform::TextOutput& report) {
  printer::WriteEmptyLine(report);
  switch (turn.State) {
    case StarbaseTurn::Kind::Short:
      LineStatement(report).PutText(kStarbaseTurnLabel).PutText(kShort, EndOfLine);
      return;
    case StarbaseTurn::Kind::Unavailable:
      LineStatement(report).PutText(kStarbaseTurnLabel).PutText(kUnavailable, EndOfLine);
      return;
    // Only this state reaches the template below; in the other two a text replaces all three
    // figures, so they return early.
    case StarbaseTurn::Kind::Turns:
      break;
  }
  LineStatement(report)
      .SetTemplate(kStarbaseTurnTemplate)
      .PutInteger(turn.Turn, Adjacent)
      .PutInteger(turnNumber, Adjacent)
      .PutInteger(rules::Sub16(turn.Turn, turnNumber), EndOfLine);
}

void WriteMineralLine(Mineral mineral, const MineralMining& entry, platform::TextOutput& report) {
  LineStatement(report)
      .SetTemplate(TemplateOf(kMineralLines, mineral))
      .PutLong(entry.Stock.Surface, Adjacent)
      .PutLong(entry.Stock.Ground, Adjacent)
      .PutInteger(entry.Stock.Density, Adjacent)
      .PutLong(entry.MineralExtraction, EndOfLine);
}

void WriteDepletionLine(Mineral mineral, const MineralMining& entry, platform::TextOutput& report) {
  LineStatement(report)
      .SetTemplate(TemplateOf(kDepletionLines, mineral))
      .PutLong(entry.DepletionTurn, Adjacent)
      .PutLong(entry.MaxMinesDepletionTurn, EndOfLine);
}

// The heading's two mine counts name the two columns below it: the planet's present mines go with
// DepletionTurn, maxMin with MaxMinesDepletionTurn.
void WriteDepletionLines(const PlanetAnalysis& block, int16_t maxMin,
                         platform::TextOutput& report) {
  printer::WriteEmptyLine(report);
  LineStatement(report)
      .SetTemplate(kDepletionHeading)
      .PutInteger(block.Planet.Mines, Adjacent)
      .PutInteger(maxMin, EndOfLine);
  for (Mineral mineral : analysis::kReportMinerals)
    WriteDepletionLine(mineral, MiningOf(block.Mining, mineral), report);
}

}  // namespace

// Only the starbase turn depends on the block's rows. maxMin is used for nothing but the depletion
// heading; the turns under it come ready from the block, so a different maxMin changes the heading
// and not the figures.
void WriteMiningRows(const PlanetAnalysis& block, int16_t maxMin, platform::TextOutput& report) {
  if (block.Holds(analysis::BlockRow::StarbaseTurn))
    WriteStarbaseTurnLines(block.Starbase, block.TurnNumber, report);
  printer::WriteEmptyLine(report);
  for (Mineral mineral : analysis::kReportMinerals)
    WriteMineralLine(mineral, MiningOf(block.Mining, mineral), report);
  WriteDepletionLines(block, maxMin, report);
}

}  // namespace keldran::writers::text
