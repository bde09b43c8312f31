// The vectors' check as a WebAssembly module of its own, for Node: the
// script puts the vectors' text in a block of the module's memory, checks
// it, and reads the outcome. Built by cmake/planner-module for the tests
// only; the page's module is another.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rules/soft_extended_vector_check.h"

namespace {

std::string lastFaults;

}  // namespace

extern "C" {

// A block of `bytes` of the module's memory; 0 when there is no room.
void* keldran_vectors_alloc(int32_t bytes) {
  return bytes > 0 ? std::malloc(static_cast<std::size_t>(bytes)) : nullptr;
}

// Checks the `length` bytes of text at `text`; returns the faults' count.
int32_t keldran_vectors_check(const char* text, int32_t length) {
  const keldran::rules::vectors::VectorCheck check =
      keldran::rules::vectors::CheckVectors({text, static_cast<std::size_t>(length)});
  lastFaults = keldran::rules::vectors::FaultLines(check);
  return static_cast<int32_t>(check.FaultCount);
}

// The last check's first faults, as lines of text ending in a zero byte.
const char* keldran_vectors_faults() { return lastFaults.c_str(); }
}
