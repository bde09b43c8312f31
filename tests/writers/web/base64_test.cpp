/*
 * Checks the Base64 encoder on short inputs of each length modulo three, and that it appends to
 * its output instead of replacing it.
 */
#include "writers/web/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace keldran::writers::web {
namespace {

std::string Base64(std::string_view text) {
  std::string out = "<";  // what is there stays
  AppendBase64(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), out);
  return out;
}

TEST(Base64Test, EncodesAsTheStandardSaysWithItsPadding) {
  // The explicit length keeps the bytes after the leading NUL. Their 24 bits split into 0, 1, 2
  // and 3, hence "ABCD".
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"", "<"},
      {"f", "<Zg=="},
      {"fo", "<Zm8="},
      {"foo", "<Zm9v"},
      {"foob", "<Zm9vYg=="},
      {"fooba", "<Zm9vYmE="},
      {"foobar", "<Zm9vYmFy"},
      {"\xFF\xFE", "<//4="},
      {std::string_view("\x00\x10\x83", 3), "<ABCD"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Base64(text), expected) << text;
}

}  // namespace
}  // namespace keldran::writers::web
