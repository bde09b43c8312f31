# The planner's WebAssembly module, keldran_planner.wasm, built with Debian's
# clang-14 and lld-14 for wasm32-wasi over Debian's wasm32 packages (no
# Emscripten). Where the packages are not installed, the configure fetches
# them with apt-get download into the build tree and unpacks them there
# (dpkg-deb -x): no root. The module is a build of its own
# (cmake/planner-module, toolchain cmake/wasm32-wasi.cmake), run by the
# target keldran_planner_module.
#
# Sets KELDRAN_PLANNER_WASM to the module's path, or to "" when it cannot be
# built (no clang-14 or lld-14, or the packages cannot be had): the build
# then goes on without it and says so. With the tests, the same build makes
# the software extended type's vectors check (KELDRAN_SOFT_EXTENDED_WASM).

include(${CMAKE_CURRENT_LIST_DIR}/debian-apt.cmake)

option(KELDRAN_PLANNER_MODULE "Build the planner's WebAssembly module" ON)
set(KELDRAN_PLANNER_WASM "")
set(KELDRAN_SOFT_EXTENDED_WASM "")
set(KELDRAN_WASM_DIR ${CMAKE_BINARY_DIR}/_deps/wasm)
set(KELDRAN_WASM_PACKAGES wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32
                          libclang-rt-14-dev-wasm32)

# The planner's C interface, natively: the tests call it as the page does.
keldran_layer(planner keldran_planet_economy)
target_link_libraries(keldran_core INTERFACE keldran_planner)

function(keldran_wasm_skip reason)
  message(WARNING "planner module: not built (${reason}); the build goes on without it")
endfunction()

