// The route pass lists the same planet again and again (once per route that
// names it), and each of its blocks is the same: this keeps the bytes of a
// planet's first block and writes them again for the next ones, so a report
// of many routes is written at nearly the speed of a copy.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/buffer_output.h"
#include "record/planet_record.h"
#include "writers/text/report.h"

namespace keldran::writers::text {

class RouteBlockCache {
 public:
  // Blocks are kept while their bytes stay within budgetBytes; a planet
  // whose block no longer fits is analysed afresh each time.
  explicit RouteBlockCache(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

  // The same as WritePlanetEntry(planet, ReportPass::RoutePass, context), byte
  // for byte on the report and the console. The planet must stay where it
  // is (an element of the run's planet table) while the cache is used.
  void Analyse(const record::PlanetRecord& planet, const TextReportContext& context);

  // Some 500 blocks: all the planets of a game of a few hundred, and within
  // the run's memory goal (doc/benchmark.md) beside the planet table of
  // 32,767 records, whose 15,000 blocks could never all be kept.
  static constexpr std::size_t kDefaultBudget = 1024 * 1024;

 private:
  struct Block {
    std::string Report;
    std::string Console;
  };

  // Renders into the reused scratch outputs.
  void Render(const record::PlanetRecord& planet, const TextReportContext& context);
  static void Replay(std::string_view report, std::string_view console,
                     const TextReportContext& context);
  void Keep(const record::PlanetRecord& planet);

  std::size_t budget_;
  std::size_t used_ = 0;
  std::unordered_map<const record::PlanetRecord*, Block> blocks_;
  platform::BufferOutput scratchReport_;
  std::string scratchConsole_;
};

}  // namespace keldran::writers::text
