// Whole runs of the sample game: the warnings of its turn-46 page, the same
// run with and without the turn kept before it, the workbook's «Avisos»
// against the page, and a setting that is not a number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/page_reader.h"
#include "support/random_planets.h"
#include "support/workbook_reader.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;

struct PageWarning {
  std::string Planet, Kind, Text;
  bool New = false;
  bool operator==(const PageWarning&) const = default;
};

// Every warning element of the page, in its order, its text without tags
// (and whatever rate it names to try).
std::vector<PageWarning> PageWarnings(const std::string& page) {
  static const std::regex item(
      "<li id=\"[^\"]*\" data-planeta=\"([0-9]*)\" data-aviso=\"([a-z-]+)\"( "
      "data-nuevo=\"1\")?(?: data-tasa=\"[0-9]+\")?>(.*?)</li>");
  static const std::regex tag("<[^>]*>");
  std::vector<PageWarning> found;
  const std::string section = PageSection(page, "avisos");
  for (std::sregex_iterator at(section.begin(), section.end(), item), end; at != end; ++at) {
    found.push_back(
        {(*at)[1], (*at)[2], std::regex_replace((*at)[4].str(), tag, ""), (*at)[3].matched});
  }
  return found;
}

const PageWarning* Find(const std::vector<PageWarning>& warnings, std::string_view planet,
                        std::string_view kind) {
  for (const PageWarning& warning : warnings)
    if (warning.Planet == planet && warning.Kind == kind) return &warning;
  return nullptr;
}

void AppendSetting(const GameFolder& game, std::string_view line) {
  std::ofstream(game.Path() / "KELDRAN1.INI", std::ios::binary | std::ios::app) << line;
}

// Turn 46 of the sample game, once after a run at 45 (the turn kept) and
// once on its own.
class SampleWarningsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GameFolder kept, alone;
    ASSERT_TRUE(tools::WriteSampleGame(kept.Path()));
    ASSERT_EQ(kept.Run("/P1 /R3 /DJPARTIDA /WEB").exitStatus, 0);
    ASSERT_TRUE(tools::WriteSampleGameTurn(kept.Path()));
    ASSERT_EQ(kept.Run("/P1 /R3 /DJPARTIDA /XLS /WEB").exitStatus, 0);
    page_ = FileBytes(kept.Path() / "KELDRAN1.HTM");
    if (WorkbookReaderMissing().empty()) book_ = ReadWorkbook(kept.Path() / "KELDRAN1.XLSX");
    ASSERT_TRUE(tools::WriteSampleGame(alone.Path()));
    ASSERT_TRUE(tools::WriteSampleGameTurn(alone.Path()));
    ASSERT_EQ(alone.Run("/P1 /R3 /DJPARTIDA /WEB").exitStatus, 0);
    alonePage_ = FileBytes(alone.Path() / "KELDRAN1.HTM");
  }

  static std::string page_, alonePage_, book_;
};
std::string SampleWarningsTest::page_, SampleWarningsTest::alonePage_, SampleWarningsTest::book_;

TEST_F(SampleWarningsTest, ThePlanetsInTroubleGetTheirKinds) {
  const std::vector<PageWarning> warnings = PageWarnings(page_);
  const PageWarning* mirenor = Find(warnings, "250", "colonos-parados");
  ASSERT_NE(mirenor, nullptr);
  EXPECT_NE(mirenor->Text.find("con el 9 % deja de bajar."), std::string::npos) << mirenor->Text;
  EXPECT_TRUE(std::regex_search(
      mirenor->Text,
      std::regex(" Con el [0-9]+ % vuelven a crecer: más clanes desde el turno [0-9]+\\.$")))
      << mirenor->Text;
  EXPECT_EQ(Find(warnings, "250", "colonos-sin-crecer"), nullptr);
  const PageWarning* araudia = Find(warnings, "204", "colonos-recuperan");
  ASSERT_NE(araudia, nullptr);
  // Its growth only makes up for the clans its Amorphous natives eat.
  EXPECT_EQ(araudia->Text.find("Vuelven a crecer"), std::string::npos) << araudia->Text;
  EXPECT_EQ(Find(warnings, "204", "impuesto-colonos"), nullptr);
  EXPECT_EQ(Find(warnings, "204", "colonos-sin-crecer"), nullptr);
  EXPECT_NE(Find(warnings, "260", "colonos-pocos"), nullptr);  // Feninor
  const PageWarning* quinardia = Find(warnings, "101", "starbase");
  ASSERT_NE(quinardia, nullptr);
  EXPECT_TRUE(quinardia->Text.ends_with("Antes venda 74 supplies.")) << quinardia->Text;
}

