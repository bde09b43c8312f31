// Little-endian integers of the game files, read by shifts, so that the
// result does not depend on the host's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/numeric.h"

namespace keldran::record {

inline std::span<const std::byte> AsBytes(std::string_view text) {
  return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

inline uint32_t ByteAt(std::span<const std::byte> bytes, std::size_t offset) {
  return std::to_integer<uint32_t>(bytes[offset]);
}

// The signed 16-bit integer at offset (two's complement).
inline int16_t ReadInt16(std::span<const std::byte> bytes, std::size_t offset) {
  return rules::Wrap16(ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8);
}

// The signed 32-bit integer at offset (two's complement).
inline int32_t ReadInt32(std::span<const std::byte> bytes, std::size_t offset) {
  return rules::Wrap32(ByteAt(bytes, offset) | ByteAt(bytes, offset + 1) << 8 |
                       ByteAt(bytes, offset + 2) << 16 | ByteAt(bytes, offset + 3) << 24);
}

// Writes the low width bytes of value at offset, lowest first.
inline void WriteLittleEndian(std::span<std::byte> bytes, std::size_t offset, uint32_t value,
                              std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    bytes[offset + i] = static_cast<std::byte>(value >> (8 * i) & 0xFF);
}

}  // namespace keldran::record
