#include "writers/web/html.h"

#include <gtest/gtest.h>

#include <string>

namespace keldran::writers::web {
namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(WebHtmlTest, Cp850TextsBecomeEscapedUtf8) {
  // Control bytes, tabs and inner NULs turn into U+FFFD, while blanks and NULs at the end are
  // dropped. The final 0xFF stays as a no-break space. Some literals are split because a following
  // "b" would be read as part of the hex escape.
  const TextCase cases[] = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"A&B \"x\" 'y'", "A&amp;B &quot;x&quot; &#39;y&#39;"},
      {"&amp;", "&amp;amp;"},
      {"\x80\xA5\xA4", "\xC3\x87\xC3\x91\xC3\xB1"},                          // Ç Ñ ñ
      {"\xB0\xDB\xFE\xFF", "\xE2\x96\x91\xE2\x96\x88\xE2\x96\xA0\xC2\xA0"},  // ░ █ ■ nbsp
      {"a\x01"
       "b\x7F"
       "c\tz",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"
       "c\xEF\xBF\xBDz"},
      {std::string("Norte  \0\0 ", 10), "Norte"},  // trailing blanks and NULs
      {std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"   ", ""},
  };
  for (const TextCase& c : cases) {
    std::string out;
    AppendCp850Html(c.input, out);
    EXPECT_EQ(out, c.expected) << c.input;
  }
}

TEST(WebHtmlTest, Utf8TextsAreEscapedAndKeptWhole) {
  std::string out;
  AppendUtf8Html("Cárdeno <b>&\"'\x02", out);
  EXPECT_EQ(out, "Cárdeno &lt;b&gt;&amp;&quot;&#39;\xEF\xBF\xBD");
}

TEST(WebHtmlTest, JsonStringsCannotEndTheirScript) {
  const TextCase cases[] = {
      {"", "\"\""},
      {"46.661", "\"46.661\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"</script><!--", "\"\\u003c/script>\\u003c!--\""},
      {"'d'", "\"\\u0027d\\u0027\""},
      {"\x01\n\x1F", "\"\\u0001\\u000a\\u001f\""},
      {"C\xC3\xA1rdeno", "\"C\xC3\xA1rdeno\""},
  };
  for (const TextCase& c : cases) {
    std::string out;
    AppendJsonString(c.input, out);
    EXPECT_EQ(out, c.expected) << c.input;
  }
}

}  // namespace
}  // namespace keldran::writers::web
