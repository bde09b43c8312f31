#include "writers/web/html.h"

#include <charconv>

#include "rules/cp850.h"

namespace keldran::writers::web {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// What stands for an ASCII character in the page; empty when it stands for
// itself.
std::string_view EscapeOf(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return IsControl(static_cast<unsigned char>(c)) ? kReplacement : std::string_view();
  }
}

// One ASCII character, escaped; false when it needs no escape.
bool AppendEscape(char c, std::string& out) {
  std::string_view escape = EscapeOf(c);
  out.append(escape);
  return !escape.empty();
}

std::string_view TrimTrailingBlanksAndNuls(std::string_view text) {
  std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void AppendCp850Html(std::string_view cp850, std::string& out) {
  for (char c : TrimTrailingBlanksAndNuls(cp850)) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      rules::AppendCp850AsUtf8(std::string_view(&c, 1), out);
    } else if (!AppendEscape(c, out)) {
      out.push_back(c);
    }
  }
}

void AppendUtf8Html(std::string_view utf8, std::string& out) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80 || !AppendEscape(c, out)) out.push_back(c);
}

void AppendFigure(std::string_view field, std::string& out) {
  std::string_view sign = field.starts_with('-') ? "-" : "";
  std::string_view digits = field.substr(sign.size());
  if (!IsDigits(digits) || digits.size() < 5) return AppendUtf8Html(field, out);
  out.append(sign);
  std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out.append(digits.substr(0, head));
  for (std::size_t i = head; i < digits.size(); i += 3) out.append(",").append(digits.substr(i, 3));
}

HtmlBuffer& HtmlBuffer::operator<<(long long number) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, number);
  text_.append(digits, result.ptr);
  return *this;
}

void HtmlBuffer::Flush() {
  output_.Write(text_);
  text_.clear();
}

}  // namespace keldran::writers::web
