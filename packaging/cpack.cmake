# SPDX-License-Identifier: MIT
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
# A tool for the game, not a game: Debian's games section is for programs in
# /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Dependencies are computed by dpkg-shlibdeps from the libraries the program
# links. Qt loads its platform plugins at run time, which dpkg-shlibdeps
# cannot see: libqt6gui6 only recommends qt6-qpa-plugins, so it is named
# here, and a Wayland desktop is served best with Qt's Wayland plugin. In
# another language the window's own texts are built in; Qt's own (dialog
# buttons, the print dialog, context menus) come from qt6-translations-l10n,
# and Japanese needs a font with its characters (Noto CJK, or IPA Gothic),
# without which Qt shows its placeholder boxes and the layout stays as it is.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-ipafont-gothic")
# The fonts the window is laid out for (Liberation Sans and Mono, the metric
# twins of its design's fonts) and the fall-backs ui/widgets/fonts.cpp names
# after them (DejaVu Sans and Sans Mono; the fixed system face looks for
# DejaVu Sans Mono first). The computed dependencies are added to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")

# What Debian wants of every package in /usr/share/doc/svpass: the
# machine-readable copyright file, made from LICENSE, and the package's
# changelog, compressed; and what lintian is told of the package.
set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licenseLines)
set(SVPASS_COPYRIGHT)
set(SVPASS_LICENSE_TEXT)
set(inPermission FALSE)
foreach(line IN LISTS licenseLines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
        set(SVPASS_COPYRIGHT "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Permission")
        set(inPermission TRUE)
    endif()
    if(inPermission)
        # The licence's paragraphs, indented by one space, an empty line as " .".
        if(line STREQUAL "")
            string(APPEND SVPASS_LICENSE_TEXT " .\n")
        else()
            string(APPEND SVPASS_LICENSE_TEXT " ${line}\n")
        endif()
    endif()
endforeach()
string(REGEX REPLACE "\n$" "" SVPASS_LICENSE_TEXT "${SVPASS_LICENSE_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
configure_file(debian/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright @ONLY)
configure_file(debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${SVPASS_GZIP} -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog > ${changelog}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
    VERBATIM)
add_custom_target(svpass_debian_docs ALL DEPENDS ${changelog})
add_dependencies(svpass svpass_debian_docs)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright ${changelog}
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME svpass)

include(CPack)
