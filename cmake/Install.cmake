# Lays the program out as it expects to live: the executables and the skin folder
# side by side in one program folder (the program finds its skins beside its own
# executable), a link to it on the PATH, and the desktop integration files.
# The font alias file needs no place of its own: it is built into the executable.

if(NOT TARGET ostrel-monitor)
  return()
endif()

include(GNUInstallDirs)

# Not the multiarch libdir: the folder holds the program, not libraries.
set(OSTREL_INSTALL_PROGRAM_DIR lib/ostrel-monitor CACHE STRING
  "Folder below the prefix that holds the executables and the skin folder")
set(OSTREL_APP_ID org.ostrel.monitor)
set(OSTREL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

install(TARGETS ostrel-monitor RUNTIME DESTINATION ${OSTREL_INSTALL_PROGRAM_DIR})
if(TARGET ostrel-skinshot)
  install(TARGETS ostrel-skinshot RUNTIME DESTINATION ${OSTREL_INSTALL_PROGRAM_DIR})
endif()

# The skins as the build lays them out beside the built executable, so the package
# holds exactly what the program runs with in the build tree.
set(OSTREL_BUILT_SKIN_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/skin)
file(MAKE_DIRECTORY ${OSTREL_BUILT_SKIN_DIR})
install(DIRECTORY ${OSTREL_BUILT_SKIN_DIR}/ DESTINATION ${OSTREL_INSTALL_PROGRAM_DIR}/skin)

# Relative links keep working wherever the tree is unpacked (a scratch root, a
# different prefix); the program resolves its own path through the link.
function(ostrel_install_bin_link name)
  set(link_dir ${CMAKE_CURRENT_BINARY_DIR}/bin-links)
  file(MAKE_DIRECTORY ${link_dir})
  file(RELATIVE_PATH target /${CMAKE_INSTALL_BINDIR} /${OSTREL_INSTALL_PROGRAM_DIR}/${name})
  file(CREATE_LINK ${target} ${link_dir}/${name} SYMBOLIC)
  install(FILES ${link_dir}/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
ostrel_install_bin_link(ostrel-monitor)
if(TARGET ostrel-skinshot)
  ostrel_install_bin_link(ostrel-skinshot)
endif()

install(FILES ${OSTREL_DATA_DIR}/${OSTREL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OSTREL_DATA_DIR}/${OSTREL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${OSTREL_DATA_DIR}/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
