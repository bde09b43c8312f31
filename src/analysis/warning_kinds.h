// The kinds of warnings: their numbers, the keys the outputs mark them
// with, their groups and their places in the page's list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace keldran::analysis {

// Each kind, numbered as the rules number them.
enum class WarningKind : uint8_t {
  ColonistsLost = 1,       // pierde-colonos
  AmorphousEat,            // amorfos
  NativesStopPaying,       // nativos-sin-pagar
  ColonistsStopGrowing,    // colonos-sin-crecer
  ColonistHappinessFalls,  // felicidad-colonos (within the forecast)
  NativeHappinessFalls,    // felicidad-nativos (within the forecast)
  ColonistTax,             // impuesto-colonos
  NativeTax,               // impuesto-nativos
  Structures,              // estructuras
  Depletion,               // agotamiento (one per mineral)
  Starbase,                // starbase
  ColonistsStalled,        // colonos-parados
  ColonistsTooFew,         // colonos-pocos
  Setting,                 // ajuste (names no planet)
  ColonistsRecover,        // colonos-recuperan
};
inline constexpr std::size_t kWarningKindCount = 15;

enum class WarningGroup : uint8_t { Urgent, Gain, Notice };

// "pierde-colonos", "amorfos", ...: the key the outputs mark a warning with.
std::string_view WarningKey(WarningKind kind);
WarningGroup GroupOf(WarningKind kind);
// The kind's place in the page's list: group by group, each group's kinds
// in their order.
std::size_t ListedPlace(WarningKind kind);

}  // namespace keldran::analysis
