// Names from the game files and the routes file that would be markup: the
// page shows them as text, in UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/game_folder.h"
#include "support/page_reader.h"

namespace keldran::testing {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

std::string AllHighBytes(unsigned first) {
  std::string bytes;
  for (unsigned b = first; b < first + 20 && b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(WebPageNamesTest, HostileNamesAreEscapedText) {
  GameFolder game;
  std::vector<std::string> names = DefaultPlanetNames();
  names[11] = "<script>alert(1)//";   // planet 12
  names[44] = "a&b \"c\" 'd' </td>";  // planet 45
  names[6] = AllHighBytes(0x80);      // planet 7
  names[7] = AllHighBytes(0xEC);      // planet 8
  game.WritePlanetNames(names);
  std::vector<gamedata::RaceName> races = DefaultRaceNames();
  races[2].FullName = "<img src=x onerror=alert(1)>";  // the player's race
  races[3].FullName = "Raza \"4\" & <u>";
  game.WriteRaceNames(races);
  game.WritePlanets({MakePlanet(7), MakePlanet(8), MakePlanet(12), MakePlanet(45, 4)});
  game.WriteRoutes("\"<style>*{}</style> & \xA4\", 012 007 008\r\n");
  RunResult run = game.Run("/P1 /R3 /WEB");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  std::ifstream file(game.Path() / "KELDRAN1.HTM", std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

  EXPECT_TRUE(IsUtf8(page));
  EXPECT_EQ(Count(page, "<script>"), 1u);  // the page's own
  // The others hold data, which no browser runs.
  EXPECT_EQ(Count(page, "<script"), 1u + Count(page, "<script type=\"application/json\"") +
                                        Count(page, "<script type=\"application/octet-stream\""));
  EXPECT_EQ(Count(page, "<style"), 1u);
  for (const char* markup : {"<img", "<u>", "' </td>", "'d'", "\"c\""})
    EXPECT_EQ(Count(page, markup), 0u) << markup;
  EXPECT_GT(Count(page, "&lt;script&gt;alert(1)//"), 2u);
  EXPECT_GT(Count(page, "a&amp;b &quot;c&quot; &#39;d&#39; &lt;/td&gt;"), 0u);
  EXPECT_GT(Count(page, "&lt;img src=x onerror=alert(1)&gt;"), 1u);  // title and heading
  EXPECT_GT(Count(page, "Raza &quot;4&quot; &amp; &lt;u&gt;"), 0u);
  // In the data of the planets' sections, which no markup may end early.
  EXPECT_GT(Count(page, "\"\\u003cimg src=x onerror=alert(1)>\""), 0u);
  for (std::size_t at = page.find("type=\"application/json\""); at != std::string::npos;
       at = page.find("type=\"application/json\"", at + 1)) {
    const std::size_t start = page.find('>', at) + 1;
    EXPECT_EQ(page.substr(start, page.find("</script>", start) - start).find('<'),
              std::string::npos);
  }
  EXPECT_EQ(Count(page, "Ruta: &lt;style&gt;*{}&lt;/style&gt; &amp; \xC3\xB1</h3>"), 1u);
  // Ç ü é ... of code page 850, and its last bytes ending in the no-break space.
  EXPECT_GT(Count(page, "\xC3\x87\xC3\xBC\xC3\xA9\xC3\xA2\xC3\xA4"), 0u);
  EXPECT_GT(Count(page, "\xC2\xB2\xE2\x96\xA0\xC2\xA0"), 0u);
}

}  // namespace
}  // namespace keldran::testing
