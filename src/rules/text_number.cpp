// PLACEHOLDER until the number reader is built.
#include "rules/text_number.h"
#include <cstdlib>
#include <string>
namespace keldran::rules {
double ReadNumber(std::string_view text) { return std::atof(std::string(text).c_str()); }
std::optional<int16_t> ReadInt16(std::string_view text) { return static_cast<int16_t>(ReadNumber(text)); }
}  // namespace keldran::rules
