// The routes reader on any content of "KELDRAN1.RUT", then the route pass
// over a small planet table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/trapped_error.h"
#include "fuzz_support.h"
#include "gamedata/game_data.h"
#include "gamedata/routes.h"
#include "platform/console.h"

namespace {
using namespace keldran;

void CheckTable(const gamedata::RouteTable& table) {
  fuzz::Expect(table.Routes.size() < gamedata::kRouteSlots, "a slot left for \"No asignada\"");
  for (const gamedata::Route& route : table.Routes) {
    fuzz::Expect(!route.Name.empty(), "an empty name to end the table");
    const std::string& list = route.PlanetList;
    fuzz::Expect(list.empty() || (list.front() != ' ' && list.back() != ' '),
                 "a planet list without leading or trailing blanks");
  }
}

// Ids that routes name well or badly: padded, unpadded, outside 1..500.
gamedata::GameData SmallGame() {
  gamedata::GameData game;
  int16_t owner = 0;
  for (int16_t id : {1, 7, 12, 45, 100, 123, 500, 0, -1, 999, 1012, 32767, -32768, 45}) {
    record::PlanetRecord planet;
    planet.PlanetId = id;
    planet.Owner = owner;
    owner = static_cast<int16_t>(owner == 3 ? 0 : 3);
    game.PlanetTable.push_back(planet);
  }
  return game;
}

void RunPass(const gamedata::RouteTable& table) {
  gamedata::GameData game = SmallGame();
  const record::PlanetRecord* first = game.PlanetTable.data();
  const record::PlanetRecord* end = first + game.PlanetTable.size();
  gamedata::RunRoutePass(
      table, game, [](std::string_view name) { fuzz::Expect(!name.empty(), "a route name"); },
      [&](const record::PlanetRecord& planet) {
        fuzz::Expect(&planet >= first && &planet < end, "a planet of the planet table");
      });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::InScratchFolder scratch;
  fuzz::Section file{"KELDRAN1.RUT", std::string(fuzz::AsText(data, size))};
  fuzz::WriteSections({file});

  platform::MemoryConsole console;
  try {
    gamedata::RouteTable table = gamedata::ReadRoutesFile('1', console);
    CheckTable(table);
    RunPass(table);
  } catch (const base::TrappedError&) {
    // The error trap's outcome: the run would end with its message.
  }
  fuzz::Expect(fuzz::FilesOf({file}) == std::vector<fuzz::WrittenFile>{{file.Name, file.Content}},
               "the routes file unchanged");
  return 0;
}
