// The pieces of HTML the web page is made of: texts converted to UTF-8 and
// escaped, Spanish figures, JSON strings for the data the page's script
// reads, and a buffer that hands its
// bytes to the page's file in large pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_output.h"

namespace keldran::writers::web {

// Code-page-850 bytes (every text of the game files and the routes file) as
// escaped UTF-8. Control characters, which HTML does not allow, become
// U+FFFD; trailing blanks and NUL bytes are dropped.
void AppendCp850Html(std::string_view cp850, std::string& out);

// UTF-8 text (a spreadsheet field) escaped; control characters become U+FFFD.
void AppendUtf8Html(std::string_view utf8, std::string& out);

// UTF-8 text as a quoted JSON string that may stand inside a <script>
// element: "<" is written \u003c, so no "</script" or "<!--" can appear,
// and "'" \u0027, so that a name quoted in it reads as no attribute's.
void AppendJsonString(std::string_view utf8, std::string& out);

// The page's bytes, passed on to the output whenever a large piece has
// gathered, so that a page of many megabytes never lies whole in memory.
class HtmlBuffer {
 public:
  explicit HtmlBuffer(platform::TextOutput& output) : output_(output) {}
  HtmlBuffer(const HtmlBuffer&) = delete;
  HtmlBuffer& operator=(const HtmlBuffer&) = delete;
  ~HtmlBuffer() = default;  // Flush() must be called: writing can fail

  HtmlBuffer& operator<<(std::string_view markup) {
    text_.append(markup);
    return *this;
  }
  HtmlBuffer& operator<<(int64_t number);
  HtmlBuffer& Cp850(std::string_view cp850) {
    AppendCp850Html(cp850, text_);
    return *this;
  }
  HtmlBuffer& Utf8(std::string_view utf8) {
    AppendUtf8Html(utf8, text_);
    return *this;
  }
  // A whole number as a Spanish figure («46.661»).
  HtmlBuffer& Figure(int64_t number);
  HtmlBuffer& Json(std::string_view utf8) {
    AppendJsonString(utf8, text_);
    return *this;
  }
  // Passes on the bytes when enough have gathered.
  void Pass() {
    if (text_.size() >= kPiece) Flush();
  }
  void Flush();

 private:
  static constexpr std::size_t kPiece = 256 * 1024;
  platform::TextOutput& output_;
  std::string text_;
};

}  // namespace keldran::writers::web
