# The checked-in vectors are what the tool writes on this machine's hardware:
# cmake -DTOOL=make_soft_extended_vectors -DVECTORS=checked-in -DWRITTEN=scratch -P same_vectors.cmake
execute_process(COMMAND ${TOOL} OUTPUT_FILE ${WRITTEN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WRITTEN} ${VECTORS}
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "${VECTORS} is not what the tool writes (${WRITTEN}): "
                      "write it again with make_soft_extended_vectors")
endif()
