# The Debian package of the three trainers: `cpack -G DEB` in the build folder
# writes radix-quiz_VERSION_ARCH.deb with what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME radix-quiz)
set(CPACK_PACKAGE_VENDOR "Radix Quiz developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainers for converting numbers between number systems")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Three small desktop programs with which school pupils practise converting numbers\n"
    "between binary, octal, decimal and hexadecimal: radix-quiz-1, radix-quiz-2 and\n"
    "radix-quiz-3. All text they show is Russian.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Radix Quiz developers")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The windows ask for Arial, which Liberation Sans stands in for; the message
# boxes' own texts come from Qt's Russian translation.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    # The libraries the programs link, Qt 6 among them, with their versions.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6, libqt6gui6, libqt6core6, libxcb1")
endif()

include(CPack)