# OUT: whether SYSROOT (and RESOURCE, clang's resource folder) hold the
# packages' libraries.
function(keldran_wasm_has_packages sysroot resource out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(library libc.a libc++.a libc++abi.a)
    if(NOT EXISTS ${sysroot}/lib/wasm32-wasi/${library})
      return()
    endif()
  endforeach()
  if(EXISTS ${resource}/lib/wasi/libclang_rt.builtins-wasm32.a)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# ROOT ERROR: the packages' .deb files fetched and unpacked into ROOT;
# ERROR empty, or what failed.
function(keldran_wasm_fetch root error)
  set(${error} "" PARENT_SCOPE)
  set(debs ${KELDRAN_WASM_DIR}/debs)
  file(GLOB fetched ${debs}/*.deb)
  list(LENGTH fetched count)
  list(LENGTH KELDRAN_WASM_PACKAGES wanted)
  if(NOT count EQUAL wanted)
    string(JOIN " " names ${KELDRAN_WASM_PACKAGES})
    message(STATUS "planner module: fetching ${names} with apt-get download")
    keldran_private_apt(${KELDRAN_WASM_DIR}/apt deb apt_get apt_error)
    if(apt_error)
      set(${error} "${apt_error}, see ${KELDRAN_WASM_DIR}/apt/update.log" PARENT_SCOPE)
      return()
    endif()
    file(REMOVE_RECURSE ${debs}.part)
    file(MAKE_DIRECTORY ${debs}.part)
    execute_process(COMMAND ${CMAKE_COMMAND} -E chdir ${debs}.part ${apt_get} download
                            ${KELDRAN_WASM_PACKAGES}
                    OUTPUT_FILE ${KELDRAN_WASM_DIR}/download.log
                    ERROR_FILE ${KELDRAN_WASM_DIR}/download.log RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      set(${error} "apt-get download failed, see ${KELDRAN_WASM_DIR}/download.log" PARENT_SCOPE)
      return()
    endif()
    file(REMOVE_RECURSE ${debs})
    file(RENAME ${debs}.part ${debs})
    file(GLOB fetched ${debs}/*.deb)
  endif()
  find_program(KELDRAN_DPKG_DEB dpkg-deb)
  if(NOT KELDRAN_DPKG_DEB)
    set(${error} "there is no dpkg-deb to unpack the packages" PARENT_SCOPE)
    return()
  endif()
  file(REMOVE_RECURSE ${root})
  foreach(deb IN LISTS fetched)
    execute_process(COMMAND ${KELDRAN_DPKG_DEB} -x ${deb} ${root} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      set(${error} "dpkg-deb -x ${deb} failed" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# RESOURCE CLANG_RESOURCE ROOT: a resource folder for clang with its own
# headers and the builtins unpacked into ROOT.
function(keldran_wasm_resource resource clang_resource root)
  file(GLOB builtins ${root}/usr/lib/llvm-14/lib/clang/*/lib/wasi)
  file(REMOVE_RECURSE ${resource})
  file(MAKE_DIRECTORY ${resource}/lib)
  file(CREATE_LINK ${clang_resource}/include ${resource}/include SYMBOLIC)
  file(CREATE_LINK ${builtins} ${resource}/lib/wasi SYMBOLIC)
endfunction()

# SYSROOT RESOURCE ERROR: where the packages are, installed or fetched;
# RESOURCE empty when clang's own resource folder has the builtins.
function(keldran_wasm_sysroot clang sysroot resource error)
  execute_process(COMMAND ${clang} -print-resource-dir OUTPUT_VARIABLE clang_resource
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${resource} "" PARENT_SCOPE)
  set(${sysroot} /usr PARENT_SCOPE)
  keldran_wasm_has_packages(/usr ${clang_resource} installed)
  if(installed)
    message(STATUS "planner module: Debian's wasm32 packages, installed")
    return()
  endif()
  set(root ${KELDRAN_WASM_DIR}/root)
  set(own_resource ${KELDRAN_WASM_DIR}/resource)
  keldran_wasm_has_packages(${root}/usr ${own_resource} unpacked)
  if(NOT unpacked)
    keldran_wasm_fetch(${root} fetch_error)
    if(fetch_error)
      set(${error} "${fetch_error}" PARENT_SCOPE)
      return()
    endif()
    keldran_wasm_resource(${own_resource} ${clang_resource} ${root})
  endif()
  message(STATUS "planner module: Debian's wasm32 packages, unpacked into ${root}")
  set(${sysroot} ${root}/usr PARENT_SCOPE)
  set(${resource} ${own_resource} PARENT_SCOPE)
endfunction()

function(keldran_planner_module)
  find_program(KELDRAN_WASM_CLANG NAMES clang++-14)
  find_program(KELDRAN_WASM_LD NAMES wasm-ld-14)
  if(NOT KELDRAN_WASM_CLANG OR NOT KELDRAN_WASM_LD)
    keldran_wasm_skip("it needs clang-14 and lld-14: apt-get install clang-14 lld-14")
    return()
  endif()
  keldran_wasm_sysroot(${KELDRAN_WASM_CLANG} sysroot resource error)
  if(error)
    keldran_wasm_skip("Debian's wasm32 packages are not installed and cannot be fetched: ${error}")
    return()
  endif()
  set(build ${CMAKE_BINARY_DIR}/planner-module)
  include(ExternalProject)
  ExternalProject_Add(keldran_planner_module
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/planner-module
    BINARY_DIR ${build}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/wasm32-wasi.cmake
               -DCMAKE_BUILD_TYPE=Release
               -DKELDRAN_WASM_CLANG=${KELDRAN_WASM_CLANG}
               -DKELDRAN_WASM_SYSROOT=${sysroot}
               -DKELDRAN_WASM_RESOURCE=${resource}
               -DKELDRAN_SOURCE_DIR=${CMAKE_SOURCE_DIR}
               -DKELDRAN_WASM_TESTS=${KELDRAN_BUILD_TESTS}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${build}/keldran_planner.wasm)
  # The page embeds the module: it is there whenever the program is built.
  add_dependencies(keldran_writers keldran_planner_module)
  set(KELDRAN_PLANNER_WASM ${build}/keldran_planner.wasm PARENT_SCOPE)
  if(KELDRAN_BUILD_TESTS)
    set(KELDRAN_SOFT_EXTENDED_WASM ${build}/keldran_soft_extended_vectors.wasm PARENT_SCOPE)
  endif()
  message(STATUS "planner module: ${build}/keldran_planner.wasm")
endfunction()

if(KELDRAN_PLANNER_MODULE)
  keldran_planner_module()
endif()

# The module against the program, run by Node (node --test): planner_cases
# writes the sample game and 50 random games with the spreadsheet the
# program wrote for each, and tests/planner compares the module's rows with
# it. Called where the tests are set up; only where Node and the module are.
function(keldran_planner_tests)
  find_program(KELDRAN_NODE NAMES node nodejs)
  if(NOT KELDRAN_PLANNER_WASM OR NOT KELDRAN_NODE OR CMAKE_CROSSCOMPILING)
    message(STATUS "planner module: not tested against the spreadsheet here (that needs the "
                   "module, Node and a native build)")
    return()
  endif()
  set(support ${CMAKE_SOURCE_DIR}/tests/support)
  add_executable(planner_cases tools/planner_cases.cpp tools/planner_native_orders.cpp
                               ${support}/game_folder.cpp ${support}/random_planets.cpp
                               ${support}/program_runner.cpp ${support}/workbook_reader.cpp)
  target_include_directories(planner_cases PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(planner_cases PRIVATE keldran_core keldran_sample_game)
  # The scratch folders of the test support sit beside its runner of the program.
  target_compile_definitions(planner_cases PRIVATE KELDRAN_EXECUTABLE="$<TARGET_FILE:keldran>")
  set(cases ${CMAKE_BINARY_DIR}/planner-cases.json)
  add_test(NAME PlannerCases COMMAND planner_cases ${cases} 50)
  set_tests_properties(PlannerCases PROPERTIES FIXTURES_SETUP PlannerCases)
  add_test(NAME PlannerModuleRows COMMAND ${KELDRAN_NODE} --test ${CMAKE_SOURCE_DIR}/tests/planner/)
  set_tests_properties(PlannerModuleRows PROPERTIES FIXTURES_REQUIRED PlannerCases
    ENVIRONMENT "KELDRAN_PLANNER_WASM=${KELDRAN_PLANNER_WASM};KELDRAN_PLANNER_CASES=${cases}")
endfunction()
