#include "support/workbook_reader.h"

#include <cstdio>
#include <cstdlib>

namespace keldran::testing {
namespace {

// No single quote: the script goes to the shell between single quotes.
constexpr const char* kScript = R"(
import sys, openpyxl
def cell(c):
    if c.value is None:
        return "None"
    return " ".join([c.data_type, repr(c.value), c.number_format] + (["bold"] if c.font.b else []))
book = openpyxl.load_workbook(sys.argv[1])
print("created", book.properties.created.isoformat())
for sheet in book.worksheets:
    print("sheet", sheet.title, "frozen", sheet.freeze_panes, "filter", sheet.auto_filter.ref)
    print("widths", *[round(d.width, 2) for _, d in sorted(sheet.column_dimensions.items())])
    for row in sheet.iter_rows():
        print(" | ".join(cell(c) for c in row))
)";

}  // namespace

std::string WorkbookReaderMissing() {
#ifdef _WIN32
  return "Debian's /usr/bin/python3 runs on Linux only";
#else
  if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0)
    return "no /usr/bin/python3 with openpyxl (package python3-openpyxl)";
  return "";
#endif
}

std::string ReadWorkbook(const std::filesystem::path& path) {
  const std::string command =
      "/usr/bin/python3 -c '" + std::string(kScript) + "' '" + path.string() + "' 2>&1";
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run python3";
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

}  // namespace keldran::testing
