// The one exception of the program: a failed operation and its error number.
//
// Thrown where an operation fails; caught once, by the driver's error trap,
// which prints the numbered message and ends the run.
#pragma once

#include <cstdint>
#include <exception>

namespace keldran::base {

// Error numbers that other parts of the program rely on.
namespace error_number {
inline constexpr int16_t kIllegalFunctionCall = 5;
inline constexpr int16_t kOutOfMemory = 7;
inline constexpr int16_t kSubscriptOutOfRange = 9;
inline constexpr int16_t kTypeMismatch = 13;
inline constexpr int16_t kFileNotFound = 53;
inline constexpr int16_t kInputOutput = 57;
inline constexpr int16_t kDiskFull = 61;
inline constexpr int16_t kInputPastEnd = 62;
inline constexpr int16_t kBadFileName = 64;
inline constexpr int16_t kTooManyFiles = 67;
inline constexpr int16_t kPermissionDenied = 70;
inline constexpr int16_t kPathFileAccess = 75;
inline constexpr int16_t kPathNotFound = 76;
}  // namespace error_number

class TrappedError : public std::exception {
 public:
  explicit TrappedError(int16_t number) : number_(number) {}
  int16_t Number() const { return number_; }
  const char* what() const noexcept override { return "keldran error"; }

 private:
  int16_t number_;
};

}  // namespace keldran::base
