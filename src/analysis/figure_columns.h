// The columns of a planet's row of figures (the spreadsheet's, in its order),
// and what each holds. A column is named once here and found by name at
// compile time, so a misspelt name does not build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace keldran::analysis {

inline constexpr std::array<std::string_view, 83> kFigureColumns = {
    "turno", "planeta", "nombre", "propietario", "propietario_nombre", "ruta", "temperatura",
    "codigo", "starbase", "starbase_posible", "starbase_faltan_mc", "cazas", "minas", "minas_max",
    "factorias", "factorias_max", "defensas", "defensas_max", "mc", "supplies",
    "supplies_siguiente", "supplies_nuevas", "colonos", "colonos_max", "colonos_crecimiento",
    "colonos_nuevos", "colonos_impuesto", "colonos_felicidad", "colonos_mc",
    "colonos_felicidad_siguiente", "minimo_1", "minimo_5", "minimo_10", "minimo_nuecol",
    "nativos_raza", "nativos_raza_nombre", "nativos_gobierno", "nativos_gobierno_nombre",
    "nativos_recaudacion", "nativos_caracteristica", "nativos", "nativos_max",
    "nativos_crecimiento", "nativos_nuevos", "nativos_impuesto", "nativos_felicidad", "nativos_mc",
    "nativos_felicidad_siguiente", "impuesto_futuro", "mc_futuros", "felicidad_futura",
    "turnos_asimilacion", "clanes_bovinoides", "amorfos_minimo", "amorfos_devorados",
    "starbase_turno", "starbase_nota",
    // For each mineral, in the report's order.
    "neutronium_superficie", "neutronium_planeta", "neutronium_densidad", "neutronium_extraccion",
    "neutronium_agotamiento", "neutronium_agotamiento_max", "duranium_superficie",
    "duranium_planeta", "duranium_densidad", "duranium_extraccion", "duranium_agotamiento",
    "duranium_agotamiento_max", "tritanium_superficie", "tritanium_planeta", "tritanium_densidad",
    "tritanium_extraccion", "tritanium_agotamiento", "tritanium_agotamiento_max",
    "molybdenum_superficie", "molybdenum_planeta", "molybdenum_densidad", "molybdenum_extraccion",
    "molybdenum_agotamiento", "molybdenum_agotamiento_max",
    // Appended, so that files read by column position keep their meaning.
    "colonos_impuesto_estable", "colonos_mc_estable"};

inline constexpr std::size_t kFigureColumnCount = kFigureColumns.size();
// The columns of one mineral: surface, ground, density, extraction and the
// two depletion turns.
inline constexpr std::size_t kMineralColumns = 6;

// Not constexpr: reached in a consteval call, it is a compile error.
inline void NoSuchFigureColumn() {}

// The index of the column named name; no such column does not compile.
consteval std::size_t FigureColumn(std::string_view name) {
  for (std::size_t i = 0; i < kFigureColumnCount; ++i)
    if (kFigureColumns[i] == name) return i;
  NoSuchFigureColumn();
  return kFigureColumnCount;
}

// What a column's cells hold when they are not empty.
enum class ColumnKind : uint8_t {
  Integer,  // a whole number
  Real,     // a figure with two decimals (the growth rates)
  Text,     // a text of the game's files or of the program
};

inline constexpr std::array<std::string_view, 8> kTextColumns = {"nombre",
                                                                 "propietario_nombre",
                                                                 "ruta",
                                                                 "codigo",
                                                                 "nativos_raza_nombre",
                                                                 "nativos_gobierno_nombre",
                                                                 "nativos_caracteristica",
                                                                 "starbase_nota"};

constexpr ColumnKind KindOfColumn(std::string_view name) {
  if (name == "colonos_crecimiento" || name == "nativos_crecimiento") return ColumnKind::Real;
  for (std::string_view text : kTextColumns)
    if (text == name) return ColumnKind::Text;
  return ColumnKind::Integer;
}

inline constexpr std::array<ColumnKind, kFigureColumnCount> kColumnKinds = [] {
  std::array<ColumnKind, kFigureColumnCount> kinds{};
  for (std::size_t i = 0; i < kFigureColumnCount; ++i) kinds[i] = KindOfColumn(kFigureColumns[i]);
  return kinds;
}();

}  // namespace keldran::analysis
