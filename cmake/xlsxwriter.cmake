# libxlsxwriter, the workbook library, as the target keldran::xlsxwriter.
#
# A Linux build takes Debian's package (libxlsxwriter-dev, with zlib1g-dev)
# when pkg-config finds it. Otherwise, and always for the MinGW build, the
# configure builds the same version from Debian's source package, fetched by
# apt into the build tree (cmake/xlsxwriter-source.cmake): a static C library
# with its own minizip and MD5, linked into the one executable.
#
# The package's pkg-config "Version" is the library's soname, not its
# release, so no version is asked of it.
add_library(keldran::xlsxwriter INTERFACE IMPORTED)

if(NOT MINGW)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(XLSXWRITER QUIET IMPORTED_TARGET xlsxwriter)
  endif()
endif()

if(XLSXWRITER_FOUND)
  message(STATUS "libxlsxwriter: Debian's package (pkg-config)")
  target_link_libraries(keldran::xlsxwriter INTERFACE PkgConfig::XLSXWRITER)
  # Debian's build prints the library's messages to stderr.
  target_compile_definitions(keldran::xlsxwriter INTERFACE KELDRAN_XLSXWRITER_PRINTS=1)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/xlsxwriter-source.cmake)
  keldran_build_xlsxwriter(library include_dir zlib)
  add_library(keldran::xlsxwriter_static STATIC IMPORTED)
  set_target_properties(keldran::xlsxwriter_static PROPERTIES
    IMPORTED_LOCATION ${library}
    INTERFACE_INCLUDE_DIRECTORIES ${include_dir}
    INTERFACE_LINK_LIBRARIES ${zlib})
  target_link_libraries(keldran::xlsxwriter INTERFACE keldran::xlsxwriter_static)
endif()
