// The settings reader on any content of "KELDRAN1.INI".
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/trapped_error.h"
#include "driver/command_line.h"
#include "driver/settings_file.h"
#include "fuzz_support.h"
#include "platform/console.h"
#include "rules/settings.h"

namespace {
using namespace keldran;

bool IsDirectoryText(const std::string& directory) {
  return directory.empty() || directory.back() == '\\';
}

// A file that was read leaves no negative value behind and only directory
// texts that the game files can be looked up in.
void CheckRead(const driver::RunOptions& options, const rules::Settings& s) {
  for (int16_t value : {s.NueCol, s.RatioImp, s.RatioMin, s.MaxMin, s.MaxFac, s.MaxDef, s.CLP,
                        s.CLD, s.CDR, s.CAR, s.HIS, s.TurnosAnalisis})
    fuzz::Expect(value >= 0, "no negative setting after a read file");
  char mode = s.TurnosAnalisisMode;
  fuzz::Expect(mode == '\0' || mode == 'R' || mode == 'A', "TurnosAnalisis mode none, R or A");
  fuzz::Expect(IsDirectoryText(options.ProgramDir), "ProgramDir empty or ending in a backslash");
  fuzz::Expect(IsDirectoryText(options.GameDir), "GameDir empty or ending in a backslash");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::InScratchFolder scratch;
  fuzz::Section file{"KELDRAN1.INI", std::string(fuzz::AsText(data, size))};
  fuzz::WriteSections({file});

  driver::RunOptions options;
  options.GameId = '1';
  options.PlayerRace = 3;
  rules::Settings settings = rules::DefaultSettings(options.PlayerRace);
  platform::MemoryConsole console;
  try {
    driver::SettingsOutcome outcome = driver::ReadSettingsFile(options, settings, console);
    fuzz::Expect(outcome != driver::SettingsOutcome::NotFound, "the settings file to be found");
    if (outcome == driver::SettingsOutcome::Read) CheckRead(options, settings);
  } catch (const base::TrappedError&) {
    // The error trap's outcome: the run would end with its message.
  }
  fuzz::Expect(fuzz::FilesOf({file}) == std::vector<fuzz::WrittenFile>{{file.Name, file.Content}},
               "the settings file unchanged");
  return 0;
}
