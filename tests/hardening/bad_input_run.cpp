/*
 * Runs the program on a game folder and judges the outcome by the folder's contents, the console
 * and the report. RunOnBadInput takes a FolderSnapshot before each run, repeats the run with extra
 * outputs asked for, and returns the first result, which a test can hand to EndedWithError or
 * CompleteReport. A snapshot must be built before the run it judges, because ChangedEntries reads
 * the folder again when it is called. The text checks compare bytes, with CRLF line ends and CP850
 * letters.
 */
#include "hardening/bad_input_run.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "rules/cp850.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;
using rules::operator""_cp850;

// A regular file by its bytes; a directory or a symbolic link by its kind.
std::string ContentOf(const fs::directory_entry& entry) {
  // Links come first because is_directory and opening a file both follow them. A link to
  // /dev/full, for instance, would otherwise be read without end.
  if (entry.is_symlink()) return "<symbolic link to " + fs::read_symlink(entry).string() + ">";
  if (entry.is_directory()) return "<directory>";
  std::ifstream file(entry.path(), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::map<std::string, std::string> EntriesOf(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  // The iterator does not enter linked directories by default, so the walk stays inside the
  // folder. Relative paths with forward slashes make the keys comparable with plain output names.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    entries[fs::relative(entry.path(), folder).generic_string()] = ContentOf(entry);
  return entries;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The whole planet blocks of a report: each ends with its molybdenum
// depletion line, then the dash line.
std::size_t WholeBlocks(std::string_view report) {
  const std::string lastLine = "\r\nMolybdenum ." + std::string(35, '.') + ": ";
  std::size_t count = 0;
  for (std::size_t at = report.find(lastLine); at != std::string_view::npos;
       at = report.find(lastLine, at + 1)) {
    // Skips the CRLF that opens the match, so the one found ends the molybdenum line itself.
    std::size_t end = report.find("\r\n", at + 2);
    // A block cut within its last line or its dash line is not counted. The substr start is at
    // most the report's size, which is still valid.
    if (end != std::string_view::npos && report.substr(end + 2, kDashLine.size()) == kDashLine)
      ++count;
  }
  return count;
}

std::string_view MessageOf(int16_t number) {
  switch (number) {
    case 9:
      return "Rango de una matriz erróneo."_cp850;
    case 61:
      return "Disco Lleno.";
    case 62:
      return "Lectura en fichero terminado.";
    case 64:
      return "Nombre de fichero erróneo."_cp850;
    case 70:
      return "Disco protegido contra escritura/Permiso denegado.";
    case 75:
      return "Acceso a Fichero/Subdirectorio erróneo o FILES insuficiente."_cp850;
    default:
      return "(a number these tests do not expect)";
  }
}

}  // namespace

FolderSnapshot::FolderSnapshot(const fs::path& folder)
    : folder_(folder), entries_(EntriesOf(folder)) {}

std::string FolderSnapshot::ChangedEntries(std::initializer_list<std::string> outputs) const {
  std::map<std::string, std::string> before = entries_;
  std::map<std::string, std::string> after = EntriesOf(folder_);
  // An output folder covers what it holds.
  auto isOutput = [&outputs](const std::string& path) {
    // The added slash keeps an output "disk" from covering a sibling such as "disk2".
    for (const std::string& output : outputs)
      if (path == output || path.starts_with(output + "/")) return true;
    return false;
  };
  // Outputs leave both maps, so it does not matter whether one existed before the run, appeared or
  // was rewritten.
  std::erase_if(before, [&](const auto& entry) { return isOutput(entry.first); });
  std::erase_if(after, [&](const auto& entry) { return isOutput(entry.first); });
  std::string changed;
  // A bare name means removed or altered content; additions are marked in the next loop.
  for (const auto& [path, content] : before)
    if (!after.contains(path) || after[path] != content) changed += " " + path;
  for (const auto& [path, content] : after)
    if (!before.contains(path)) changed += " " + path + " (new)";
  return changed;
}

RunResult RunOnBadInput(const GameFolder& game, std::string_view commandText) {
  FolderSnapshot before(game.Path());
  RunResult run = game.Run(commandText);
  EXPECT_EQ(before.ChangedEntries({run.reportName}), "")
      << "the run changed files it should only read";
  // The spreadsheet, the workbook, the page and the turn memory show
  // nothing on the console and change neither the report nor the inputs.
  const std::string stem = std::string("KELDRAN") + game.Options().gameId;
  for (std::string extra : {" /CSV", " /WEB", " /XLS", " /CSV /XLS /WEB"}) {
    // Taken afresh for each option, since outputs of the earlier runs are still in the folder.
    FolderSnapshot beforeExtra(game.Path());
    RunResult withExtra = game.Run(std::string(commandText) + extra);
    EXPECT_EQ(withExtra.exitStatus, run.exitStatus) << "with" << extra;
    EXPECT_EQ(withExtra.console, run.console) << "with" << extra;
    EXPECT_EQ(withExtra.report, run.report) << "with" << extra;
    EXPECT_EQ(beforeExtra.ChangedEntries(
                  {run.reportName, stem + ".CSV", stem + ".XLSX", stem + ".HTM", stem + ".HIS"}),
              "")
        << "the run with" << extra << " changed files it should only read";
  }
  return run;
}

std::string ErrorLine(int16_t number) {
  std::string digits = std::to_string(number);
  // Right-aligns the number in three columns: 9 gets two spaces, 62 gets one. It must have at most
  // three characters, as the subtraction is unsigned.
  return std::string("Error Nº : "_cp850) + std::string(3 - digits.size(), ' ') + digits + " " +
         std::string(MessageOf(number));
}

::testing::AssertionResult EndedWithError(const RunResult& run, std::string_view step,
                                          int16_t number) {
  // Joining step and error line proves that nothing was printed between them.
  std::string ending = std::string(step) + "\r\n" + ErrorLine(number) + "\r\n\r\n";
  if (run.exitStatus == 1 && EndsWith(run.console, ending)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "exit status " << run.exitStatus << ", console ending:\n"
                                       << run.console.substr(run.console.rfind("Leyendo"));
}

::testing::AssertionResult CompleteReport(const RunResult& run, int fullBlocks) {
  const std::string& report = run.report;
  std::size_t newPlanets = report.find("\r\nPlanetas nuevos\r\n" + kDashLine);
  // Searched from the end, to compare the last unassigned route heading with the first new planets
  // heading.
  std::size_t unassigned = report.rfind("\r\nRuta : No asignada\r\n" + kDashLine);
  std::size_t blocks = WholeBlocks(report);
  bool ends = EndsWith(report, kDashLine);
  // With position 0, rfind tests only whether the report starts with the dash line.
  if (run.exitStatus == 0 && report.rfind(kDashLine, 0) == 0 && newPlanets != std::string::npos &&
      unassigned != std::string::npos && newPlanets < unassigned && ends &&
      blocks == static_cast<std::size_t>(fullBlocks))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "exit status " << run.exitStatus << ", " << blocks << " whole blocks of " << fullBlocks
         << ", report of " << report.size() << " bytes ending:\n"
         << report.substr(report.size() > 400 ? report.size() - 400 : 0) << "\nconsole:\n"
         << run.console;
}

std::string LinesStartingWith(const std::string& report, std::string_view start) {
  std::string lines;
  for (std::size_t at = 0; at < report.size();) {
    std::size_t end = report.find("\r\n", at);
    // A last line without CRLF still counts; the step past it then exceeds the size and ends the
    // loop.
    if (end == std::string::npos) end = report.size();
    std::string_view line(report.data() + at, end - at);
    // A line shorter than the prefix is clipped by substr and simply fails to match.
    if (line.substr(0, start.size()) == start) lines += std::string(line) + "|";
    at = end + 2;
  }
  return lines;
}

}  // namespace keldran::testing
