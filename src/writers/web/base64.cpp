/*
 * Encodes bytes three at a time and appends the result to the caller's string, keeping what it
 * already holds; empty input adds nothing.
 */
#include "writers/web/base64.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace keldran::writers::web {

void AppendBase64(std::span<const unsigned char> bytes, std::string& out) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    // Absent bytes count as 0 so the shifts stay the same: 0x4D alone gives 0x4D0000 and then
    // "TQ==".
    for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[at + i] : 0u);
    // n bytes make n + 1 characters; "=" fills the group's four.
    for (std::size_t i = 0; i < 4; ++i)
      out += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
  }
}

}  // namespace keldran::writers::web
