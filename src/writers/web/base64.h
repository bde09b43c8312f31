// Bytes as base64 (the standard alphabet, "=" padding), for the page's
// embedded binary data.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace keldran::writers::web {

void AppendBase64(std::span<const unsigned char> bytes, std::string& out);

inline void AppendBase64(std::span<const std::byte> bytes, std::string& out) {
  AppendBase64({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, out);
}

}  // namespace keldran::writers::web