// The warnings of a page with the turn kept, less their «nuevo» marks, are
// those of the page without it; returns how many were new.
std::size_t ExpectOnlyTheNewMarksDiffer(const std::string& keptPage, const std::string& alonePage) {
  std::vector<PageWarning> kept = PageWarnings(keptPage), alone = PageWarnings(alonePage);
  std::size_t fresh = 0;
  for (PageWarning& warning : kept) {
    if (!warning.New) continue;
    ++fresh;
    EXPECT_TRUE(warning.Text.ends_with(" nuevo")) << warning.Text;
    warning.Text.resize(warning.Text.size() - 6);
    warning.New = false;
  }
  for (const PageWarning& warning : alone) EXPECT_FALSE(warning.New) << warning.Text;
  EXPECT_EQ(kept, alone);
  return fresh;
}

TEST_F(SampleWarningsTest, TheTurnKeptOnlyMarksWhatIsNew) {
  ASSERT_FALSE(PageWarnings(page_).empty());
  const std::size_t fresh = ExpectOnlyTheNewMarksDiffer(page_, alonePage_);
  EXPECT_GT(fresh, 0U);
  EXPECT_LT(fresh, PageWarnings(page_).size());
}

// Random games played one turn forward, the player's planets changed by
// hand, the same.
TEST(WarningsRunTest, RandomGamesWithAndWithoutTheTurnKept) {
  for (uint32_t seed : {11U, 4546U, 90210U}) {
    const std::vector<record::PlanetRecord> now = RandomPlanets(seed, 80);
    std::vector<record::PlanetRecord> next = tools::PlayedForward(now, 45);
    for (std::size_t i = 0; i < next.size(); i += 3)
      next[i].ColonistTax = static_cast<int16_t>((next[i].ColonistTax + 30) % 101);
    GameFolder kept, alone;
    kept.WritePlanets(now);
    ASSERT_EQ(kept.Run("/P1 /R3 /WEB").exitStatus, 0);
    for (const GameFolder* game : {&kept, &alone}) {
      game->WriteGameStatus(46);
      game->WritePlanets(next);
      ASSERT_EQ(game->Run("/P1 /R3 /WEB").exitStatus, 0);
    }
    const std::string keptPage = FileBytes(kept.Path() / "KELDRAN1.HTM");
    ASSERT_FALSE(PageWarnings(keptPage).empty()) << seed;
    ExpectOnlyTheNewMarksDiffer(keptPage, FileBytes(alone.Path() / "KELDRAN1.HTM"));
  }
}

// Three runs, turns 44 to 46: planet 1 has more mines than its limit at 44
// and 46 but not at 45, planet 2 at 45 and 46. «nuevo» is against the
// newest turn kept, so planet 1's warning is new and planet 2's is not.
TEST(WarningsRunTest, NewIsAgainstTheNewestTurnKept) {
  GameFolder game;
  auto planet = [](int16_t id, bool overLimit) {
    record::PlanetRecord record = MakePlanet(id);
    record.Mines = overLimit ? 2000 : 10;
    return record;
  };
  for (int16_t turn : {44, 45}) {
    game.WriteGameStatus(turn);
    game.WritePlanets({planet(1, turn == 44), planet(2, turn == 45)});
    ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0) << turn;
  }
  game.WriteGameStatus(46);
  game.WritePlanets({planet(1, true), planet(2, true)});
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  const std::vector<PageWarning> warnings = PageWarnings(FileBytes(game.Path() / "KELDRAN1.HTM"));
  const PageWarning* again = Find(warnings, "1", "estructuras");
  const PageWarning* still = Find(warnings, "2", "estructuras");
  ASSERT_NE(again, nullptr);
  ASSERT_NE(still, nullptr);
  EXPECT_TRUE(again->New) << again->Text;
  EXPECT_FALSE(still->New) << still->Text;
}

// Each kind shows its first few; the rest wait in a closed box.
TEST_F(SampleWarningsTest, EachKindOpensItsFirstFew) {
  const std::string section = PageSection(page_, "avisos");
  EXPECT_EQ(section.find("<details open"), std::string::npos);
  const std::size_t gains = section.find("Ganancias posibles");
  const std::size_t taxes = section.find("data-aviso=\"impuesto-colonos\"", gains);
  const std::size_t closed = section.find("<details", taxes);
  ASSERT_NE(closed, std::string::npos);
  std::size_t open = 0;
  for (std::size_t at = taxes; at < closed;
       at = section.find("data-aviso=\"impuesto-colonos\"", at + 1))
    ++open;
  EXPECT_EQ(open, 5U);
  EXPECT_TRUE(std::regex_search(section.substr(closed, 80),
                                std::regex("<summary>Ver los [0-9]+ restantes</summary>")));
}

