# Installation and the two packages, each from its own build tree:
#   a Linux build:   keldran_<version>_<arch>.deb (cmake --workflow --preset package)
#   a MinGW build:   keldran_<version>_win64.zip (cmake --workflow --preset package-windows)
# The version is the one of project(); both packages carry the same sample
# settings file, dist/KELDRAN.INI.
include(GNUInstallDirs)

set(KELDRAN_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(KELDRAN_SAMPLE_SETTINGS ${KELDRAN_DIST_DIR}/KELDRAN.INI)

# The settings tests read the sample file as a player's keldran would.
if(TARGET keldran_tests)
  target_compile_definitions(keldran_tests PRIVATE
    KELDRAN_SAMPLE_SETTINGS="${KELDRAN_TEST_DRIVE}${KELDRAN_SAMPLE_SETTINGS}")
endif()

# Folders made by the install, and so those in the packages, are rwxr-xr-x
# whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_NAME keldran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The keldran authors")
set(CPACK_PACKAGE_CONTACT "The keldran authors <keldran@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "economy report for a player of Planets and WinPlan")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(MINGW)
  # A zip to unpack into a folder of one's own: everything at its top.
  install(TARGETS keldran RUNTIME DESTINATION .)
  install(FILES ${KELDRAN_SAMPLE_SETTINGS} ${KELDRAN_DIST_DIR}/windows/LEEME.txt DESTINATION .)
  # Windows' own editors want CR LF.
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  # keldran.exe holds libxlsxwriter (with what it bundles) and zlib: their
  # notices, as their sources carry them.
  set(KELDRAN_ZLIB_NOTICE /usr/share/doc/libz-mingw-w64-dev/copyright)
  file(READ ${KELDRAN_XLSXWRITER_SOURCE_DIR}/License.txt KELDRAN_XLSXWRITER_NOTICE)
  string(REGEX REPLACE "^/\\*\\*[ \n]*@page license License[ \n]*" ""
         KELDRAN_XLSXWRITER_NOTICE "${KELDRAN_XLSXWRITER_NOTICE}")
  string(REGEX REPLACE "[ \n]*Next: @ref [^\n]*\n\\*/[ \n]*$" "\n"
         KELDRAN_XLSXWRITER_NOTICE "${KELDRAN_XLSXWRITER_NOTICE}")
  file(READ ${KELDRAN_ZLIB_NOTICE} KELDRAN_ZLIB_NOTICE_TEXT)
  string(CONCAT KELDRAN_NOTICES
         "keldran.exe lleva dentro estas bibliotecas; cada una con su licencia:\n\n"
         "== libxlsxwriter (con minizip, md5, tmpfileplus, queue.h y tree.h), del paquete "
         "fuente de Debian libxlsxwriter ==\n\n${KELDRAN_XLSXWRITER_NOTICE}\n"
         "== zlib, del paquete de Debian libz-mingw-w64-dev ==\n\n${KELDRAN_ZLIB_NOTICE_TEXT}")
  string(REPLACE "\r" "" KELDRAN_NOTICES "${KELDRAN_NOTICES}")
  string(REPLACE "\n" "\r\n" KELDRAN_NOTICES "${KELDRAN_NOTICES}")
  file(WRITE ${PROJECT_BINARY_DIR}/LICENCIAS-TERCEROS.txt "${KELDRAN_NOTICES}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KELDRAN_ZLIB_NOTICE})
  install(FILES ${PROJECT_BINARY_DIR}/LICENCIAS-TERCEROS.txt DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME keldran_${PROJECT_VERSION}_win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  find_program(KELDRAN_GZIP gzip REQUIRED)
  # Debian wants documentation compressed with gzip -9n: no name and no time
  # in the header, so that the same sources give the same package.
  function(keldran_gzip input output)
    execute_process(COMMAND ${KELDRAN_GZIP} -9n -c ${input}
                    OUTPUT_FILE ${output} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip ${input}: ${status}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  endfunction()

  configure_file(${PROJECT_SOURCE_DIR}/man/keldran.1.in ${PROJECT_BINARY_DIR}/man/keldran.1
                 @ONLY)
  keldran_gzip(${PROJECT_BINARY_DIR}/man/keldran.1 ${PROJECT_BINARY_DIR}/man/keldran.1.gz)

  # The changelog's newest entry names the version being packaged.
  set(KELDRAN_CHANGELOG ${KELDRAN_DIST_DIR}/debian/changelog)
  file(STRINGS ${KELDRAN_CHANGELOG} KELDRAN_CHANGELOG_TOP LIMIT_COUNT 1)
  if(NOT KELDRAN_CHANGELOG_TOP MATCHES "^keldran \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "${KELDRAN_CHANGELOG} starts with \"${KELDRAN_CHANGELOG_TOP}\": "
                        "write the entry of version ${PROJECT_VERSION} at its top")
  endif()
  keldran_gzip(${KELDRAN_CHANGELOG} ${PROJECT_BINARY_DIR}/changelog.gz)

  install(TARGETS keldran RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/man/keldran.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${KELDRAN_DIST_DIR}/debian/copyright
                ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${KELDRAN_SAMPLE_SETTINGS} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The C and C++ runtime libraries, at the versions the program was linked against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "keldran reads the files that the play-by-e-mail strategy game Planets, or its
Windows client WinPlan, left on disk for one player, with a settings file and
an optional routes file, and writes a Spanish-language report on that
player's economy: starbase candidates, a full analysis of every foreign
planet, and of every own planet grouped by routes (structures, money,
supplies, colonists and natives with their growth, taxes and happiness,
minerals and their depletion). Game files are never changed.

A commented sample settings file is in /usr/share/doc/keldran/examples.")
endif()

include(CPack)
