# The Debian package: `cpack -G DEB` in the build directory makes
# svpass_<version>-1_<arch>.deb.
set(CPACK_PACKAGE_NAME svpass)
set(CPACK_PACKAGE_VENDOR "svpass project")
set(CPACK_PACKAGE_CONTACT "svpass project <maintainers@svpass.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack indents the lines for the control file.
set(CPACK_PACKAGE_DESCRIPTION [[
The game restores a player's progress from an eight-character password.
svpass makes that password for the progress described on one of its three
pages: Puzzle mode, Vs. mode and Stage Clear mode. svpass-cli makes the
same passwords from a terminal and reads passwords back.]])
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Dependencies are computed by dpkg-shlibdeps from the libraries the program
# links. Debian ships Qt's X11 platform plugin with libqt6gui6, so nothing
# needs naming by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window is laid out for (Liberation Sans and Mono, the metric
# twins of its design's fonts) and the fall-backs ui/widgets/fonts.cpp names
# after them (DejaVu Sans and Sans Mono; the fixed system face looks for
# DejaVu Sans Mono first). The computed dependencies are added to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
