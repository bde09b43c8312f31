// Warnings and advice of an own planet: what needs the player's attention
// this turn, read from the planet's rows (its current one and its
// forecast), each kind a value holding the figures its sentence names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/planet_row.h"
#include "analysis/searches/colonist_tax_trials.h"
#include "analysis/warning_kinds.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// The figures of each kind, in the order its sentence names them.
struct ColonistsLost {
  int64_t Lost = 0, Clans = 0, Limit = 0;
  bool operator==(const ColonistsLost&) const = default;
};
struct AmorphousEat {
  int64_t Eaten = 0;
  bool operator==(const AmorphousEat&) const = default;
};
struct NativesStopPaying {
  int64_t HappinessNext = 0;
  bool operator==(const NativesStopPaying&) const = default;
};
struct ColonistsStopGrowing {
  int64_t HappinessNext = 0;
  std::optional<int64_t> SteadyRate;  // the rate at which they keep growing
  bool operator==(const ColonistsStopGrowing&) const = default;
};
struct ColonistHappinessFalls {
  int64_t Turn = 0;
  bool operator==(const ColonistHappinessFalls&) const = default;
};
struct NativeHappinessFalls {
  int64_t Turn = 0;
  bool operator==(const NativeHappinessFalls&) const = default;
};
// Clans a turn at two tax rates.
struct NewClans {
  int64_t AtRate = 0, Now = 0;
  bool operator==(const NewClans&) const = default;
};
struct ColonistTax {
  int64_t Rate = 0, Income = 0, IncomeNow = 0;
  std::optional<NewClans> Growth;  // when the rate changes their new clans
  bool operator==(const ColonistTax&) const = default;
};
struct NativeTax {
  int64_t Rate = 0, Income = 0, IncomeNow = 0, HappinessNext = 0;
  bool operator==(const NativeTax&) const = default;
};
struct StructureExcess {
  int64_t Count = 0, Limit = 0;
  bool operator==(const StructureExcess&) const = default;
};
struct Structures {
  std::array<std::optional<StructureExcess>, 3> Over;  // mines, factories, defences
  bool operator==(const Structures&) const = default;
};
struct Depletion {
  std::size_t Mineral = 0;  // 0 neutronium to 3 molybdenum, in the report's order
  int64_t Turn = 0;
  bool operator==(const Depletion&) const = default;
};
struct Starbase {
  std::optional<int64_t> SellSupplies;  // when the megacredits alone fall short
  bool operator==(const Starbase&) const = default;
};
struct HappinessFall {
  int64_t Tax = 0, Fall = 0;
  std::optional<int64_t> SteadyRate;  // none: it falls even untaxed
  bool operator==(const HappinessFall&) const = default;
};
struct ColonistsStalled {
  int64_t Happiness = 0;
  std::optional<HappinessFall> Falling;
  std::optional<TaxAndTurn> GrowAgain;  // the highest rate that brings growth back
  bool operator==(const ColonistsStalled&) const = default;
};
struct ColonistsTooFew {
  int64_t Clans = 0, GrowFrom = 0;
  bool operator==(const ColonistsTooFew&) const = default;
};
// A limit's value refused: its range, and the default used instead.
struct RefusedLimit {
  bool OutOfRange = false;  // a whole number, but beyond the range
  int64_t Lowest = 0, Highest = 0, Used = 0;
  bool operator==(const RefusedLimit&) const = default;
};
// A numeric setting whose text is not a number read whole, or a limit's
// refused. Texts as the settings file gives them (code page 850).
struct Setting {
  std::string Key, Value;
  double Read = 0;
  std::optional<int64_t> Horizon;  // TURNOSANALISIS: the forecast's turns
  std::optional<RefusedLimit> Limit = std::nullopt;
  bool operator==(const Setting&) const = default;
};
struct ColonistsRecover {
  int64_t Rise = 0, Happiness = 0;
  std::optional<int64_t> GrowTurn;  // the first with more clans than the row before
  bool operator==(const ColonistsRecover&) const = default;
};

// In kind order: the index of an alternative is its kind's number - 1.
using WarningFigures =
    std::variant<ColonistsLost, AmorphousEat, NativesStopPaying, ColonistsStopGrowing,
                 ColonistHappinessFalls, NativeHappinessFalls, ColonistTax, NativeTax, Structures,
                 Depletion, Starbase, ColonistsStalled, ColonistsTooFew, Setting, ColonistsRecover>;
static_assert(std::variant_size_v<WarningFigures> == kWarningKindCount);

struct Warning {
  int16_t PlanetId = 0;  // 0 for a setting
  WarningFigures Figures;

  WarningKind Kind() const { return static_cast<WarningKind>(Figures.index() + 1); }
  bool operator==(const Warning&) const = default;
};

// Fed a planet's current row, then its forecast rows in turn order. A
// comparison with an empty cell never holds. The record and the context
// are the current row's: the colonists' climate, the clans at another rate
// and the forecast with the tax held are computed from them.
class PlanetWarningScan {
 public:
  PlanetWarningScan(const PlanetRow& current, const record::PlanetRecord& planet,
                    const AnalysisContext& context, int forecastTurns);
  void AddForecast(const PlanetRow& row);
  // The planet's warnings, in kind order (depletion in the minerals' order).
  std::vector<Warning> Finish() const;

  // What the forecast rows showed first; 0 none yet.
  struct FirstTurns {
    int64_t ColonistsBelow70 = 0;
    int64_t NativesBelow30 = 0;  // a row with natives
    int64_t MoreClans = 0;       // a row with more clans, the row before growing
  };

 private:
  PlanetRow current_;
  record::PlanetRecord planet_;
  AnalysisContext context_;
  int forecastTurns_;
  FirstTurns first_;
  FirstRiseInClans rise_;
};

// Whether the planet's climate lets colonists grow at all: their growth
// rate untaxed and at happiness 100.
bool ClimateLetsColonistsGrow(const record::PlanetRecord& planet, const AnalysisContext& context);

// The numeric settings whose line in effect is not a number read whole
// (TURNOSANALISIS after an optional leading R), in the order given.
std::vector<Warning> SettingWarnings(std::span<const rules::SettingText> texts,
                                     const rules::Settings& settings, int16_t turnNumber);

}  // namespace keldran::analysis
