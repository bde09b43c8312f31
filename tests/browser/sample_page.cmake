# The sample game's page as the demo leaves it: two turns played, so that
# the turn memory shows.
#   cmake -DMAKE_GAME=make_sample_game -DKELDRAN=keldran -DFOLDER=dir -P sample_page.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
foreach(turn 45 46)
  if(turn EQUAL 46)
    set(next --next)
  endif()
  execute_process(COMMAND "${MAKE_GAME}" ${next} "${FOLDER}" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${KELDRAN}" /P1 /R3 /DJPARTIDA /CSV /XLS /WEB WORKING_DIRECTORY "${FOLDER}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
