// Settings and routes files that no editor would write: NUL bytes, binary
// garbage, a line of a megabyte, lone carriage returns, an unterminated
// quote, more routes than the table holds. Each either ends the run with
// its message or reads the way the file rules say, and the report completes.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "hardening/bad_input_run.h"
#include "rules/cp850.h"
#include "support/game_folder.h"

namespace keldran::testing {
namespace {
using namespace std::string_literals;  // "\0" inside literals
using rules::operator""_cp850;

constexpr std::size_t kMegabyte = 1 << 20;

// Pseudo-random bytes (a fixed seed) without the digits, so that they name
// no planet and set no number.
std::string Garbage(std::size_t size) {
  std::mt19937 random(77);
  std::string bytes;
  while (bytes.size() < size) {
    char c = static_cast<char>(random() & 0xFF);
    if (c < '0' || c > '9') bytes += c;
  }
  return bytes;
}

// The figures of the block that show NUECOL and MAXMIN.
std::string SettingsShown(const std::string& report) {
  return LinesStartingWith(report, "Mínimos crecimiento"_cp850).substr(0, 34) + " " +
         LinesStartingWith(report, "Turno en el que se agotar");
}

std::string ShownFor(int nueCol, int maxMin) {
  char nue[8], max[8];
  std::snprintf(nue, sizeof nue, "%3d", nueCol);
  std::snprintf(max, sizeof max, "%3d", maxMin);
  return std::string("Mínimos crecimiento 1, 5, 10 y "_cp850) + nue + " " +
         std::string("Turno en el que se agotará el mineral con  10 y "_cp850) + max + " minas|";
}

struct SettingsCase {
  const char* about;
  std::string text;
  int nueCol;  // the figures the block shows
  int maxMin;
};

TEST(SettingsRoutesBadInputTest, SettingsFilesThatReadOn) {
  const SettingsCase cases[] = {
      {"NUL bytes", "MAXMIN=250\0\0\r\n\0NUECOL=9\r\nNUECOL=3\0\r\n"s, 3, 250},
      {"binary garbage", Garbage(4096) + "\r\nMAXMIN=250\r\n", 2, 250},
      {"a comment of a megabyte", "'" + std::string(kMegabyte, 'x') + "\r\nMAXMIN=250\r\n", 2, 250},
      {"a key of a megabyte", std::string(kMegabyte, 'K') + "=5\r\nMAXMIN=250\r\n", 2, 250},
      {"carriage returns only", "MAXMIN=250\rNUECOL=3\r", 3, 250},
      {"an unterminated quote", "NUECOL=\"3\r\nMAXMIN=250\r\n", 0, 250},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.about);
    GameFolder game;
    game.WritePlanets({MakePlanet(12)});
    game.WriteSettings(c.text);
    RunResult run = RunOnBadInput(game, "/P1 /R3");
    EXPECT_TRUE(CompleteReport(run, 1));
    EXPECT_EQ(SettingsShown(run.report), ShownFor(c.nueCol, c.maxMin));
  }
}

struct SettingsEnd {
  const char* about;
  std::string text;
  std::string ending;  // the last lines on the console
};

TEST(SettingsRoutesBadInputTest, SettingsFilesThatEndTheRun) {
  const std::string done = "Leyendo KELDRAN1.INI o KELDRAN.INI Hecho\r\n";
  const SettingsEnd cases[] = {
      {"a number of a megabyte", "NUECOL=" + std::string(kMegabyte, '9') + "\r\n",
       done + std::string("Parámetro 'NueCol' incorrecto, valor demasiado grande.\r\n"_cp850)},
      {"a directory of a megabyte", "DIRJUE=" + std::string(kMegabyte, 'D') + "\r\n",
       done + "Leyendo PLANET.NM \r\n" + ErrorLine(64) + "\r\n\r\n"},
      {"a NUL byte in a directory", "DIRJUE=PARTIDA\0X\r\n"s,
       done + "Leyendo PLANET.NM \r\n" + ErrorLine(64) + "\r\n\r\n"},
      {"an unterminated quote in a directory", "DIRJUE=\"PARTIDA\r\n",
       done + "Leyendo PLANET.NM  no encontrado.\r\n"},
  };
  for (const SettingsEnd& c : cases) {
    SCOPED_TRACE(c.about);
    GameFolder game({.gameDir = "PARTIDA"});
    game.WriteSettings(c.text);
    RunResult run = RunOnBadInput(game, "/P1 /R3");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(run.console.ends_with(c.ending)) << run.console.substr(0, 2000);
    EXPECT_EQ(run.reportName, "");
  }
}

// The route section of a report: its headings and the planets under them.
std::string RouteSection(const std::string& report) {
  std::string section;
  for (std::size_t at = report.find("\r\nRuta : "); at != std::string::npos;) {
    std::size_t end = report.find("\r\n", at + 2);
    if (end == std::string::npos) break;
    std::string_view line(report.data() + at + 2, end - at - 2);
    if (line.starts_with("Ruta : ")) section += std::string(line) + "|";
    if (line.starts_with("Planeta : ")) section += std::string(line.substr(0, 13)) + "|";
    at = end;
  }
  return section;
}

// The planets of the player in these games.
const int16_t kPlanets[] = {12, 45, 60, 120};

std::string PlanetHead(int id) {
  char head[16];
  std::snprintf(head, sizeof head, "Planeta : %3d|", id);
  return head;
}

// Routes "R1" to "Rcount", route r listing planet r; and the route section
// they give: only the first 99 count, so planet 120 is listed by none.
std::string ManyRoutes(int count) {
  std::string text;
  for (int route = 1; route <= count; ++route) {
    char line[32];
    std::snprintf(line, sizeof line, "R%d, %03d\r\n", route, route);
    text += line;
  }
  return text;
}

std::string ManyRoutesSection() {
  std::string section;
  for (int route = 1; route <= 99; ++route) {
    section += "Ruta : R" + std::to_string(route) + "|";
    if (route == 12 || route == 45 || route == 60) section += PlanetHead(route);
  }
  return section + "Ruta : No asignada|" + PlanetHead(120);
}

struct RoutesCase {
  const char* about;
  std::string text;
  std::string section;  // empty: any routes, "No asignada" last with every planet
};

TEST(SettingsRoutesBadInputTest, RoutesFiles) {
  const std::string longName(kMegabyte, 'N');
  const std::string unassigned = "Ruta : No asignada|";
  const RoutesCase cases[] = {
      {"NUL bytes", "Nor\0te, 012\0 045\r\n"s,
       "Ruta : Nor\0te|Planeta :  12|Planeta :  45|"s + unassigned +
           "Planeta :  60|Planeta : 120|"},
      {"binary garbage", Garbage(4096), ""},
      {"a name of a megabyte", longName + ", 012\r\nSur, 045",
       "Ruta : " + longName + "|Planeta :  12|Ruta : Sur|Planeta :  45|" + unassigned +
           "Planeta :  60|Planeta : 120|"},
      {"a planet list of a megabyte", "Norte, 012" + std::string(kMegabyte, ' ') + "045\r\n",
       "Ruta : Norte|Planeta :  12|Planeta :  45|" + unassigned + "Planeta :  60|Planeta : 120|"},
      {"carriage returns only", "Norte, 012\rSur, 045\r",
       "Ruta : Norte|Planeta :  12|Ruta : Sur|Planeta :  45|" + unassigned +
           "Planeta :  60|Planeta : 120|"},
      {"an unterminated quote in a name", "Norte, 012\r\n\"Sur, 045\r\nOeste, 060\r\n",
       "Ruta : Norte|Planeta :  12|" + unassigned + "Planeta :  45|Planeta :  60|Planeta : 120|"},
      {"an unterminated quote in a list", "Norte, \"012 045\r\nSur, 060 120",
       "Ruta : Norte|Planeta :  12|Planeta :  45|Planeta :  60|Planeta : 120|" + unassigned},
      {"150 routes", ManyRoutes(150), ManyRoutesSection()},
  };
  for (const RoutesCase& c : cases) {
    SCOPED_TRACE(c.about);
    GameFolder game;
    std::vector<record::PlanetRecord> planets;
    for (int16_t id : kPlanets) planets.push_back(MakePlanet(id));
    game.WritePlanets(planets);
    game.WriteRoutes(c.text);
    RunResult run = RunOnBadInput(game, "/P1 /R3");
    std::string section = RouteSection(run.report);
    if (c.section.empty()) {
      EXPECT_TRUE(CompleteReport(run, 4));
      EXPECT_TRUE(section.ends_with(unassigned + "Planeta :  12|Planeta :  45|Planeta :  60|" +
                                    "Planeta : 120|"))
          << section;
      continue;
    }
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(section, c.section);
  }
}

}  // namespace
}  // namespace keldran::testing
