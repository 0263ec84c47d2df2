# The Debian packages that hold the faces the program draws skin text and its
# own texts in: the Japanese faces of the menus and dialogs, and every stand-in
# that src/platform/qt/fonts/ostrel-fonts.conf gives a face skins name. The
# .deb depends on them (cmake/Packaging.cmake) and scripts/install-deps.sh
# installs them for builds and tests, both from this one list: one package per
# line between the two markers.
set(OSTREL_FONT_PACKAGES
  # font packages begin
  fonts-ipafont-gothic
  fonts-ipafont-mincho
  fonts-liberation2
  fonts-dejavu-core
  fonts-dejavu-extra
  fonts-crosextra-carlito
  fonts-crosextra-caladea
  fonts-urw-base35
  fonts-comic-neue
  # font packages end
)
