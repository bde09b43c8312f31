# An apt of the build tree's own, to fetch Debian's packages without root:
# its own sources list (the machine's suites), state and cache folders, so
# that neither the machine's lists nor its cache are read or written.

# OUT: the machine's suites as TYPE entries ("deb" or "deb-src"), from its
# deb822 .sources files (OUT) and its one-line lists (OUT_LIST).
function(keldran_apt_sources type out)
  set(sources "")
  file(GLOB deb822 /etc/apt/sources.list.d/*.sources)
  foreach(file IN LISTS deb822)
    file(READ ${file} text)
    string(REGEX REPLACE "(^|\n)Types:[^\n]*" "\\1Types: ${type}" text "${text}")
    string(APPEND sources "${text}\n\n")
  endforeach()
  file(GLOB lists /etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  set(lines "")
  foreach(file IN LISTS lists)
    file(STRINGS ${file} entries REGEX "^[ \t]*deb[ \t]")
    foreach(entry IN LISTS entries)
      string(REGEX REPLACE "^[ \t]*deb[ \t]" "${type} " entry "${entry}")
      string(APPEND lines "${entry}\n")
    endforeach()
  endforeach()
  set(${out} "${sources}" PARENT_SCOPE)
  set(${out}_LIST "${lines}" PARENT_SCOPE)
endfunction()

# DIR TYPE COMMAND ERROR: an apt configuration in DIR for the machine's
# suites as TYPE entries, its lists updated. COMMAND: the command that runs
# apt-get with it. ERROR: empty, or what failed (its log is DIR/update.log).
function(keldran_private_apt dir type command error)
  set(${error} "" PARENT_SCOPE)
  find_program(KELDRAN_APT_GET apt-get)
  if(NOT KELDRAN_APT_GET)
    set(${error} "there is no apt-get" PARENT_SCOPE)
    return()
  endif()
  foreach(sub etc/sources.list.d etc/trusted.gpg.d etc/preferences.d state/lists/partial
              cache/archives/partial)
    file(MAKE_DIRECTORY ${dir}/${sub})
  endforeach()
  keldran_apt_sources(${type} sources)
  file(WRITE ${dir}/etc/sources.list.d/machine.sources "${sources}")
  file(WRITE ${dir}/etc/sources.list "${sources_LIST}")
  file(WRITE ${dir}/state/status "")
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(WRITE ${dir}/apt.conf
       "Dir::State \"${dir}/state\";\n"
       "Dir::State::status \"${dir}/state/status\";\n"
       "Dir::Cache \"${dir}/cache\";\n"
       "Dir::Etc::sourcelist \"${dir}/etc/sources.list\";\n"
       "Dir::Etc::sourceparts \"${dir}/etc/sources.list.d\";\n"
       "Dir::Etc::preferences \"${dir}/etc/preferences\";\n"
       "Dir::Etc::preferencesparts \"${dir}/etc/preferences.d\";\n"
       "Dir::Etc::trusted \"/usr/share/keyrings/debian-archive-keyring.gpg\";\n"
       "Dir::Etc::trustedparts \"${dir}/etc/trusted.gpg.d\";\n"
       # The files land in the build tree: no download as another user.
       "APT::Sandbox::User \"${user}\";\n")
  set(with_config ${CMAKE_COMMAND} -E env APT_CONFIG=${dir}/apt.conf ${KELDRAN_APT_GET} -q)
  set(${command} ${with_config} PARENT_SCOPE)
  execute_process(COMMAND ${with_config} update OUTPUT_FILE ${dir}/update.log
                  ERROR_FILE ${dir}/update.log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    set(${error} "apt-get update failed (${status})" PARENT_SCOPE)
  endif()
endfunction()
