# The Debian package: `cpack -G DEB` in the build tree makes qzview_VERSION_ARCH.deb
# from what cmake/QzInstall.cmake installs. Its dependencies are run-time
# packages only: dpkg-shlibdeps finds them from the programs where it can, and
# packaging/cpack_project_config.cmake.in settles SDL2 and the fallback list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qzview)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the QZVIEW developers")
set(QZ_PACKAGE_CONTACT "the QZVIEW developers <qzview@localhost>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${QZ_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for antenna radiation pattern plot files")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# nec2plt runs Debian's nec2c; the viewer works without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS nec2c)

# dpkg-shlibdeps (dpkg-dev) reads the libraries the programs link; CPack also
# needs `file` to find the programs among the installed files.
find_program(QZ_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(QZ_FILE_COMMAND file)
if(QZ_DPKG_SHLIBDEPS AND QZ_FILE_COMMAND)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
endif()
find_program(QZ_READELF readelf)

# Settled when cpack runs, from the programs as built.
configure_file(${PROJECT_SOURCE_DIR}/packaging/cpack_project_config.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/cpack_project_config.cmake.genex @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/cpack_project_config.cmake
     INPUT ${PROJECT_BINARY_DIR}/packaging/cpack_project_config.cmake.genex)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/cpack_project_config.cmake)

# `package_source` packs the tree without build trees and Git's own files.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/\\.git$" "/build/" "/build-[^/]*/")

include(CPack)

find_program(QZ_DPKG_DEB dpkg-deb)
if(QZVIEW_TESTS AND QZ_DPKG_DEB)
  add_test(NAME DebianPackage
           COMMAND ${PROJECT_SOURCE_DIR}/packaging/tests/package_test.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
                   ${CMAKE_CPACK_COMMAND} ${CMAKE_COMMAND} $<TARGET_FILE:qzview>)
  set_tests_properties(DebianPackage PROPERTIES TIMEOUT 120)
endif()
