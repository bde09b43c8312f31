// The planner module's words as JSON for the scripts that call it (the
// page's, and the tests' through the same binding): each table of
// planner/interface_words.h in its order, by name and range, and the
// refusals by name.
#pragma once

#include <string>

namespace keldran::writers::web {

// {"ordenes":[{"nombre":…,"de":…,"a":…},…],"este_turno":[…],"ajustes":[…],
//  "rechazos":{"bloque_nulo":-1,…}}
std::string PlannerWordsJson();

}  // namespace keldran::writers::web
