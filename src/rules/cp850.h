// Code page 850, the DOS code page of every text the game and the report use.
//
// Sources are UTF-8; a literal written as "Número"_cp850 is turned into its
// code-page-850 bytes at compile time, so the code stays readable and no
// hand-written escapes are scattered through it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace keldran::rules {

// Unicode code points of the bytes 128 to 255 of code page 850.
inline constexpr std::array<char32_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// A string literal usable as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
struct Cp850Text {
  std::array<char, N> bytes{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};

// Not constexpr: reached in a consteval call, it is a compile error that
// names the fault (and needs no exceptions).
inline void CharacterNotInCodePage850() {}

consteval char Cp850ByteOf(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  for (std::size_t i = 0; i < kCp850High.size(); ++i)
    if (kCp850High[i] == code) return static_cast<char>(0x80 + i);
  CharacterNotInCodePage850();
  return '?';
}

template <std::size_t N>
consteval Cp850Text<N> ToCp850(const Utf8Literal<N>& utf8) {
  Cp850Text<N> out;
  std::size_t i = 0;
  while (i + 1 < N) {  // the last byte is the terminating NUL
    auto lead = static_cast<unsigned char>(utf8.bytes[i]);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8.bytes[i + k]) & 0x3F);
    out.bytes[out.size++] = Cp850ByteOf(code);
    i += 1 + extra;
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kCp850Literal = ToCp850(S);

// "Número"_cp850 is a string_view on the code-page-850 bytes of the literal.
template <Utf8Literal S>
constexpr std::string_view operator""_cp850() {
  return kCp850Literal<S>.view();
}

// Appends the UTF-8 form of code-page-850 bytes (for a UTF-8 console).
inline void AppendCp850AsUtf8(std::string_view cp850, std::string& out) {
  for (char c : cp850) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
      continue;
    }
    char32_t code = kCp850High[byte - 0x80];
    if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace keldran::rules
