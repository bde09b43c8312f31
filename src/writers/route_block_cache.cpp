/*
 * Keeps the rendered block of a planet, keyed by the address of its record, so that a repeat visit
 * writes stored bytes instead of analysing again. Analyse looks the planet up; on a miss Render
 * captures the report and the console output in memory, and Replay sends both on. Since the key is
 * an address, the records must neither move nor change while the cache is in use.
 */
#include "writers/route_block_cache.h"

#include "platform/console.h"
#include "platform/text_output.h"

namespace keldran::writers {
namespace {

// A console that only keeps what the analysis writes (its progress dot).
class KeptConsole : public platform::Console {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  void SetColours(platform::Colour, platform::Colour) override {}
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

RouteBlockCache::Block RouteBlockCache::Render(const gamedata::PlanetRecord& planet,
                                               const TextReportContext& context) {
  platform::MemoryOutput report;
  KeptConsole console;
  TextReportContext capturing{context.Game, context.Settings, context.PlayerRace, report, console};
  WritePlanetEntry(planet, analysis::ReportPass::RoutePass, capturing);
  return {report.Bytes(), std::move(console.Bytes())};
}

void RouteBlockCache::Replay(const Block& block, const TextReportContext& context) {
  context.Console.Write(block.Console);
  context.Report.Write(block.Report);
}

void RouteBlockCache::Analyse(const gamedata::PlanetRecord& planet,
                              const TextReportContext& context) {
  if (auto kept = blocks_.find(&planet); kept != blocks_.end())
    return Replay(kept->second, context);
  Block block = Render(planet, context);
  Replay(block, context);
  std::size_t size = block.Report.size() + block.Console.size();
  // A block that would pass the budget has been written but is not kept, so its next visit renders
  // it again. used_ stays as it was, and a smaller block may still fit later.
  if (used_ + size > budget_) return;
  used_ += size;
  blocks_.emplace(&planet, std::move(block));
}

}  // namespace keldran::writers
