# The page's style sheet and script are files of their own
# (src/writers/web/page.css and page.js), embedded in the program by a
# source generated from their bytes; Linux and Windows builds embed the same.
set(KELDRAN_PAGE_STYLE ${CMAKE_SOURCE_DIR}/src/writers/web/page.css)
set(KELDRAN_PAGE_SCRIPT ${CMAKE_SOURCE_DIR}/src/writers/web/page.js)
set(KELDRAN_PAGE_FILES_SOURCE ${CMAKE_BINARY_DIR}/generated/page_files.cpp)
add_custom_command(
  OUTPUT ${KELDRAN_PAGE_FILES_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DSTYLE=${KELDRAN_PAGE_STYLE} -DSCRIPT=${KELDRAN_PAGE_SCRIPT}
          -DOUTPUT=${KELDRAN_PAGE_FILES_SOURCE} -P ${CMAKE_SOURCE_DIR}/cmake/embed_page_files.cmake
  DEPENDS ${KELDRAN_PAGE_STYLE} ${KELDRAN_PAGE_SCRIPT}
          ${CMAKE_SOURCE_DIR}/cmake/embed_page_files.cmake
  COMMENT "Embedding page.css and page.js"
  VERBATIM)
add_custom_target(keldran_page_files DEPENDS ${KELDRAN_PAGE_FILES_SOURCE})
