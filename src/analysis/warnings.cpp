#include "analysis/warnings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "analysis/forecast.h"
#include "analysis/minerals.h"
#include "analysis/starbase.h"
#include "rules/population.h"
#include "rules/text_trim.h"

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
bool NativesPay(const PlanetRow& row) {
  return !row[FigureColumn("nativos")].IsEmpty() && Above(At(row, FigureColumn("nativos_mc")), 0);
}
// "Grow now": a growth rate above 0 (not the new clans, which for race 6
// hold assimilated natives).
bool GrowsNow(const PlanetRow& row) {
  const Cell& cell = row[FigureColumn("colonos_crecimiento")];
  return cell.Kind == CellKind::Real && cell.Real > 0;
}
bool HappyEnoughToGrow(const PlanetRow& row) {
  return !Below(At(row, FigureColumn("colonos_felicidad")), kColonistsGrowFrom) &&
         At(row, FigureColumn("colonos_felicidad")).has_value();
}

bool NativesWillStopPaying(const PlanetRow& row) {
  return NativesPay(row) &&
         Below(At(row, FigureColumn("nativos_felicidad_siguiente")), kNativesPayFrom);
}

// The facts of one planet's current row that several kinds share.
struct PlanetFacts {
  const PlanetRow& Row;
  bool CanGrow = false;  // room, and a climate that lets them grow
  bool GrowNow = false;
};

std::optional<ColonistsLost> LostColonists(const PlanetRow& row) {
  const Figure added = At(row, FigureColumn("colonos_nuevos"));
  if (!HasColonists(row) || !Below(added, 0)) return std::nullopt;
  return ColonistsLost{-*added, ValueAt(row, FigureColumn("colonos")),
                       ValueAt(row, FigureColumn("colonos_max"))};
}

std::optional<ColonistsStopGrowing> StopGrowing(const PlanetFacts& facts) {
  const Figure next = At(facts.Row, FigureColumn("colonos_felicidad_siguiente"));
  if (!facts.CanGrow || !facts.GrowNow || !Below(next, kColonistsGrowFrom)) return std::nullopt;
  return ColonistsStopGrowing{*next, At(facts.Row, FigureColumn("colonos_impuesto_estable"))};
}

// Below 70 and not rising: kinds 12 and 15 split the colonies that cannot
// grow for their happiness by where it goes.
bool UnhappyColony(const PlanetFacts& facts) {
  return facts.CanGrow &&
         Below(At(facts.Row, FigureColumn("colonos_felicidad")), kColonistsGrowFrom) &&
         At(facts.Row, FigureColumn("colonos_felicidad_siguiente")).has_value();
}

std::optional<HappinessFall> FallOf(const PlanetRow& row) {
  const int64_t now = ValueAt(row, FigureColumn("colonos_felicidad"));
  const int64_t next = ValueAt(row, FigureColumn("colonos_felicidad_siguiente"));
  if (next >= now) return std::nullopt;
  return HappinessFall{ValueAt(row, FigureColumn("colonos_impuesto")), now - next,
                       At(row, FigureColumn("colonos_impuesto_estable"))};
}

std::optional<ColonistsTooFew> TooFew(const PlanetFacts& facts) {
  const Figure clans = At(facts.Row, FigureColumn("colonos"));
  const Figure least = At(facts.Row, FigureColumn("minimo_1"));
  if (!facts.CanGrow || !facts.GrowNow ||
      !At(facts.Row, FigureColumn("colonos_nuevos")).has_value() ||
      ValueAt(facts.Row, FigureColumn("colonos_nuevos")) != 0 || !Above(least, clans))
    return std::nullopt;
  return ColonistsTooFew{*clans, *least};
}

std::optional<ColonistTax> TaxAdvice(const PlanetFacts& facts, const record::PlanetRecord& planet,
                                     const AnalysisContext& context) {
  const PlanetRow& row = facts.Row;
  const Figure steadyIncome = At(row, FigureColumn("colonos_mc_estable"));
  const Figure income = At(row, FigureColumn("colonos_mc"));
  if (!Above(steadyIncome, income)) return std::nullopt;
  if (facts.CanGrow && !HappyEnoughToGrow(row)) return std::nullopt;
  ColonistTax advice{
      ValueAt(row, FigureColumn("colonos_impuesto_estable")), *steadyIncome, *income, {}};
  if (facts.CanGrow) {
    const NewClans clans{NewClansAt(planet, static_cast<int16_t>(advice.Rate), context),
                         ValueAt(row, FigureColumn("colonos_nuevos"))};
    if (clans.AtRate != clans.Now) advice.Growth = clans;
  }
  return advice;
}

