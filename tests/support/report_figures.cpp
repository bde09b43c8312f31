/*
 * Walks the report line by line and sorts its figures into one map per planet.
 * ReportFiguresByPlanet finds the blocks and hands each line to ReadLine, which first tries the
 * table of purely numeric lines and then the lines that need their own treatment. Labels are
 * compared in code page 850, the report's own bytes, and only texts taken from a line are turned
 * into UTF-8. Lines that match nothing are passed over, so a column is present only if its line
 * was read.
 */
#include "support/report_figures.h"

#include <sstream>
#include <vector>

#include "rules/cp850.h"

namespace keldran::testing {
namespace {
using rules::operator""_cp850;

// Ties the start of a line to the columns of its figures, by position. An empty column name passes
// over a figure: of the three in the first entry of NumericLines only the second is kept, as
// "cazas".
struct LineColumns {
  std::string_view prefix;  // code page 850, as the report writes it
  std::vector<std::string> columns;
};

const std::vector<LineColumns>& NumericLines() {
  // The first entry whose prefix fits is used. The two tax lines, of colonists and of natives,
  // share "% Impuestos, Felicidad, MCs", so their prefixes must run on to the "," or " y" that
  // tells them apart.
  static const std::vector<LineColumns> lines = {
      {"Nº Lásers"_cp850, {"", "cazas", ""}},
      {"Minas, Factor"_cp850,
       {"minas", "minas_max", "factorias", "factorias_max", "defensas", "defensas_max"}},
      {"MCs y Supplies", {"mc", "supplies"}},
      {"Supplies en el siguiente", {"supplies_siguiente", "supplies_nuevas"}},
      {"Col. actuales", {"colonos", "colonos_max", "colonos_crecimiento", "colonos_nuevos"}},
      {"% Impuestos, Felicidad, MCs, ",
       {"colonos_impuesto", "colonos_felicidad", "colonos_mc", "colonos_felicidad_siguiente"}},
      {"Mínimos crecimiento"_cp850, {"minimo_1", "minimo_5", "minimo_10", "minimo_nuecol"}},
      {"Nat. actuales", {"nativos", "nativos_max", "nativos_crecimiento", "nativos_nuevos"}},
      {"% Impuestos, Felicidad, MCs y",
       {"nativos_impuesto", "nativos_felicidad", "nativos_mc", "nativos_felicidad_siguiente"}},
      {"Imp., MCs y Felicidad", {"impuesto_futuro", "mc_futuros", "felicidad_futura"}},
      {"Nº de turnos para asimilar"_cp850, {"turnos_asimilacion"}},
      {"Clanes necesarios para suplies", {"clanes_bovinoides"}},
      {"Col. mínimos para Amorfos"_cp850, {"amorfos_minimo", "amorfos_devorados"}},
      {"Los colonos no crecen", {"amorfos_devorados"}},
  };
  return lines;
}

std::string Utf8(std::string_view cp850) {
  std::string text;
  rules::AppendCp850AsUtf8(cp850, text);
  return text;
}

std::string Trimmed(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  std::size_t start = text.find_first_not_of(' ');
  // A text that is empty or all spaces has no last character to keep and gives "".
  return end == std::string_view::npos ? "" : std::string(text.substr(start, end - start + 1));
}

// The figures after the label's ": ", without grouping, overflow marks and
// the "/" of the structures line.
std::vector<std::string> Figures(std::string_view line) {
  // A slash becomes a space and so parts two figures, while the dropped marks leave no gap:
  // "1,234/500+" is read as "1234" and "500". The line must hold ": ", since the reading starts
  // just after it.
  std::string values;
  for (char c : line.substr(line.find(": ") + 2))
    if (c == '/')
      values += ' ';
    else if (c != ',' && c != '%' && c != '+')
      values += c;
  std::istringstream words(values);
  std::vector<std::string> figures;
  for (std::string word; words >> word;) figures.push_back(word);
  return figures;
}

void ReadLine(std::string_view line, ReportFigures& figures) {
  for (const LineColumns& numeric : NumericLines()) {
    if (line.substr(0, numeric.prefix.size()) != numeric.prefix) continue;
    std::vector<std::string> values = Figures(line);
    // The shorter list ends the loop: figures beyond the columns are left out, and a column
    // without a figure stays unset.
    for (std::size_t i = 0; i < numeric.columns.size() && i < values.size(); ++i)
      if (!numeric.columns[i].empty()) figures[numeric.columns[i]] = values[i];
    return;
  }
  // A line without ": " gives an empty rest.
  const std::string_view rest =
      line.substr(line.find(": ") == std::string_view::npos ? line.size() : line.find(": ") + 2);
  if (line.starts_with("Propietario")) figures["propietario_nombre"] = Trimmed(Utf8(rest));
  if (line.starts_with("Característica"_cp850))
    figures["nativos_caracteristica"] = Trimmed(Utf8(rest));
  if (line.starts_with("Nat., Raza")) {
    // Race, government and income stand between " - " marks of three characters. In "Ab - Cd - 5"
    // the marks are at 2 and 7, so the government starts at 5 and is 7 - 2 - 3 = 2 characters
    // long.
    const std::size_t first = rest.find(" - "), second = rest.find(" - ", first + 3);
    figures["nativos_raza_nombre"] = Utf8(rest.substr(0, first));
    figures["nativos_gobierno_nombre"] = Utf8(rest.substr(first + 3, second - first - 3));
    figures["nativos_recaudacion"] = Trimmed(rest.substr(second + 3));
  }
  if (line.starts_with("Se puede construir")) {
    // The ": " put in front makes Figures read the whole line, label words included.
    std::vector<std::string> values = Figures(std::string(": ") + std::string(line));
    // When the line ends in " MCs" that word is the last value and the missing amount the one
    // before it; with any other ending the figure is "0".
    figures["starbase_faltan_mc"] = line.ends_with(" MCs") ? values[values.size() - 2] : "0";
  }
  if (line.starts_with("Turno para Starbase")) {
    // A digit in the rest tells a turn from a note, so a block's line fills one of the two columns
    // and leaves the other unset.
    const bool turn = rest.find_first_of("0123456789") != std::string_view::npos;
    figures[turn ? "starbase_turno" : "starbase_nota"] = turn ? Figures(line)[0] : Trimmed(rest);
  }
  for (std::string_view mineral : {"Neutronium", "Duranium", "Tritanium", "Molybdenum"}) {
    if (!line.starts_with(mineral)) continue;
    std::string name(mineral);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> values = Figures(line);
    // A mineral can start two kinds of line: its stocks, with four figures, and its depletion,
    // with two. The count keeps them apart, and any other count stores nothing. The lower-case
    // name starts the column, as in "neutronium_superficie".
    if (line.find("sup., plan.") != std::string_view::npos && values.size() == 4) {
      figures[name + "_superficie"] = values[0];
      figures[name + "_planeta"] = values[1];
      figures[name + "_densidad"] = values[2];
      figures[name + "_extraccion"] = values[3];
    } else if (values.size() == 2) {
      figures[name + "_agotamiento"] = values[0];
      figures[name + "_agotamiento_max"] = values[1];
    }
  }
}

}  // namespace

std::map<int, ReportFigures> ReportFiguresByPlanet(std::string_view report) {
  std::map<int, ReportFigures> planets;
  // Reading starts at this heading, so blocks before it are not seen; a report without it gives an
  // empty map.
  std::size_t at = report.find("\r\nPlanetas nuevos\r\n");
  ReportFigures* block = nullptr;
  ReportFigures ignored;
  while (at != std::string_view::npos && at < report.size()) {
    std::size_t end = report.find("\r\n", at);
    // A last line without its CR LF is not read.
    if (end == std::string_view::npos) break;
    std::string_view line = report.substr(at, end - at);
    at = end + 2;
    if (line.starts_with("Planeta : ")) {
      std::vector<std::string> values = Figures(line);
      int id = std::stoi(values[0]);
      // A later block of the same planet is read into a map that is thrown away, so the first
      // block's figures stand. The pointer stays good while planets are added, since std::map does
      // not move its elements.
      block = planets.contains(id) ? &ignored : &planets[id];
      if (block != &ignored) (*block)["planeta"] = values[0];
      continue;
    }
    // Lines between the heading and the first planet belong to no block.
    if (block != nullptr) ReadLine(line, *block);
  }
  return planets;
}

const std::map<std::string, std::string>& OptionalColumns() {
  static const std::map<std::string, std::string> columns = {
      {"starbase_faltan_mc", "the starbase line"},
      {"nativos", "the native lines"},
      {"nativos_raza_nombre", "the native lines"},
      {"nativos_caracteristica", "the native lines"},
      {"nativos_mc", "the native lines"},
      {"impuesto_futuro", "the native tax line"},
      {"turnos_asimilacion", "the assimilation line"},
      {"clanes_bovinoides", "the Bovinoid line"},
      {"amorfos_minimo", "the Amorphous line of growing colonists"},
      {"amorfos_devorados", "an Amorphous line"},
      {"starbase_turno", "a starbase turn"},
      {"starbase_nota", "a starbase turn's note"},
  };
  return columns;
}

}  // namespace keldran::testing
