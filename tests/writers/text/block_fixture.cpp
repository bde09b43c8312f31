/*
 * Sets up the game behind the planet block tests and provides the helpers that cut the written
 * text into lines and pick some of them. Analyse writes one planet's entry and returns its text;
 * SplitLines and JoinLines turn text into lines and back, both with CR LF ends. The helpers report
 * malformed text as a test failure and still return lines, so the comparison that follows can show
 * them.
 */
#include "writers/text/block_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace keldran::writers::text::testing {

BlockFixture::BlockFixture() {
  game.TurnNumber = kTurnNumber;
  // Names are padded with spaces to a fixed width, 20 characters for planets and 30 for races.
  game.PlanetNames[12] = "Alpha Centauri      ";
  game.PlanetNames[40] = "Vega                ";
  game.RaceNames[0].FullName = "Ninguno                       ";
  game.RaceNames[kOtherRace].FullName = "The Bird Men of the Planets   ";
  game.RaceNames[kPlayerRace].FullName = "The Fascist Empire of Pinus   ";
  settings.RatioMin = 100;
  settings.MaxMin = 999;
}

std::string BlockFixture::Analyse(const record::PlanetRecord& planet, ReportPass pass) {
  // Without this a second call on the same fixture would also return the text of the first.
  report.Clear();
  WritePlanetEntry(planet, pass, Context());
  return report.Bytes();
}

record::PlanetRecord BlockFixture::OwnPlanet() {
  record::PlanetRecord planet;
  planet.Owner = kPlayerRace;
  planet.PlanetId = 12;
  planet.FriendlyCode = {'a', 'b', 'c'};
  // The temperature is 100 less the code, so 30 shows as 70°.
  planet.TemperatureCode = 30;
  return planet;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "text does not end with CR LF: " << bytes;
      end = bytes.size();
    }
    lines.emplace_back(bytes.substr(0, end));
    // After a last line without CR LF, end + 2 would pass the end of the text; the minimum lets
    // the loop finish.
    bytes.remove_prefix(std::min(bytes.size(), end + 2));
  }
  return lines;
}

std::string JoinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

namespace {
bool StartsWith(std::string_view line, std::string_view prefix) {
  // substr stops at the end of a shorter line, which then simply differs from the prefix.
  return line.substr(0, prefix.size()) == prefix;
}

std::size_t FindLine(const std::vector<std::string>& lines, std::size_t from,
                     std::initializer_list<std::string_view> prefixes) {
  for (std::size_t i = from; i < lines.size(); ++i)
    for (std::string_view prefix : prefixes)
      if (StartsWith(lines[i], prefix)) return i;
  // The size of the list means not found; callers check for it before they use the index.
  return lines.size();
}
}  // namespace

std::vector<std::string> WithoutProjectionRows(std::string_view block) {
  std::vector<std::string> lines = SplitLines(block);
  std::size_t supplies = FindLine(lines, 0, {"Supplies en el siguiente turno"});
  std::size_t first = supplies + 2;  // after the empty line that closes row 9
  // A block without the starbase line goes straight on to the minerals, so either line ends the
  // search.
  std::size_t next = FindLine(lines, first, {"Turno para Starbase", "Neutronium sup."});
  if (supplies >= lines.size() || next >= lines.size() || next < first + 1) {
    ADD_FAILURE() << "not a full planet block:\n" << block;
    return lines;
  }
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first),
              lines.begin() + static_cast<std::ptrdiff_t>(next - 1));
  // With the supplies at index 6, rows go from index 8 on; the empty lines at 7 and at next - 1
  // stay and end up side by side.
  return lines;
}

std::string LineStartingWith(std::string_view block, std::string_view prefix) {
  std::vector<std::string> lines = SplitLines(block);
  std::size_t index = FindLine(lines, 0, {prefix});
  return index < lines.size() ? lines[index] : "(none)";
}

}  // namespace keldran::writers::text::testing
