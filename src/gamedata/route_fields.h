// The fields of the routes file, read the way a DOS text of comma-separated
// fields is read.
//
// A field ends at a comma or a line end (CR LF, LF or CR) or at the end of
// the text. Blanks and tabs before a field are skipped, blanks after it are
// removed. A field that begins with a double quote runs to the next double
// quote, commas and line ends included; what stands between the closing
// quote and the comma or line end is dropped. A line holding only blanks and
// tabs where a field would begin a line is skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace keldran::gamedata {

class RouteFieldReader {
 public:
  explicit RouteFieldReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }
  // The next field; nothing when the text ends before a field begins.
  std::optional<std::string> NextField();

 private:
  bool SkipToFieldStart();
  void SkipBlanksAndTabs();
  bool AtLineEnd() const;
  void SkipLineEnd();
  std::string QuotedField();
  std::string PlainField();
  void SkipFieldEnd();

  std::string_view text_;
  std::size_t position_ = 0;
  bool atLineStart_ = true;
};

}  // namespace keldran::gamedata
