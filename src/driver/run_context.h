// The state of one run, owned by the driver and handed down by reference.
#pragma once

#include <memory>
#include <vector>

#include "driver/command_line.h"
#include "gamedata/game_data.h"
#include "gamedata/routes.h"
#include "gamedata/turn_store.h"
#include "platform/console.h"
#include "platform/report_file.h"
#include "rules/settings.h"

namespace keldran::driver {

struct RunContext {
  explicit RunContext(platform::Console& console) : Console(console) {}

  platform::Console& Console;
  RunOptions Options;
  rules::Settings Settings;
  std::vector<rules::SettingText> SettingTexts;  // each numeric key's line that took effect
  gamedata::RouteTable Routes;
  gamedata::GameData Game;
  gamedata::EarlierTurns Earlier;  // of the turn store, when the run keeps turns
  std::unique_ptr<platform::ReportFile> ReportChannel;  // open while appending
  int Threads = 1;  // of the outputs after the report ("KELDRAN_HILOS"); the report takes one
};

}  // namespace keldran::driver
