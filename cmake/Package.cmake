# `cpack -G DEB` in the build folder makes brinmoor_VERSION_ARCH.deb from the install rules,
# installed under /usr. Its dependencies are Debian's runtime packages: the libraries the
# binary and the engine link, as dpkg-shlibdeps finds them, and the font packages whose faces
# the game asks fontconfig for (engine/NEFont.cpp).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brinmoor)
set(CPACK_PACKAGE_VENDOR "Brinmoor Voyages developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sea adventure with islands and turn-based battles")
set(CPACK_PACKAGE_DESCRIPTION
    "Sail a ship over a sea of reefs, currents and pirates, land on islands for food, ship \
parts, prizes and rune-and-door puzzles, fight turn-based party battles and beat the boss \
ship. Includes a level editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brinmoor Voyages developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-adf-gillius, fonts-liberation2")
# Packing and installing take the build as it stands (build first); they never start a build of
# their own, so a test that packs or installs runs no compiler beside the other tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
