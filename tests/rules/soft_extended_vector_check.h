// Runs the extended type's test vectors through SoftExtended, bit for bit:
// natively in the test suite and inside a WebAssembly module under Node.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keldran::rules::vectors {

struct VectorCheck {
  int64_t Checked = 0;  // results compared
  int64_t FaultCount = 0;
  // The first faults, each a sentence: a result that differs, a line that
  // cannot be read, a section with no lines.
  std::vector<std::string> Faults;
};

VectorCheck CheckVectors(std::string_view text);

// The first faults, one line each.
std::string FaultLines(const VectorCheck& check);

}  // namespace keldran::rules::vectors
