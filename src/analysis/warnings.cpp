#include "analysis/warnings.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "analysis/minerals.h"

namespace keldran::analysis {
namespace {

// Colonists grow from this happiness on, natives pay taxes from that one.
constexpr int64_t kColonistsGrowFrom = 70;
constexpr int64_t kNativesPayFrom = 30;
// A mineral running out within this many turns is worth a notice.
constexpr int64_t kDepletionTurnsAhead = 10;

// A cell's whole figure; none for an empty cell, so that no comparison
// with it holds.
using Figure = std::optional<int64_t>;

Figure At(const PlanetRow& row, std::size_t column) {
  const Cell& cell = row[column];
  if (cell.Kind != CellKind::Integer) return std::nullopt;
  return cell.Integer;
}
int64_t ValueAt(const PlanetRow& row, std::size_t column) { return At(row, column).value_or(0); }

bool Below(Figure value, Figure limit) { return value && limit && *value < *limit; }
bool Above(Figure value, Figure limit) { return Below(limit, value); }

bool HasColonists(const PlanetRow& row) { return Above(At(row, FigureColumn("colonos")), 0); }
bool ColonistsGrow(const PlanetRow& row) {
  return Below(At(row, FigureColumn("colonos")), At(row, FigureColumn("colonos_max")));
}
bool NativesPay(const PlanetRow& row) {
  return !row[FigureColumn("nativos")].IsEmpty() && Above(At(row, FigureColumn("nativos_mc")), 0);
}

bool ColonistsStopGrowing(const PlanetRow& row) {
  return HasColonists(row) && ColonistsGrow(row) &&
         Below(At(row, FigureColumn("colonos_felicidad_siguiente")), kColonistsGrowFrom);
}
bool NativesStopPaying(const PlanetRow& row) {
  return NativesPay(row) &&
         Below(At(row, FigureColumn("nativos_felicidad_siguiente")), kNativesPayFrom);
}

// The warnings of one planet as they are found, in kind order.
class WarningList {
 public:
  explicit WarningList(const PlanetRow& row)
      : planet_(static_cast<int16_t>(ValueAt(row, FigureColumn("planeta")))) {}

  void Add(WarningKind kind, std::initializer_list<int64_t> figures, uint8_t detail = 0) {
    Warning warning{kind, planet_, {}, detail};
    std::copy(figures.begin(), figures.end(), warning.Figures.begin());
    list_.push_back(warning);
  }
  void Add(Warning warning) {
    warning.PlanetId = planet_;
    list_.push_back(warning);
  }
  std::vector<Warning> Take() { return std::move(list_); }

