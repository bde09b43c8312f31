// The fields of the routes file, read the way a DOS text of comma-separated
// fields is read.
//
// A field ends at a comma or a line end (CR LF, LF or CR) or at the end of
// the text. Blanks and tabs before a field are skipped, blanks after it are
// removed. A field that begins with a double quote runs to the next double
// quote, commas and line ends included; what stands between the closing
// quote and the comma or line end is dropped. A line holding only blanks and
// tabs where a field would begin a line is skipped.
//
// The text comes in pieces, so that a large file is never held whole.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keldran::gamedata {

class RouteFieldReader {
 public:
  // Each call of nextPiece gives the next piece of the text, "" at its end.
  explicit RouteFieldReader(std::function<std::string()> nextPiece)
      : nextPiece_(std::move(nextPiece)) {}
  // The whole text in one piece.
  explicit RouteFieldReader(std::string_view text);

  bool AtEnd() { return !Fill(); }
  // The next field; nothing when the text ends before a field begins.
  std::optional<std::string> NextField();

 private:
  // Makes a character current; false at the end of the text.
  bool Fill();
  char Peek() const { return piece_[position_]; }
  bool SkipToFieldStart();
  void SkipBlanksAndTabs();
  bool AtLineEnd();
  void SkipLineEnd();
  // Moves on to the first of `stops` (or the end), appending what it passes
  // to `field` unless that is null.
  void TakeUntil(std::string_view stops, std::string* field);
  std::string QuotedField();
  std::string PlainField();
  void SkipFieldEnd();

  std::function<std::string()> nextPiece_;
  std::string piece_;
  std::size_t position_ = 0;
  bool atLineStart_ = true;
};

}  // namespace keldran::gamedata
