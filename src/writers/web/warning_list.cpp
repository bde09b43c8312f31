// The warnings section: what needs the player's attention this turn, each
// warning linked to its planet's section. Each group opens with a line per
// kind; a kind shows its first few warnings and keeps the rest closed, so
// that a game of hundreds of planets still reads in a few screens.
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "analysis/warning_order.h"
#include "rules/text_trim.h"
#include "writers/rows/warning_text.h"
#include "writers/web/planner_module_file.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

using rows::ListedWarning;

struct GroupHeading {
  analysis::WarningGroup Group;
  std::string_view Title;  // UTF-8
};

// The array's order is the order of the groups on the page. A kind is shown only when its group
// has an entry here, since AppendWarnings walks nothing else.
constexpr std::array<GroupHeading, 3> kGroups = {{
    {analysis::WarningGroup::Urgent, "Urgentes"},
    {analysis::WarningGroup::Gain, "Ganancias posibles"},
    {analysis::WarningGroup::Notice, "Para saber"},
}};

// Open at first: the best gains, the first warnings of any other kind.
constexpr std::size_t kOpenGains = 5;
constexpr std::size_t kOpenOthers = 3;

// The warnings of one kind, consecutive in the page's order.
struct KindRun {
  analysis::WarningKind Kind;
  // A view into the model's vector, not a copy: it is good only while that vector lives and keeps
  // its elements in place.
  std::span<const ListedWarning> Warnings;
};

// Walks the whole list once per group and cuts it wherever the kind changes. With kinds A, A, B
// the runs are (0, 2) and (2, 1). It does not sort or merge: a kind whose warnings were not
// adjacent would get several runs, and so several lines and lists.
std::vector<KindRun> KindRuns(const std::vector<ListedWarning>& warnings,
                              analysis::WarningGroup group) {
  std::vector<KindRun> runs;
  // No increment here: i jumps to the end of the run, which is at least i + 1 because the first
  // warning matches its own kind.
  for (std::size_t i = 0; i < warnings.size();) {
    const analysis::WarningKind kind = warnings[i].Warning.Kind();
    std::size_t end = i;
    while (end < warnings.size() && warnings[end].Warning.Kind() == kind) ++end;
    if (analysis::GroupOf(kind) == group)
      runs.push_back({kind, std::span(warnings).subspan(i, end - i)});
    i = end;
  }
  return runs;
}

// The rate a warning names for the player to try: the steady rate (kinds 4
// and 12), the better rate (7 and 8), or the rate that brings growth back
// (12). The script makes the warning's «aplicar» button from it, the tax
// control by the warning's kind: a button each would take the benchmark
// game's page past its size.
std::optional<int64_t> RateToTry(const analysis::Warning& warning) {
  using namespace analysis;
  const WarningFigures& figures = warning.Figures;
  if (const auto* stop = std::get_if<ColonistsStopGrowing>(&figures)) return stop->SteadyRate;
  if (const auto* tax = std::get_if<ColonistTax>(&figures)) return tax->Rate;
  if (const auto* tax = std::get_if<NativeTax>(&figures)) return tax->Rate;
  if (const auto* stalled = std::get_if<ColonistsStalled>(&figures)) {
    if (stalled->GrowAgain) return stalled->GrowAgain->Rate;
    if (stalled->Falling) return stalled->Falling->SteadyRate;
  }
  return std::nullopt;
}

void AppendWarning(const ListedWarning& listed, const WebPageModel& model, HtmlBuffer& html) {
  const analysis::Warning& warning = listed.Warning;
  html << "<li id=\"";
  AppendWarningAnchor(warning, html);
  html << "\" data-planeta=\"";
  if (listed.OwnPlanet) html << warning.PlanetId;
  html << "\" data-aviso=\"" << analysis::WarningKey(warning.Kind()) << "\"";
  if (listed.New) html << " data-nuevo=\"1\"";
  if (const std::optional<int64_t> rate = RateToTry(warning); rate && listed.OwnPlanet)
    html << " data-tasa=\"" << *rate << "\"";
  html << ">";
  if (listed.OwnPlanet && *listed.OwnPlanet < model.Own.size()) {
    AppendPlanetLink(model.Own[*listed.OwnPlanet], html);
    html << ": ";
  }
  html.Utf8(listed.Sentence);
  if (listed.New) html << " <span class=\"nuevo\">nuevo</span>";
  html << "</li>\n";
}