 private:
  int16_t planet_;
  std::vector<Warning> list_;
};

void AddTaxAdvice(const PlanetRow& row, WarningList& list) {
  const Figure steadyIncome = At(row, FigureColumn("colonos_mc_estable"));
  const Figure colonistIncome = At(row, FigureColumn("colonos_mc"));
  if (Above(steadyIncome, colonistIncome))
    list.Add(
        WarningKind::ColonistTax,
        {ValueAt(row, FigureColumn("colonos_impuesto_estable")), *steadyIncome, *colonistIncome},
        ColonistsGrow(row) ? 1 : 0);
  const Figure bestIncome = At(row, FigureColumn("mc_futuros"));
  const Figure nativeIncome = At(row, FigureColumn("nativos_mc"));
  if (Above(bestIncome, nativeIncome))
    list.Add(WarningKind::NativeTax,
             {ValueAt(row, FigureColumn("impuesto_futuro")), *bestIncome, *nativeIncome,
              ValueAt(row, FigureColumn("felicidad_futura"))});
}

// One warning naming every structure above its limit.
void AddStructures(const PlanetRow& row, WarningList& list) {
  constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kStructures = {{
      {FigureColumn("minas"), FigureColumn("minas_max")},
      {FigureColumn("factorias"), FigureColumn("factorias_max")},
      {FigureColumn("defensas"), FigureColumn("defensas_max")},
  }};
  Warning warning{WarningKind::Structures, 0, {}, 0};
  std::size_t figure = 0;
  for (std::size_t i = 0; i < kStructures.size(); ++i) {
    const Figure count = At(row, kStructures[i].first);
    const Figure limit = At(row, kStructures[i].second);
    if (!Above(count, limit)) continue;
    warning.Figures[figure++] = *count;
    warning.Figures[figure++] = *limit;
    warning.Detail = static_cast<uint8_t>(warning.Detail | (1U << i));
  }
  if (warning.Detail != 0) list.Add(warning);
}

void AddDepletion(const PlanetRow& row, WarningList& list) {
  const Figure turn = At(row, FigureColumn("turno"));
  if (!turn) return;
  for (std::size_t mineral = 0; mineral < kReportMinerals.size(); ++mineral) {
    const Figure depletion =
        At(row, FigureColumn("neutronium_agotamiento") + mineral * kMineralColumns);
    if (Above(depletion, 0) && !Above(depletion, *turn + kDepletionTurnsAhead))
      list.Add(WarningKind::Depletion, {*depletion}, static_cast<uint8_t>(mineral));
  }
}

void AddStarbase(const PlanetRow& row, WarningList& list) {
  if (StarbaseReady(row)) list.Add(WarningKind::Starbase, {});
}

}  // namespace

PlanetWarningScan::PlanetWarningScan(const PlanetRow& current) : current_(current) {}

void PlanetWarningScan::AddForecast(const PlanetRow& row) {
  const int64_t turn = ValueAt(row, FigureColumn("turno"));
  if (colonistHappinessTurn_ == 0 &&
      Below(At(row, FigureColumn("colonos_felicidad")), kColonistsGrowFrom))
    colonistHappinessTurn_ = turn;
  // A row without natives has no happiness of theirs, so it never holds.
  if (nativeHappinessTurn_ == 0 &&
      Below(At(row, FigureColumn("nativos_felicidad")), kNativesPayFrom))
    nativeHappinessTurn_ = turn;
}

std::vector<Warning> PlanetWarningScan::Finish() const {
  const PlanetRow& row = current_;
  WarningList list(row);
  const Figure newColonists = At(row, FigureColumn("colonos_nuevos"));
  if (Below(newColonists, 0))
    list.Add(WarningKind::ColonistsLost, {-*newColonists, ValueAt(row, FigureColumn("colonos")),
                                          ValueAt(row, FigureColumn("colonos_max"))});
  const Figure eaten = At(row, FigureColumn("amorfos_devorados"));
  if (Above(eaten, 0)) list.Add(WarningKind::AmorphousEat, {*eaten});
  const bool stopPaying = NativesStopPaying(row);
  if (stopPaying)
    list.Add(WarningKind::NativesStopPaying,
             {ValueAt(row, FigureColumn("nativos_felicidad_siguiente"))});
  const bool stopGrowing = ColonistsStopGrowing(row);
  if (stopGrowing)
    list.Add(WarningKind::ColonistsStopGrowing,
             {ValueAt(row, FigureColumn("colonos_felicidad_siguiente"))});
  if (!stopGrowing && HasColonists(row) && colonistHappinessTurn_ != 0)
    list.Add(WarningKind::ColonistHappinessFalls, {colonistHappinessTurn_});
  if (!stopPaying && NativesPay(row) && nativeHappinessTurn_ != 0)
    list.Add(WarningKind::NativeHappinessFalls, {nativeHappinessTurn_});
  AddTaxAdvice(row, list);
  AddStructures(row, list);
  AddDepletion(row, list);
  AddStarbase(row, list);
  return list.Take();
}

std::string_view WarningKey(WarningKind kind) {
  constexpr std::array<std::string_view, kWarningKindCount> keys = {
      "pierde-colonos",    "amorfos",           "nativos-sin-pagar", "colonos-sin-crecer",
      "felicidad-colonos", "felicidad-nativos", "impuesto-colonos",  "impuesto-nativos",
      "estructuras",       "agotamiento",       "starbase"};
  return keys[static_cast<std::size_t>(kind) - 1];
}

WarningGroup GroupOf(WarningKind kind) {
  if (kind <= WarningKind::NativeHappinessFalls) return WarningGroup::Urgent;
  if (kind <= WarningKind::Structures) return WarningGroup::Gain;
  return WarningGroup::Notice;
}

}  // namespace keldran::analysis
