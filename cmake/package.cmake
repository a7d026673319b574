# The Debian package: `cpack -G DEB` in the build folder makes
# pomurin-escape_VERSION_ARCH.deb from the install rules (install.cmake).
set(CPACK_PACKAGE_NAME ${GAME_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${GAME_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "Pomurin Escape maintainers <maintainers@pomurin-escape.example.org>"
  CACHE STRING "The package's maintainer, as Name <address>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game with Pomurin")
set(CPACK_PACKAGE_DESCRIPTION
  "A small point-and-click escape game: two rooms, fifteen things to find,\n\
inspect and combine, two dial locks, and a voice for every remark.\n\
It is played with the mouse alone; its texts and voices are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GAME_HOMEPAGE}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from dpkg-shlibdeps; the fonts the game draws its texts
# in are found through fontconfig at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-noto-cjk, fonts-comic-neue")
include(CPack)
