# libxlsxwriter built from Debian's source package, at configure time, into
# the build tree: fetched by apt with a configuration of its own (its own
# sources list of deb-src lines for the machine's suites, state and cache
# folders), so that no root is needed; unpacked by dpkg-source (or, without
# dpkg-dev, the upstream tarball alone); built as a static C library with
# its bundled minizip and MD5. Each step is skipped when its result is
# already in the build tree, so a new configure fetches nothing again.
#
# The library reports failures on stderr. Built here it is compiled for its
# R hook: every message goes through REprintf (declared by
# cmake/xlsxwriter-quiet/R.h), which keldran defines to drop them.

include(${CMAKE_CURRENT_LIST_DIR}/debian-apt.cmake)

set(KELDRAN_XLSXWRITER_DIR ${CMAKE_BINARY_DIR}/_deps/xlsxwriter)
if(MINGW)
  set(KELDRAN_XLSXWRITER_BUILT "building it from Debian's source for Windows failed")
  set(KELDRAN_XLSXWRITER_MISSING
      "the Windows build needs apt's access to Debian's source packages, dpkg-dev and "
      "libz-mingw-w64-dev (see doc/windows.md)")
else()
  set(KELDRAN_XLSXWRITER_BUILT
      "not found by pkg-config, and building it from Debian's source failed")
  set(KELDRAN_XLSXWRITER_MISSING
      "install Debian's package instead: apt-get install libxlsxwriter-dev zlib1g-dev")
endif()

# MESSAGE LOG: stops the configure with MESSAGE, the end of LOG and what to
# install instead.
function(keldran_xlsxwriter_fail message log)
  set(tail "")
  if(EXISTS ${log})
    file(READ ${log} tail)
    string(LENGTH "${tail}" length)
    if(length GREATER 3000)
      math(EXPR start "${length} - 3000")
      string(SUBSTRING "${tail}" ${start} -1 tail)
    endif()
  endif()
  message(FATAL_ERROR "libxlsxwriter: ${KELDRAN_XLSXWRITER_BUILT}: ${message} (log: ${log})\n"
                      "${tail}\n"
                      ${KELDRAN_XLSXWRITER_MISSING} ".")
endfunction()

