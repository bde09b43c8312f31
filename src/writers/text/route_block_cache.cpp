#include "writers/text/route_block_cache.h"

#include "platform/console.h"
#include "platform/text_output.h"

namespace keldran::writers::text {
namespace {

// A console that only keeps what the analysis writes (its progress dot).
class KeptConsole : public platform::Console {
 public:
  explicit KeptConsole(std::string& bytes) : bytes_(bytes) {}
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  void SetColours(platform::Colour, platform::Colour) override {}

 private:
  std::string& bytes_;
};

// What a kept block costs beyond its bytes: its map node and two strings.
constexpr std::size_t kBlockOverhead = 96;

}  // namespace

void RouteBlockCache::Render(const record::PlanetRecord& planet, const TextReportContext& context) {
  scratchReport_.Clear();
  scratchConsole_.clear();
  KeptConsole console(scratchConsole_);
  TextReportContext capturing{context.Game, context.Settings, context.PlayerRace, scratchReport_,
                              console};
  WritePlanetEntry(planet, analysis::ReportPass::RoutePass, capturing);
}

void RouteBlockCache::Replay(std::string_view report, std::string_view console,
                             const TextReportContext& context) {
  context.Console.Write(console);
  context.Report.Write(report);
}

// The block is copied once, at its exact size, into the kept blocks; the
// scratch outputs keep their room for the next planet.
void RouteBlockCache::Keep(const record::PlanetRecord& planet) {
  std::size_t size = scratchReport_.View().size() + scratchConsole_.size() + kBlockOverhead;
  if (used_ + size > budget_) return;
  used_ += size;
  blocks_.emplace(&planet, Block{std::string(scratchReport_.View()), scratchConsole_});
}

void RouteBlockCache::Analyse(const record::PlanetRecord& planet,
                              const TextReportContext& context) {
  if (auto kept = blocks_.find(&planet); kept != blocks_.end())
    return Replay(kept->second.Report, kept->second.Console, context);
  Render(planet, context);
  Replay(scratchReport_.View(), scratchConsole_, context);
  Keep(planet);
}

}  // namespace keldran::writers::text
