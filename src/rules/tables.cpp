// PLACEHOLDER until the rules tables are built.
#include "rules/tables.h"
namespace keldran::rules {
NativeRaceEntry LookupNativeRace(int16_t) { return {"            ", "                              "}; }
GovernmentEntry LookupGovernment(int16_t) { return {"              ", 0.0f}; }
float TaxSharePercent(float f) { return f * 100.0f; }
std::string_view TrimTrailingBlanks(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}
}  // namespace keldran::rules