std::optional<NativeTax> NativeAdvice(const PlanetRow& row) {
  const Figure best = At(row, FigureColumn("mc_futuros"));
  const Figure income = At(row, FigureColumn("nativos_mc"));
  if (!Above(best, income)) return std::nullopt;
  return NativeTax{ValueAt(row, FigureColumn("impuesto_futuro")), *best, *income,
                   ValueAt(row, FigureColumn("felicidad_futura"))};
}

// One warning naming every structure above its limit.
std::optional<Structures> Excess(const PlanetRow& row) {
  constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kStructures = {{
      {FigureColumn("minas"), FigureColumn("minas_max")},
      {FigureColumn("factorias"), FigureColumn("factorias_max")},
      {FigureColumn("defensas"), FigureColumn("defensas_max")},
  }};
  Structures over;
  bool any = false;
  for (std::size_t i = 0; i < kStructures.size(); ++i) {
    const Figure count = At(row, kStructures[i].first);
    const Figure limit = At(row, kStructures[i].second);
    if (!Above(count, limit)) continue;
    over.Over[i] = StructureExcess{*count, *limit};
    any = true;
  }
  if (!any) return std::nullopt;
  return over;
}

void AddDepletion(const PlanetRow& row, std::vector<WarningFigures>& list) {
  const Figure turn = At(row, FigureColumn("turno"));
  if (!turn) return;
  for (std::size_t mineral = 0; mineral < kReportMinerals.size(); ++mineral) {
    const Cell& cell = row[FigureColumn("neutronium_agotamiento") + mineral * kMineralColumns];
    const Figure depletion = cell.Kind == CellKind::Integer ? Figure(cell.Integer) : std::nullopt;
    if (Above(depletion, 0) && !Above(depletion, *turn + kDepletionTurnsAhead))
      list.push_back(Depletion{mineral, *depletion});
  }
}

std::optional<Starbase> StarbaseNow(const PlanetRow& row) {
  if (!StarbaseReady(row)) return std::nullopt;
  const Figure money = At(row, FigureColumn("mc"));
  if (Below(money, kStarbaseMegacredits)) return Starbase{kStarbaseMegacredits - *money};
  return Starbase{};
}

template <typename Figures>
void AddIf(const std::optional<Figures>& found, std::vector<WarningFigures>& list) {
  if (found) list.push_back(*found);
}

// Kinds 1 to 6.
void AddUrgent(const PlanetFacts& facts, const PlanetWarningScan::FirstTurns& first,
               std::vector<WarningFigures>& list) {
  const PlanetRow& row = facts.Row;
  AddIf(LostColonists(row), list);
  const Figure eaten = At(row, FigureColumn("amorfos_devorados"));
  if (Above(eaten, 0)) list.push_back(AmorphousEat{*eaten});
  const bool stopPaying = NativesWillStopPaying(row);
  if (stopPaying)
    list.push_back(NativesStopPaying{ValueAt(row, FigureColumn("nativos_felicidad_siguiente"))});
  const std::optional<ColonistsStopGrowing> stopGrowing = StopGrowing(facts);
  AddIf(stopGrowing, list);
  if (facts.CanGrow && !stopGrowing && HappyEnoughToGrow(row) && first.ColonistsBelow70 != 0)
    list.push_back(ColonistHappinessFalls{first.ColonistsBelow70});
  if (!stopPaying && NativesPay(row) && first.NativesBelow30 != 0)
    list.push_back(NativeHappinessFalls{first.NativesBelow30});
}

