// A planet's row of figures: what its full block shows, column by column,
// as numbers and texts. Every output but the text report is written from
// these rows, each formatting the figures its own way.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/figure_columns.h"
#include "analysis/planet_analysis.h"

namespace keldran::analysis {

// The texts of a row. A planet's texts are the same on all its rows (the
// forecast changes no name), so a row names them and the writers convert
// each once per planet.
enum class PlanetText : uint8_t {
  Name,
  OwnerName,
  Route,
  FriendlyCode,
  NativeRaceName,
  GovernmentName,
  NativeTrait,
  NoteNoMineral,    // "No hay mineral suficiente."
  NoteUnavailable,  // "No disponible."
};
inline constexpr std::size_t kPlanetTextCount = 9;

// One cell: empty where the block does not show the figure. A whole figure
// is the integer the report's field shows (rounded as it rounds); a real
// keeps its value, to be shown with two decimals.
enum class CellKind : uint8_t { Empty, Integer, Real, Text };
struct Cell {
  CellKind Kind = CellKind::Empty;
  PlanetText Text = PlanetText::Name;  // of a text cell
  int64_t Integer = 0;
  double Real = 0;

  bool IsEmpty() const { return Kind == CellKind::Empty; }
  bool Is(int64_t whole) const { return Kind == CellKind::Integer && Integer == whole; }
};

using PlanetRow = std::array<Cell, kFigureColumnCount>;

PlanetRow MakePlanetRow(const PlanetAnalysis& block);

// The row's planet has no starbase and a starbase's minerals on its surface.
inline bool StarbaseCandidate(const PlanetRow& row) {
  return row[FigureColumn("starbase_posible")].Is(1);
}
// And the megacredits too: the starbase can be built on the row's turn.
inline bool StarbaseReady(const PlanetRow& row) {
  return StarbaseCandidate(row) && row[FigureColumn("starbase_faltan_mc")].Is(0);
}

}  // namespace keldran::analysis
