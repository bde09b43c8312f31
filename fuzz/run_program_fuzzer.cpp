// The whole program, from the command line to the report, on a game folder
// made from the input (see packed_folder.h; the preamble is the command
// text, the arguments joined with blanks).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run.h"
#include "fuzz_support.h"
#include "platform/console.h"

namespace {
using namespace keldran;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "KELDRAN" + game + "." + "TXT" or three digits, "CSV" or "HTM": the files
// a run writes.
bool IsReportName(std::string_view name) {
  if (name.size() != 12 || !name.starts_with("KELDRAN") || name[8] != '.') return false;
  std::string_view extension = name.substr(9);
  return extension == "TXT" || extension == "CSV" || extension == "HTM" ||
         (IsDigit(extension[0]) && IsDigit(extension[1]) && IsDigit(extension[2]));
}

std::vector<fuzz::WrittenFile> InputFiles(const std::vector<fuzz::Section>& sections) {
  std::vector<fuzz::WrittenFile> files;
  for (fuzz::WrittenFile& file : fuzz::FilesOf(sections))
    if (!IsReportName(file.Name)) files.push_back(std::move(file));
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::InScratchFolder scratch;
  fuzz::PackedFolder folder = fuzz::UnpackFolder(fuzz::AsText(data, size));
  fuzz::WriteSections(folder.Sections);
  std::vector<fuzz::WrittenFile> before = InputFiles(folder.Sections);

  // Run catches the trapped errors itself; anything else escaping is a fault.
  platform::MemoryConsole console;
  int status = driver::Run(folder.Preamble, console);

  fuzz::Expect(status == driver::kExitSuccess || status == driver::kExitFailure ||
                   status == driver::kExitUsage,
               "an exit status of 0, 1 or 2");
  fuzz::Expect(!console.Bytes().empty(), "the banner on the console");
  fuzz::Expect(InputFiles(folder.Sections) == before, "every input file unchanged");
  return 0;
}