// Kinds 12 and 15: a colony below 70 that could grow, by where its
// happiness goes.
void AddUnhappy(const PlanetFacts& facts, const PlanetWarningScan::FirstTurns& first,
                const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
                std::vector<WarningFigures>& list) {
  const int64_t now = ValueAt(facts.Row, FigureColumn("colonos_felicidad"));
  const int64_t next = ValueAt(facts.Row, FigureColumn("colonos_felicidad_siguiente"));
  if (next > now) {
    const Figure rise = first.MoreClans == 0 ? std::nullopt : Figure(first.MoreClans);
    list.push_back(ColonistsRecover{next - now, now, rise});
    return;
  }
  list.push_back(
      ColonistsStalled{now, FallOf(facts.Row), RateThatBringsGrowth(planet, context, turns)});
}

}  // namespace

bool ClimateLetsColonistsGrow(const record::PlanetRecord& planet, const AnalysisContext& context) {
  const int16_t temperature = record::Temperature(planet);
  const int32_t limit = rules::MaxColonists(context.PlayerRace, temperature, context.Settings);
  return rules::ColonistGrowthRate(record::Colonists(planet), limit, temperature, 0, 100,
                                   context.PlayerRace, context.Settings) > 0;
}

PlanetWarningScan::PlanetWarningScan(const PlanetRow& current, const record::PlanetRecord& planet,
                                     const AnalysisContext& context, int forecastTurns)
    : current_(current), planet_(planet), context_(context), forecastTurns_(forecastTurns) {
  rise_.Next(At(current, FigureColumn("colonos")), GrowsNow(current));
}

void PlanetWarningScan::AddForecast(const PlanetRow& row) {
  const int64_t turn = ValueAt(row, FigureColumn("turno"));
  if (first_.ColonistsBelow70 == 0 &&
      Below(At(row, FigureColumn("colonos_felicidad")), kColonistsGrowFrom))
    first_.ColonistsBelow70 = turn;
  // A row without natives has no happiness of theirs, so it never holds.
  if (first_.NativesBelow30 == 0 &&
      Below(At(row, FigureColumn("nativos_felicidad")), kNativesPayFrom))
    first_.NativesBelow30 = turn;
  if (rise_.Next(At(row, FigureColumn("colonos")), GrowsNow(row))) first_.MoreClans = turn;
}

std::vector<Warning> PlanetWarningScan::Finish() const {
  const PlanetRow& row = current_;
  const PlanetFacts facts{
      row,
      HasColonists(row) &&
          Below(At(row, FigureColumn("colonos")), At(row, FigureColumn("colonos_max"))) &&
          ClimateLetsColonistsGrow(planet_, context_),
      GrowsNow(row)};
  std::vector<WarningFigures> list;
  AddUrgent(facts, first_, list);
  AddIf(TaxAdvice(facts, planet_, context_), list);
  AddIf(NativeAdvice(row), list);
  AddIf(Excess(row), list);
  AddDepletion(row, list);
  AddIf(StarbaseNow(row), list);
  if (UnhappyColony(facts)) AddUnhappy(facts, first_, planet_, context_, forecastTurns_, list);
  AddIf(TooFew(facts), list);
  std::stable_sort(list.begin(), list.end(), [](const WarningFigures& a, const WarningFigures& b) {
    return a.index() < b.index();
  });
  const auto planet = static_cast<int16_t>(ValueAt(row, FigureColumn("planeta")));
  std::vector<Warning> warnings;
  for (WarningFigures& figures : list) warnings.push_back({planet, std::move(figures)});
  return warnings;
}

std::vector<Warning> SettingWarnings(std::span<const rules::SettingText> texts,
                                     const rules::Settings& settings, int16_t turnNumber) {
  std::vector<Warning> warnings;
  for (const rules::SettingText& text : texts) {
    if (text.ReadWhole && text.InRange) continue;
    Setting setting{text.Key, text.Value, text.AsRead, std::nullopt};
    if (const rules::LimitKey* limit = rules::FindLimitKey(rules::UpperCaseLetters(text.Key)))
      setting.Limit = RefusedLimit{text.ReadWhole, limit->Lowest, limit->Highest, limit->Default};
    if (rules::UpperCaseLetters(text.Key) == "TURNOSANALISIS")
      setting.Horizon = ForecastTurns(settings, turnNumber);
    warnings.push_back({0, std::move(setting)});
  }
  return warnings;
}

}  // namespace keldran::analysis
