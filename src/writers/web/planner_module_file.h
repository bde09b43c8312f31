// The planner's WebAssembly module, embedded by a source the build
// generates (cmake/embed_planner_module.cmake): empty where the build could
// not make the module, and the page then goes without its planner.
#pragma once

#include <span>

namespace keldran::writers::web {

extern const std::span<const unsigned char> kPlannerModule;

inline bool HasPlannerModule() { return !kPlannerModule.empty(); }

}  // namespace keldran::writers::web
