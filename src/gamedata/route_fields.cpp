#include "gamedata/route_fields.h"

namespace keldran::gamedata {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kFieldEnds = ",\r\n";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool IsOneOf(char c, std::string_view set) {
  for (char member : set)
    if (c == member) return true;
  return false;
}

std::string WithoutTrailingBlanks(std::string text) {
  std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace

RouteFieldReader::RouteFieldReader(std::string_view text)
    : nextPiece_([text, given = false]() mutable {
        if (given) return std::string();
        given = true;
        return std::string(text);
      }) {}

bool RouteFieldReader::Fill() {
  while (position_ == piece_.size()) {
    if (!nextPiece_) return false;
    piece_ = nextPiece_();
    position_ = 0;
    if (piece_.empty()) {
      nextPiece_ = nullptr;
      return false;
    }
  }
  return true;
}

std::optional<std::string> RouteFieldReader::NextField() {
  if (!SkipToFieldStart()) return std::nullopt;
  std::string field = Peek() == kQuote ? QuotedField() : PlainField();
  SkipFieldEnd();
  return field;
}

// Skips what stands before a field, blank lines included; false at the end.
bool RouteFieldReader::SkipToFieldStart() {
  for (;;) {
    SkipBlanksAndTabs();
    if (!Fill()) return false;
    // A blank line between two routes would otherwise read as an empty name
    // and shift every later name and list.
    if (!atLineStart_ || !AtLineEnd()) return true;
    SkipLineEnd();
  }
}

void RouteFieldReader::SkipBlanksAndTabs() {
  while (Fill() && (Peek() == ' ' || Peek() == '\t')) ++position_;
}

bool RouteFieldReader::AtLineEnd() { return Fill() && IsLineEnd(Peek()); }

// CR LF, a lone LF and a lone CR are each one line end.
void RouteFieldReader::SkipLineEnd() {
  char first = Peek();
  ++position_;
  if (first == '\r' && Fill() && Peek() == '\n') ++position_;
  atLineStart_ = true;
}

void RouteFieldReader::TakeUntil(std::string_view stops, std::string* field) {
  while (Fill()) {
    std::size_t end = position_;
    while (end < piece_.size() && !IsOneOf(piece_[end], stops)) ++end;
    const bool stopped = end < piece_.size();
    if (field != nullptr) field->append(piece_, position_, end - position_);
    position_ = end;
    if (stopped) return;
  }
}

std::string RouteFieldReader::QuotedField() {
  ++position_;
  std::string field;
  TakeUntil(std::string_view(&kQuote, 1), &field);
  if (Fill()) ++position_;  // the closing quote
  TakeUntil(kFieldEnds, nullptr);
  return field;
}

std::string RouteFieldReader::PlainField() {
  std::string field;
  TakeUntil(kFieldEnds, &field);
  return WithoutTrailingBlanks(std::move(field));
}

// The comma or line end that ended the field.
void RouteFieldReader::SkipFieldEnd() {
  if (!Fill()) return;
  if (Peek() == ',') {
    ++position_;
    atLineStart_ = false;
  } else {
    SkipLineEnd();
  }
}

}  // namespace keldran::gamedata
