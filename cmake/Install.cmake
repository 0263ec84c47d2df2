# Lays the program out as the file system hierarchy wants it: the two commands
# in the bin folder, the skins and other read-only data in share/ostrel-monitor
# (the program finds them through XDG_DATA_DIRS, and beside its executable when
# it runs from a build tree), the desktop integration files, the manual pages,
# the copyright file and the changelog. The font alias file needs no place of its
# own: it is built into the executables.

if(NOT TARGET ostrel-monitor)
  return()
endif()

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(OSTREL_APP_ID org.ostrel.monitor)
set(OSTREL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
# Below the data folder; the program's data lookup names the same folder.
set(OSTREL_INSTALL_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/ostrel-monitor)
set(OSTREL_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ostrel-monitor)
set(OSTREL_GZIP_FLAGS -9 --no-name)  # no time stamp, so the package is reproducible
find_program(OSTREL_GZIP gzip REQUIRED)

set(OSTREL_COMMANDS ostrel-monitor)
if(TARGET ostrel-skinshot)
  list(APPEND OSTREL_COMMANDS ostrel-skinshot)
endif()
foreach(command IN LISTS OSTREL_COMMANDS)
  install(TARGETS ${command} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # A stripping install (the package's) also drops the compilers' ident notes,
  # as Debian's own strip step does.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/skin/ DESTINATION ${OSTREL_INSTALL_SHARE_DIR}/skin)

# --- desktop integration
install(FILES ${OSTREL_DATA_DIR}/${OSTREL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${OSTREL_DATA_DIR}/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The metainfo names the project's address, the gallery's images as screenshots
# and the releases of the changelog.
ostrel_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md)
list(GET OSTREL_RELEASE_VERSIONS 0 OSTREL_NEWEST_RELEASE)
if(NOT OSTREL_NEWEST_RELEASE STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${OSTREL_NEWEST_RELEASE}, the project is ${PROJECT_VERSION}")
endif()
ostrel_appstream_releases(OSTREL_APPSTREAM_RELEASES)
include(${CMAKE_CURRENT_LIST_DIR}/SkinGallery.cmake)
ostrel_appstream_screenshots(OSTREL_APPSTREAM_SCREENSHOTS)
set(OSTREL_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${OSTREL_APP_ID}.metainfo.xml)
configure_file(${OSTREL_DATA_DIR}/${OSTREL_APP_ID}.metainfo.xml.in ${OSTREL_METAINFO} @ONLY)
install(FILES ${OSTREL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# --- documentation: Debian wants the copyright file plain and the changelog gzipped
install(FILES ${OSTREL_DATA_DIR}/copyright DESTINATION ${OSTREL_INSTALL_DOC_DIR})
set(OSTREL_CHANGELOG_TEXT ${CMAKE_CURRENT_BINARY_DIR}/changelog)
ostrel_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${OSTREL_CHANGELOG_TEXT}
  ostrel-monitor "${OSTREL_MAINTAINER}")
add_custom_command(OUTPUT ${OSTREL_CHANGELOG_TEXT}.gz
  COMMAND ${OSTREL_GZIP} ${OSTREL_GZIP_FLAGS} --force --keep ${OSTREL_CHANGELOG_TEXT}
  DEPENDS ${OSTREL_CHANGELOG_TEXT}
  COMMENT "Compressing the changelog")
add_custom_target(ostrel_changelog ALL DEPENDS ${OSTREL_CHANGELOG_TEXT}.gz)
install(FILES ${OSTREL_CHANGELOG_TEXT}.gz DESTINATION ${OSTREL_INSTALL_DOC_DIR})

# Where lintian is told, with a reason for each, what it reports that is meant so.
install(FILES ${OSTREL_DATA_DIR}/lintian/ostrel-monitor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)
