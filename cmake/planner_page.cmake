# The planner module embedded in the program for the page (see
# cmake/embed_planner_module.cmake); a build without the module embeds none
# and its page says so. After cmake/wasm.cmake, which names the module.
set(KELDRAN_PLANNER_MODULE_SOURCE ${CMAKE_BINARY_DIR}/generated/planner_module_file.cpp)
set(module_depends "")
if(KELDRAN_PLANNER_WASM)
  set(module_depends ${KELDRAN_PLANNER_WASM} keldran_planner_module)
endif()
add_custom_command(
  OUTPUT ${KELDRAN_PLANNER_MODULE_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DMODULE=${KELDRAN_PLANNER_WASM}
          -DOUTPUT=${KELDRAN_PLANNER_MODULE_SOURCE}
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_planner_module.cmake
  DEPENDS ${module_depends} ${CMAKE_SOURCE_DIR}/cmake/embed_planner_module.cmake
  COMMENT "Embedding the planner module"
  VERBATIM)
add_custom_target(keldran_planner_module_file DEPENDS ${KELDRAN_PLANNER_MODULE_SOURCE})
target_sources(keldran_writers PRIVATE ${KELDRAN_PLANNER_MODULE_SOURCE})
add_dependencies(keldran_writers keldran_planner_module_file)