// «Avisos» holds the page's warnings in the page's order.
TEST_F(SampleWarningsTest, TheWorkbookListsThePagesWarnings) {
  if (book_.empty()) GTEST_SKIP() << WorkbookReaderMissing();
  const std::size_t sheet = book_.find("sheet Avisos");
  ASSERT_NE(sheet, std::string::npos);
  std::istringstream lines(book_.substr(sheet));
  std::string line;
  std::getline(lines, line);  // the sheet's line
  std::getline(lines, line);  // its widths
  std::getline(lines, line);
  EXPECT_EQ(line,
            "s 'turno' General bold | s 'planeta' General bold | s 'nombre' General bold | s "
            "'aviso' General bold | s 'texto' General bold");
  std::vector<std::string> planets, kinds;
  static const std::regex row("^n 46 0 \\| (?:n ([0-9]+) 0|None) \\| [^|]* \\| s '([a-z-]+)' .*");
  while (std::getline(lines, line) && !line.starts_with("sheet ")) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, row)) << line;
    planets.push_back(match[1]);
    kinds.push_back(match[2]);
  }
  std::vector<std::string> pagePlanets, pageKinds;
  for (const PageWarning& warning : PageWarnings(page_)) {
    pagePlanets.push_back(warning.Planet);
    pageKinds.push_back(warning.Kind);
  }
  EXPECT_EQ(planets, pagePlanets);
  EXPECT_EQ(kinds, pageKinds);
  for (std::string_view kind : {"colonos-parados", "colonos-pocos", "colonos-recuperan"})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
}

// A mistyped setting: the console as for the number it reads as, and one
// urgent warning, first, naming no planet, in the page and the workbook.
TEST(SettingWarningRunTest, ASettingThatIsNotANumberIsTheFirstWarning) {
  GameFolder typed, plain;
  ASSERT_TRUE(tools::WriteSampleGame(typed.Path()));
  ASSERT_TRUE(tools::WriteSampleGame(plain.Path()));
  AppendSetting(typed, "\r\nRATIOIMP=1OO\r\nHIS=0\r\n");
  AppendSetting(plain, "\r\nRATIOIMP=1\r\nHIS=0\r\n");
  const RunResult run = typed.Run("/P1 /R3 /DJPARTIDA /XLS /WEB");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_EQ(run.console, plain.Run("/P1 /R3 /DJPARTIDA /XLS /WEB").console);
  const std::vector<PageWarning> warnings = PageWarnings(FileBytes(typed.Path() / "KELDRAN1.HTM"));
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0], (PageWarning{"", "ajuste",
                                      "El ajuste RATIOIMP=1OO no es un número: se lee 1.", false}));
  EXPECT_EQ(Find(warnings, "", "ajuste"), &warnings[0]);
  if (!WorkbookReaderMissing().empty()) return;
  const std::string book = ReadWorkbook(typed.Path() / "KELDRAN1.XLSX");
  EXPECT_NE(book.find("n 45 0 | None | None | s 'ajuste' General | s 'El ajuste RATIOIMP=1OO"),
            std::string::npos);
}

// Two mistyped settings are two warnings of no planet: each element of the
// page keeps an id of its own, so that a link finds the one it names.
TEST(SettingWarningRunTest, TwoSettingsThatAreNotNumbersKeepTheirIdsApart) {
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  AppendSetting(game, "\r\nRATIOIMP=1OO\r\nCDR=x\r\nHIS=0\r\n");
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /WEB").exitStatus, 0);
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const std::vector<PageWarning> warnings = PageWarnings(page);
  ASSERT_GE(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].Kind, "ajuste");
  EXPECT_EQ(warnings[1].Kind, "ajuste");
  static const std::regex id(" id=\"([^\"]+)\"");
  std::set<std::string> seen;
  for (std::sregex_iterator at(page.begin(), page.end(), id), end; at != end; ++at)
    EXPECT_TRUE(seen.insert((*at)[1]).second) << "id twice: " << (*at)[1];
}

// A limit out of its range: the console as without it, the warning says
// the default is used; the defaults written out change no byte.
TEST(SettingWarningRunTest, ALimitOutOfRangeWarnsAndTheDefaultsChangeNothing) {
  GameFolder refused, defaults, plain;
  for (GameFolder* game : {&refused, &defaults, &plain})
    ASSERT_TRUE(tools::WriteSampleGame(game->Path()));
  AppendSetting(refused, "\r\nFELCOL=150\r\nHIS=0\r\n");
  AppendSetting(defaults, "\r\nFELCOL=70\r\nFELNAT=70\r\nRESERVA=0\r\nVALORMIN=1\r\nHIS=0\r\n");
  AppendSetting(plain, "\r\nHIS=0\r\n");
  const std::string options = "/P1 /R3 /DJPARTIDA /CSV /WEB";
  const RunResult run = refused.Run(options);
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_EQ(run.console, plain.Run(options).console);
  const std::vector<PageWarning> warnings =
      PageWarnings(FileBytes(refused.Path() / "KELDRAN1.HTM"));
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(
      warnings[0],
      (PageWarning{"", "ajuste", "El ajuste FELCOL=150 no vale (de 0 a 100): se usa 70.", false}));
  ASSERT_EQ(defaults.Run(options).exitStatus, 0);
  for (const char* file : {"KELDRAN1.HTM", "KELDRAN1.CSV"})
    EXPECT_EQ(FileBytes(defaults.Path() / file), FileBytes(plain.Path() / file)) << file;
}

}  // namespace
}  // namespace keldran::testing
