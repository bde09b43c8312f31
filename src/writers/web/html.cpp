#include "writers/web/html.h"

#include <charconv>

#include "rules/cp850.h"
#include "rules/text_trim.h"
#include "writers/rows/spanish_figure.h"

namespace keldran::writers::web {
namespace {

constexpr std::string_view kReplacement = "�";  // U+FFFD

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

}  // namespace

void AppendCp850Html(std::string_view cp850, std::string& out) {
  for (char c : rules::TrimTrailingBlanksAndNuls(cp850)) {
    // Code page 850 has one byte per character, so each high byte can be converted alone.
    if (static_cast<unsigned char>(c) >= 0x80) {
      rules::AppendCp850AsUtf8(std::string_view(&c, 1), out);
    } else if (!AppendEscape(c, out)) {
      out.push_back(c);
    }
  }
}

void AppendUtf8Html(std::string_view utf8, std::string& out) {
  // High bytes are parts of longer UTF-8 sequences and pass unchanged, without a check that the
  // sequence is valid.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80 || !AppendEscape(c, out)) out.push_back(c);
}

void AppendJsonString(std::string_view utf8, std::string& out) {
  out.push_back('"');
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20 || c == '<' || c == '\'') {
      constexpr char kHex[] = "0123456789abcdef";
      out.append("\\u00").push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

HtmlBuffer& HtmlBuffer::Figure(int64_t number) {
  rows::AppendSpanishInteger(text_, number);
  return *this;
}

HtmlBuffer& HtmlBuffer::operator<<(int64_t number) {
  // The longest value, the lowest int64_t, takes 20 characters, so the conversion always fits.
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
