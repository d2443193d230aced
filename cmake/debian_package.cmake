# `cpack -G DEB` in the build directory makes alcohol75_<version>_amd64.deb from the install
# rules: the two programs, the font lookup helper, the menu entry and its icons.
set(CPACK_PACKAGE_NAME alcohol75)
set(CPACK_PACKAGE_VENDOR "alcohol75 developers")
set(CPACK_PACKAGE_CONTACT "alcohol75 developers <alcohol75@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for mixing 75% alcohol from stronger alcohol and water")
# One string of short lines (two strings would be a list, joined with a ";").
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator (in Simplified Chinese) that tells how much strong alcohol,\n\
or how much water, makes 75% alcohol; with alcohol75-calc, the same calculation\n\
for scripts.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the programs link (SDL2, FreeType, fontconfig, X11, ...) come from
# dpkg-shlibdeps; the fonts are found at run time, so they are named here: without a font that
# has Chinese characters the window's texts would be blank.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei | xfonts-wqy | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-wqy")
include(CPack)