// «Más impuesto a los colonos: 17 planetas: +77 MCs por turno, 1 nuevo».
void AppendKindLine(const KindRun& run, HtmlBuffer& html) {
  std::size_t fresh = 0;
  int64_t gain = 0;
  for (const ListedWarning& listed : run.Warnings) {
    fresh += listed.New ? 1 : 0;
    // Summed for every kind, but written only for those of the gain group.
    gain += analysis::GainOf(listed.Warning);
  }
  const std::size_t count = run.Warnings.size();
  html << "<li data-tipo=\"" << analysis::WarningKey(run.Kind) << "\">";
  html.Utf8(rows::KindLabel(run.Kind)) << ": ";
  html.Figure(static_cast<int64_t>(count));
  // The count is of warnings; the noun says what one warning of the kind stands for.
  if (run.Kind == analysis::WarningKind::Setting)
    html << (count == 1 ? " ajuste" : " ajustes");
  else if (run.Kind == analysis::WarningKind::Depletion)
    html << (count == 1 ? " mineral" : " minerales");
  else
    html << (count == 1 ? " planeta" : " planetas");
  if (analysis::GroupOf(run.Kind) == analysis::WarningGroup::Gain) {
    html << ": +";
    html.Figure(gain) << " MCs por turno";
  }
  if (fresh > 0) {
    html << ", ";
    html.Figure(static_cast<int64_t>(fresh)) << (fresh == 1 ? " nuevo" : " nuevos");
  }
  html << "</li>\n";
}

void AppendWarningItems(std::span<const ListedWarning> warnings, const WebPageModel& model,
                        HtmlBuffer& html) {
  html << "<ul class=\"avisos\">\n";
  for (const ListedWarning& listed : warnings) {
    AppendWarning(listed, model, html);
    html.Pass();
  }
  html << "</ul>\n";
}

void AppendKindList(const KindRun& run, const WebPageModel& model, HtmlBuffer& html) {
  // Of 8 gains, 5 show and «Ver los 3 restantes» opens the others; of 4 warnings of another kind,
  // 3 show and the last is «Ver el restante».
  const std::size_t open =
      analysis::GroupOf(run.Kind) == analysis::WarningGroup::Gain ? kOpenGains : kOpenOthers;
  // The minimum is needed because first() must not be asked for more elements than the span has.
  AppendWarningItems(run.Warnings.first(std::min(open, run.Warnings.size())), model, html);
  if (run.Warnings.size() <= open) return;
  // At least 1 after the return above, so the unsigned subtraction cannot wrap.
  const std::size_t rest = run.Warnings.size() - open;
  html << "<details class=\"avisos-resto\"><summary>";
  if (rest == 1) {
    html << "Ver el restante";
  } else {
    html << "Ver los ";
    html.Figure(static_cast<int64_t>(rest)) << " restantes";
  }
  html << "</summary>\n";
  AppendWarningItems(run.Warnings.subspan(open), model, html);
  html << "</details>\n";
}

void AppendGroup(const WebContext& context, const GroupHeading& group) {
  HtmlBuffer& html = context.Html;
  const std::vector<KindRun> runs = KindRuns(context.Model.Warnings, group.Group);
  if (runs.empty()) return;
  html << "<h3>" << group.Title << "</h3>\n<ul class=\"avisos-tipos\">\n";
  for (const KindRun& run : runs) AppendKindLine(run, html);
  html << "</ul>\n";
  // A second pass, so that the lines of all the group's kinds stand together before the first
  // list.
  for (const KindRun& run : runs) AppendKindList(run, context.Model, html);
}

}  // namespace

// Builds an id from planet, kind and a last part that separates warnings sharing both: a setting's
// key, a depletion's mineral, or 0. Planet 12 with kind value 3 and neither of these gives
// a12-3-0. A link to a warning has to be built the same way to reach it.
void AppendWarningAnchor(const analysis::Warning& warning, HtmlBuffer& html) {
  html << "a" << warning.PlanetId << "-" << static_cast<int64_t>(warning.Kind()) << "-";
  // Several settings share planet 0 and their kind: the key tells them apart.
  if (const auto* setting = std::get_if<analysis::Setting>(&warning.Figures)) {
    html << rules::UpperCaseLetters(setting->Key);
    return;
  }
  const auto* depletion = std::get_if<analysis::Depletion>(&warning.Figures);
  html << static_cast<int64_t>(depletion ? depletion->Mineral : 0);
}

void AppendWarningCount(std::size_t count, HtmlBuffer& html) {
  if (count == 0) return;
  html << "<span class=\"cuenta\">";
  html.Figure(static_cast<int64_t>(count)) << (count == 1 ? " aviso" : " avisos") << "</span>";
}

// Unlike AppendWarningCount, it writes a zero too. The cell is left open, as HTML allows, so the
// caller must go on with another cell or the end of the row.
void AppendWarningCell(std::size_t count, HtmlBuffer& html) {
  html << (count == 0 ? "<td>" : "<td class=\"av\">");
  html.Figure(static_cast<int64_t>(count));
}

void AppendWarnings(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"avisos\">\n<h2>Avisos</h2>\n";
  if (context.Model.Warnings.empty()) {
    html << "<p>Ningún aviso este turno.</p>\n</section>\n";
    return;
  }
  for (const GroupHeading& group : kGroups) AppendGroup(context, group);
  html << "</section>\n";
}

}  // namespace keldran::writers::web
