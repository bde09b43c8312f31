# The software extended type's operation test vectors
# (tests/rules/soft_extended_vectors.txt): the tool that writes them from
# the hardware (x86 only), and their checks beyond the test suite's own: the
# file is what the tool writes here, and the vectors pass through the type
# compiled to WebAssembly under Node.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_executable(make_soft_extended_vectors tools/make_soft_extended_vectors.cpp
                                            tests/rules/soft_extended_vectors.cpp)
  target_include_directories(make_soft_extended_vectors PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(make_soft_extended_vectors PRIVATE keldran_planet_economy)
endif()

# Called where the tests are set up, after keldran_tests.
function(keldran_soft_extended_vector_tests)
  set(vectors ${CMAKE_SOURCE_DIR}/tests/rules/soft_extended_vectors.txt)
  target_compile_definitions(keldran_tests PRIVATE
    KELDRAN_SOFT_EXTENDED_VECTORS="${KELDRAN_TEST_DRIVE}${vectors}")
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  if(TARGET make_soft_extended_vectors)
    add_test(NAME SoftExtendedVectorsFile
             COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:make_soft_extended_vectors>
                     -DVECTORS=${vectors} -DWRITTEN=${CMAKE_BINARY_DIR}/soft_extended_vectors.txt
                     -P ${CMAKE_SOURCE_DIR}/tests/rules/same_vectors.cmake)
  endif()
  find_program(KELDRAN_NODE NAMES node nodejs)
  if(NOT KELDRAN_SOFT_EXTENDED_WASM OR NOT KELDRAN_NODE)
    message(STATUS "soft extended vectors: not run through WebAssembly here (that needs the "
                   "planner module's toolchain and Node)")
    return()
  endif()
  add_test(NAME SoftExtendedVectorsModule
           COMMAND ${KELDRAN_NODE} --test
                   ${CMAKE_SOURCE_DIR}/tests/rules/soft_extended_vectors.test.mjs)
  set_tests_properties(SoftExtendedVectorsModule PROPERTIES ENVIRONMENT
    "KELDRAN_SOFT_EXTENDED_WASM=${KELDRAN_SOFT_EXTENDED_WASM};KELDRAN_SOFT_EXTENDED_VECTORS=${vectors}")
endfunction()