# STEP LOG COMMAND...: runs COMMAND, its output into LOG; fails the configure
# naming STEP.
function(keldran_xlsxwriter_run step log)
  execute_process(COMMAND ${ARGN} OUTPUT_FILE ${log} ERROR_FILE ${log} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    keldran_xlsxwriter_fail("${step} failed (${status})" ${log})
  endif()
endfunction()

# DOWNLOAD: Debian's source package of libxlsxwriter in DOWNLOAD.
function(keldran_xlsxwriter_fetch download)
  file(GLOB dsc ${download}/*.dsc)
  if(dsc)
    return()
  endif()
  message(STATUS "libxlsxwriter: fetching Debian's source package with apt")
  set(apt ${KELDRAN_XLSXWRITER_DIR}/apt)
  keldran_private_apt(${apt} deb-src with_config error)
  if(error)
    keldran_xlsxwriter_fail("${error}" ${apt}/update.log)
  endif()
  file(MAKE_DIRECTORY ${download}.part)
  keldran_xlsxwriter_run("apt-get source" ${apt}/source.log ${CMAKE_COMMAND} -E chdir
                         ${download}.part ${with_config} source --download-only libxlsxwriter)
  file(RENAME ${download}.part ${download})
endfunction()

# DOWNLOAD SOURCE: the package unpacked into SOURCE.
function(keldran_xlsxwriter_unpack download source)
  if(EXISTS ${source}/CMakeLists.txt)
    return()
  endif()
  file(REMOVE_RECURSE ${source})
  find_program(KELDRAN_DPKG_SOURCE dpkg-source)
  if(KELDRAN_DPKG_SOURCE)
    file(GLOB dsc ${download}/*.dsc)
    keldran_xlsxwriter_run("dpkg-source -x" ${KELDRAN_XLSXWRITER_DIR}/unpack.log
                           ${CMAKE_COMMAND} -E chdir ${download} ${KELDRAN_DPKG_SOURCE} -x
                           ${dsc} ${source})
    return()
  endif()
  # Without dpkg-dev: the upstream tarball as it is.
  file(GLOB tarball ${download}/*.orig.tar.*)
  set(unpacked ${KELDRAN_XLSXWRITER_DIR}/unpacked)
  file(REMOVE_RECURSE ${unpacked})
  file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${unpacked})
  file(GLOB top ${unpacked}/*)
  file(RENAME ${top} ${source})
  file(REMOVE_RECURSE ${unpacked})
endfunction()

# OUT: the zlib to link, OUT_INCLUDE its headers' folder. MinGW names the
# static libz.a of libz-mingw-w64-dev: a search would find the DLL's import
# library first.
function(keldran_xlsxwriter_zlib out)
  if(MINGW)
    set(KELDRAN_MINGW_ZLIB /usr/${KELDRAN_MINGW_PREFIX}/lib/libz.a
        CACHE FILEPATH "The static zlib of the Windows build")
    if(NOT EXISTS ${KELDRAN_MINGW_ZLIB})
      message(FATAL_ERROR "libxlsxwriter for Windows needs ${KELDRAN_MINGW_ZLIB}: "
                          "install libz-mingw-w64-dev")
    endif()
    set(${out} ${KELDRAN_MINGW_ZLIB} PARENT_SCOPE)
    set(${out}_INCLUDE /usr/${KELDRAN_MINGW_PREFIX}/include PARENT_SCOPE)
    return()
  endif()
  find_package(ZLIB QUIET)
  if(NOT ZLIB_FOUND)
    message(FATAL_ERROR "libxlsxwriter: not found by pkg-config, and building it needs zlib: "
                        ${KELDRAN_XLSXWRITER_MISSING} ".")
  endif()
  set(${out} ${ZLIB_LIBRARIES} PARENT_SCOPE)
  set(${out}_INCLUDE ${ZLIB_INCLUDE_DIRS} PARENT_SCOPE)
endfunction()

# SOURCE INSTALL ZLIB ZLIB_INCLUDE: the static library built and installed
# into INSTALL, with this build's compilers (the toolchain file of a cross
# build).
function(keldran_xlsxwriter_compile source install zlib zlib_include)
  set(build ${KELDRAN_XLSXWRITER_DIR}/build)
  set(c_flags "-DUSE_R_LANG -I${PROJECT_SOURCE_DIR}/cmake/xlsxwriter-quiet")
  if(MINGW)
    # MinGW's own printf, which writes numbers as glibc does: the workbooks
    # of both builds are the same bytes.
    string(APPEND c_flags " -D__USE_MINGW_ANSI_STDIO=1")
  endif()
  set(options -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=${install}
              -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_C_FLAGS=${c_flags}
              -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DBUILD_SHARED_LIBS=OFF
              -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF -DBUILD_TESTS=OFF
              -DBUILD_EXAMPLES=OFF -DZLIB_LIBRARY=${zlib} -DZLIB_INCLUDE_DIR=${zlib_include})
  if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND options -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
  endif()
  message(STATUS "libxlsxwriter: building Debian's source statically")
  keldran_xlsxwriter_run("configuring the library" ${KELDRAN_XLSXWRITER_DIR}/configure.log
                         ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${CMAKE_GENERATOR}
                         ${options})
  keldran_xlsxwriter_run("building the library" ${KELDRAN_XLSXWRITER_DIR}/build.log
                         ${CMAKE_COMMAND} --build ${build} --config Release --target install
                         --parallel 4)
endfunction()

# LIBRARY INCLUDE_DIR ZLIB: sets the three variables to the static library,
# its headers' folder and the zlib it needs.
function(keldran_build_xlsxwriter library include_dir zlib_out)
  set(install ${KELDRAN_XLSXWRITER_DIR}/install)
  set(archive ${install}/lib/${CMAKE_STATIC_LIBRARY_PREFIX}xlsxwriter${CMAKE_STATIC_LIBRARY_SUFFIX})
  keldran_xlsxwriter_zlib(zlib)
  if(NOT EXISTS ${archive})
    set(download ${KELDRAN_XLSXWRITER_DIR}/download)
    set(source ${KELDRAN_XLSXWRITER_DIR}/source)
    keldran_xlsxwriter_fetch(${download})
    keldran_xlsxwriter_unpack(${download} ${source})
    keldran_xlsxwriter_compile(${source} ${install} ${zlib} ${zlib_INCLUDE})
  endif()
  message(STATUS "libxlsxwriter: built from Debian's source, ${archive}")
  set(${library} ${archive} PARENT_SCOPE)
  set(${include_dir} ${install}/include PARENT_SCOPE)
  set(${zlib_out} ${zlib} PARENT_SCOPE)
  # The zip's licence notices are read from the unpacked source.
  set(KELDRAN_XLSXWRITER_SOURCE_DIR ${KELDRAN_XLSXWRITER_DIR}/source PARENT_SCOPE)
endfunction()
