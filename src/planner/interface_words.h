// The words of the planner module's interface, each by its name: the orders
// a script fills, what this turn's orders do, the settings and the
// refusals. A word's position is its place in its table, and every user
// (the page's script, the tests, the tools) looks it up by name; the page
// gets the tables in its data. A word is added with one line here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

#include "rules/settings.h"

namespace keldran::planner {

struct InterfaceWord {
  std::string_view Name;
  int32_t Low;
  int32_t High;
};

inline constexpr int32_t kMostCount = std::numeric_limits<int16_t>::max();
inline constexpr int32_t kMostSale = std::numeric_limits<int32_t>::max();

// A rate counts only where its «_dado» word is 1. All zero: the planet
// left as it is.
inline constexpr InterfaceWord kOrderWordTable[] = {
    {"colonos_impuesto_dado", 0, 1},
    {"colonos_impuesto", 0, 100},
    {"colonos_estable", 0, 1},
    {"nativos_impuesto_dado", 0, 1},
    {"nativos_impuesto", 0, 100},
    {"nativos_mejor", 0, 1},
    {"factorias", 0, kMostCount},  // units a turn
    {"minas", 0, kMostCount},
    {"defensas", 0, kMostCount},
    {"construir_todo", 0, 1},
    {"vender_supplies", 0, kMostSale},  // a turn
    {"vender_para_construir", 0, 1},
    {"solo_este_turno", 0, 1},
    {"colonos_suelo", 0, 1},
    {"colonos_crecer_hasta", 0, kMostCount},  // a turn after the current one; 0 none
    {"nativos_suelo", 0, 1},
    {"factorias_todas", 0, 1},
    {"minas_todas", 0, 1},
    {"defensas_todas", 0, 1},
    {"respetar_limites", 0, 1},
};

// What this turn's orders do at the current turn, for the orders the player
// gives in the game's client.
inline constexpr InterfaceWord kThisTurnWordTable[] = {
    {"factorias", 0, kMostCount},  // built
    {"minas", 0, kMostCount},
    {"defensas", 0, kMostCount},
    {"vendidas", 0, kMostSale},  // supplies sold by the sale
    {"vendidas_para_construir", 0, kMostSale},
    {"colonos_impuesto", 0, 100},  // after the orders
    {"nativos_impuesto", 0, 100},
};

inline constexpr int32_t kLeast16 = std::numeric_limits<int16_t>::min();
inline constexpr int32_t kMost16 = std::numeric_limits<int16_t>::max();

// A field of rules::Settings, 16-bit or a limit's; the mode of
// TURNOSANALISIS has none.
struct SettingsWord {
  InterfaceWord Word;
  int16_t rules::Settings::*Field;
  int32_t rules::Settings::*Limit = nullptr;
};

// A limit's word: its key, its range and its field.
constexpr SettingsWord LimitWord(std::size_t limit) {
  const rules::LimitKey& key = rules::kLimitKeys[limit];
  return {{key.Key, key.Lowest, key.Highest}, nullptr, key.Field};
}

inline constexpr SettingsWord kSettingsWordTable[] = {
    {{"NUECOL", kLeast16, kMost16}, &rules::Settings::NueCol},
    {{"RATIOIMP", kLeast16, kMost16}, &rules::Settings::RatioImp},
    {{"RATIOMIN", kLeast16, kMost16}, &rules::Settings::RatioMin},
    {{"MAXMIN", kLeast16, kMost16}, &rules::Settings::MaxMin},
    {{"MAXFAC", kLeast16, kMost16}, &rules::Settings::MaxFac},
    {{"MAXDEF", kLeast16, kMost16}, &rules::Settings::MaxDef},
    {{"CLP", kLeast16, kMost16}, &rules::Settings::CLP},
    {{"CLD", kLeast16, kMost16}, &rules::Settings::CLD},
    {{"CDR", kLeast16, kMost16}, &rules::Settings::CDR},
    {{"CAR", kLeast16, kMost16}, &rules::Settings::CAR},
    {{"HIS", kLeast16, kMost16}, &rules::Settings::HIS},
    {{"TURNOSANALISIS", kLeast16, kMost16}, &rules::Settings::TurnosAnalisis},
    {{"TURNOSANALISIS_MODO", 0, 'R'}, nullptr},  // 0, 'R' or 'A'
    LimitWord(0),
    LimitWord(1),
    LimitWord(2),
    LimitWord(3),
};
static_assert(rules::kLimitKeys.size() == 4, "each limit has its word above");

// A planet's proposal (analysis/searches/proposal.h), after its orders'
// words: whether it is planned at all, and for each limit whether it held
// a build back, which structure (0 factories, 1 mines, 2 defences) and how
// many of it the proposal built in all.
inline constexpr InterfaceWord kProposalWordTable[] = {
    {"planeable", 0, 1},
    {"frena_felcol", 0, 1},
    {"frena_felcol_estructura", 0, 2},
    {"frena_felcol_construidas", 0, kMostSale},
    {"frena_felnat", 0, 1},
    {"frena_felnat_estructura", 0, 2},
    {"frena_felnat_construidas", 0, kMostSale},
    {"frena_reserva", 0, 1},
    {"frena_reserva_estructura", 0, 2},
    {"frena_reserva_construidas", 0, kMostSale},
};

// The module's negative results, by what it refuses.
struct Refusal {
  std::string_view Name;
  int32_t Value;
};

inline constexpr Refusal kRefusalTable[] = {
    {"bloque_nulo", -1},        // a null pointer for a block
    {"ajuste_fuera", -2},       // a settings word out of its field
    {"raza_fuera", -3},         // not 1 to 11
    {"turnos_fuera", -4},       // a turn out of 0..32,767, or more turns than a forecast has
    {"temperatura_fuera", -5},  // outside 0..100: no planner for it
    {"orden_fuera", -6},        // an order word out of its range
    {"sin_sitio", -7},          // fewer cells than the rows need
};

inline constexpr std::size_t kOrderWords = std::size(kOrderWordTable);
inline constexpr std::size_t kThisTurnWords = std::size(kThisTurnWordTable);
inline constexpr std::size_t kSettingsWords = std::size(kSettingsWordTable);
inline constexpr std::size_t kProposalWords = std::size(kProposalWordTable);

constexpr std::string_view NameOf(const InterfaceWord& word) { return word.Name; }
constexpr std::string_view NameOf(const SettingsWord& word) { return word.Word.Name; }
constexpr std::string_view NameOf(const Refusal& refusal) { return refusal.Name; }

// The position of a named entry of a table; the table's size for none.
template <typename Entry, std::size_t Size>
constexpr std::size_t PositionOf(const Entry (&table)[Size], std::string_view name) {
  for (std::size_t i = 0; i < Size; ++i)
    if (NameOf(table[i]) == name) return i;
  return Size;
}

// Not constexpr: reached in a consteval call, it is a compile error.
inline void NoSuchWord() {}

template <typename Entry, std::size_t Size>
consteval std::size_t NamedPosition(const Entry (&table)[Size], std::string_view name) {
  const std::size_t at = PositionOf(table, name);
  if (at == Size) NoSuchWord();
  return at;
}

// The position of a named word; a name not in its table does not compile.
consteval std::size_t OrderWord(std::string_view name) {
  return NamedPosition(kOrderWordTable, name);
}
consteval std::size_t ThisTurnWord(std::string_view name) {
  return NamedPosition(kThisTurnWordTable, name);
}
consteval std::size_t SettingsWordAt(std::string_view name) {
  return NamedPosition(kSettingsWordTable, name);
}
consteval std::size_t ProposalWord(std::string_view name) {
  return NamedPosition(kProposalWordTable, name);
}
consteval int32_t Refused(std::string_view name) {
  return kRefusalTable[NamedPosition(kRefusalTable, name)].Value;
}

}  // namespace keldran::planner
