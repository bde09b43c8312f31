# The page's style sheet and script are files of their own
# (src/writers/web/page.css and the script's modules in
# src/writers/web/script), embedded in the program by a source generated
# from their bytes; Linux and Windows builds embed the same.
set(KELDRAN_PAGE_STYLE ${CMAKE_SOURCE_DIR}/src/writers/web/page.css)
# The script's modules, each after those it requires; the page's wiring last.
set(script ${CMAKE_SOURCE_DIR}/src/writers/web/script)
set(KELDRAN_PAGE_SCRIPTS
    ${script}/figures.js ${script}/dom.js ${script}/sorting.js ${script}/filter.js
    ${script}/planner_module.js ${script}/orders.js ${script}/controls.js ${script}/plans.js
    ${script}/limits.js ${script}/storage.js ${script}/planet_view.js ${script}/planner_view.js
    ${script}/empire_view.js ${script}/proposal.js ${script}/proposal_view.js ${script}/apply_rate.js
    ${script}/page.js)
# A list cannot pass through -D as it is.
string(JOIN "|" scripts ${KELDRAN_PAGE_SCRIPTS})
set(KELDRAN_PAGE_FILES_SOURCE ${CMAKE_BINARY_DIR}/generated/page_files.cpp)
add_custom_command(
  OUTPUT ${KELDRAN_PAGE_FILES_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DSTYLE=${KELDRAN_PAGE_STYLE} -DSCRIPTS=${scripts}
          -DOUTPUT=${KELDRAN_PAGE_FILES_SOURCE} -P ${CMAKE_SOURCE_DIR}/cmake/embed_page_files.cmake
  DEPENDS ${KELDRAN_PAGE_STYLE} ${KELDRAN_PAGE_SCRIPTS}
          ${CMAKE_SOURCE_DIR}/cmake/embed_page_files.cmake
  COMMENT "Embedding page.css and the page's script"
  VERBATIM)
add_custom_target(keldran_page_files DEPENDS ${KELDRAN_PAGE_FILES_SOURCE})
