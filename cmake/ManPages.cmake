# The manual pages, written in scdoc's plain source form in docs/man and built
# into gzipped troff pages for man(1). Without scdoc (Debian package scdoc) the
# program still builds, without its pages; the package test insists on them.

find_program(OSTREL_SCDOC scdoc)
if(NOT OSTREL_SCDOC)
  message(STATUS "scdoc not found: the manual pages are not built")
  return()
endif()

set(OSTREL_MAN_PAGES)
foreach(page ostrel-monitor.1 ostrel-skinshot.1)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.scd)
  set(built ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${built}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND sh -c "\"$0\" <\"$1\" >\"$2\"" ${OSTREL_SCDOC} ${source}
            ${CMAKE_CURRENT_BINARY_DIR}/man/${page}
    COMMAND ${OSTREL_GZIP} ${OSTREL_GZIP_FLAGS} --force ${CMAKE_CURRENT_BINARY_DIR}/man/${page}
    DEPENDS ${source}
    COMMENT "Building the manual page ${page}"
    VERBATIM)
  list(APPEND OSTREL_MAN_PAGES ${built})
  string(REGEX MATCH "[0-9]+$" section ${page})
  install(FILES ${built} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(ostrel_man_pages ALL DEPENDS ${OSTREL_MAN_PAGES})
