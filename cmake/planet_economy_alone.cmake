# The planet economy builds alone: its sources compiled once more without
# exceptions and linked whole into a program of their own, so that a throw on
# its paths, or a call into any other library of the program, fails the build.
get_target_property(KELDRAN_PLANET_ECONOMY_SOURCES keldran_planet_economy SOURCES)
add_library(keldran_planet_economy_alone STATIC ${KELDRAN_PLANET_ECONOMY_SOURCES})
target_include_directories(keldran_planet_economy_alone PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(keldran_planet_economy_alone PUBLIC -fno-exceptions)
add_executable(planet_economy_alone tools/planet_economy_alone.cpp)
target_link_libraries(planet_economy_alone PRIVATE
                      "$<LINK_LIBRARY:WHOLE_ARCHIVE,keldran_planet_economy_alone>")

# The compile-time checks still refuse what they are there to refuse.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME CompileTimeChecks
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/tools/compile_time_checks_test.py
                   ${CMAKE_CXX_COMPILER} ${CMAKE_SOURCE_DIR}/src)
endif()
