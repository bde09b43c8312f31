#include "gamedata/route_fields.h"

namespace keldran::gamedata {
namespace {

constexpr char kQuote = '"';

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string WithoutTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

std::optional<std::string> RouteFieldReader::NextField() {
  if (!SkipToFieldStart()) return std::nullopt;
  std::string field = text_[position_] == kQuote ? QuotedField() : PlainField();
  SkipFieldEnd();
  return field;
}

// Skips what stands before a field, blank lines included; false at the end.
bool RouteFieldReader::SkipToFieldStart() {
  for (;;) {
    SkipBlanksAndTabs();
    if (AtEnd()) return false;
    // A blank line between two routes would otherwise read as an empty name
    // and shift every later name and list.
    if (!atLineStart_ || !AtLineEnd()) return true;
    SkipLineEnd();
  }
}

void RouteFieldReader::SkipBlanksAndTabs() {
  while (!AtEnd() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
}

bool RouteFieldReader::AtLineEnd() const { return !AtEnd() && IsLineEnd(text_[position_]); }

// CR LF, a lone LF and a lone CR are each one line end.
void RouteFieldReader::SkipLineEnd() {
  if (text_[position_++] == '\r' && !AtEnd() && text_[position_] == '\n') ++position_;
  atLineStart_ = true;
}

std::string RouteFieldReader::QuotedField() {
  std::size_t start = position_ + 1;
  std::size_t close = text_.find(kQuote, start);
  if (close == std::string_view::npos) close = text_.size();
  std::string field(text_.substr(start, close - start));
  position_ = close == text_.size() ? close : close + 1;
  while (!AtEnd() && text_[position_] != ',' && !AtLineEnd()) ++position_;
  return field;
}

std::string RouteFieldReader::PlainField() {
  std::size_t start = position_;
  while (!AtEnd() && text_[position_] != ',' && !AtLineEnd()) ++position_;
  return WithoutTrailingBlanks(text_.substr(start, position_ - start));
}

// The comma or line end that ended the field.
void RouteFieldReader::SkipFieldEnd() {
  if (AtEnd()) return;
  if (text_[position_] == ',') {
    ++position_;
    atLineStart_ = false;
  } else {
    SkipLineEnd();
  }
}

}  // namespace keldran::gamedata
