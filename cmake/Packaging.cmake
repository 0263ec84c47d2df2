# Debian package of the installed tree: `cpack -G DEB` in the build folder.

if(NOT TARGET ostrel-monitor)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel-monitor)
set(CPACK_PACKAGE_VENDOR "Ostrel Monitor")
set(CPACK_PACKAGE_CONTACT "${OSTREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinnable desktop system monitor")
# Lines of the extended description stay under 80 columns, as Debian asks.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "One small frameless window on the desktop shows live system values through"
  "a skin: processor load, memory and swap, disk activity and space, network"
  "traffic and addresses, battery, the clock, and the user and computer names."
  "A skin is a folder with a skin.ini file and its images; six skins ship with"
  "the program, and ostrel-skinshot previews and checks new ones.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OSTREL_PROJECT_ADDRESS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries the executables link (Qt 6, xcb, the C++ runtime) come from
# dpkg-shlibdeps; the xcb platform plugin ships inside libqt6gui6 on Debian 12.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts: the menus and dialogs are in Japanese (IPA Gothic has the glyphs), and
# the program's face aliases give the faces skins name the free faces with the
# same metrics or the closest shape, so skin text keeps its width. The list is
# cmake/FontPackages.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/FontPackages.cmake)
list(JOIN OSTREL_FONT_PACKAGES ", " OSTREL_FONT_DEPENDS)
# Qt's own translations give message boxes and the command line's help the
# language of the program's texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${OSTREL_FONT_DEPENDS}, qt6-translations-l10n")
# Skins may use image formats beyond Qt's built-in PNG, BMP, GIF, JPEG and ICO.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")

include(CPack)
