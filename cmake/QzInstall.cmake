# What `cmake --install` (and so the Debian package, debian/rules) puts where:
# the three programs, their manual pages and those of the pattern file formats
# and of the NEC-2 decks (gzipped at build time when gzip is there), the
# desktop entry and AppStream metadata (with the window only), the MIME type of
# plot files and the icon, the samples, the licence and notice, and the Debian
# copyright file. Included once from the top-level CMakeLists.txt.
include(GNUInstallDirs)

set(QZ_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QZ_MANUAL_PAGES qzview.1 nec2plt.1 qzview-preview.1 qzview-formats.5 qzview-model.5 qzview-decks.5)
set(QZ_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS qzview nec2plt qzview-preview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages: Debian installs them compressed with gzip -9n (no name or time
# in the header, so the bytes repeat from build to build).
# Each page goes to the section its name ends with (man1, man5).
find_program(QZ_GZIP gzip)
set(qz_built_manuals)
foreach(page IN LISTS QZ_MANUAL_PAGES)
  set(source ${PROJECT_SOURCE_DIR}/man/${page})
  string(REGEX REPLACE ".*\\." "" section ${page})
  if(QZ_GZIP)
    set(built ${PROJECT_BINARY_DIR}/man/${page})
    add_custom_command(
      OUTPUT ${built}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${built}
      COMMAND ${QZ_GZIP} -9nf ${built}
      DEPENDS ${source}
      COMMENT "Compressing the manual page ${page}")
    set(installed ${built}.gz)
  else()
    set(installed ${source})
  endif()
  list(APPEND qz_built_manuals ${installed})
  install(FILES ${installed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(qzview_manuals ALL DEPENDS ${qz_built_manuals})

# The desktop: a .plt opened from a file manager runs the viewer in a window,
# and software centres list it. A qzview without a window has neither.
if(QZVIEW_WINDOW)
  install(FILES ${QZ_PACKAGING_DIR}/qzview.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QZ_PACKAGING_DIR}/qzview.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
install(FILES ${QZ_PACKAGING_DIR}/qzview-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME qzview.xml)
set(qz_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${QZ_PACKAGING_DIR}/icons/qzview.svg DESTINATION ${qz_icon_dir}/scalable/apps)
foreach(size IN LISTS QZ_ICON_SIZES)
  install(FILES ${QZ_PACKAGING_DIR}/icons/qzview-${size}.png DESTINATION ${qz_icon_dir}/${size}x${size}/apps
          RENAME qzview.png)
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qzview/samples
        FILES_MATCHING PATTERN "*.plt" PATTERN "*.nec")

# debian/copyright says what the package holds under which licence.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE ${PROJECT_SOURCE_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages are well-formed and say what the programs' --help says.
if(QZVIEW_TESTS)
  add_test(NAME ManualPages
           COMMAND ${PROJECT_SOURCE_DIR}/man/tests/manual_pages_test.sh ${PROJECT_SOURCE_DIR}/man
                   $<TARGET_FILE:qzview> $<TARGET_FILE:nec2plt> $<TARGET_FILE:qzview-preview>)
endif()

# The desktop entry and AppStream metadata validate with Debian's own tools
# (desktop-file-utils, appstream; the test set installs both).
if(QZVIEW_TESTS)
  add_test(NAME DesktopFiles
           COMMAND ${QZ_PACKAGING_DIR}/tests/desktop_files_test.sh ${QZ_PACKAGING_DIR})
endif()

# The Debian package, built from a copy of the tree with dpkg-buildpackage,
# checked with lintian and run from a scratch root. Not in sanitizer or fuzz
# trees: it builds the programs once more, with the package's own flags.
find_program(QZ_DPKG_BUILDPACKAGE dpkg-buildpackage)
if(QZVIEW_TESTS AND QZ_DPKG_BUILDPACKAGE AND NOT QZVIEW_SANITIZE AND NOT QZVIEW_FUZZ)
  add_test(NAME DebianPackage
           COMMAND ${QZ_PACKAGING_DIR}/tests/package_test.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
                   ${PROJECT_VERSION} ${CMAKE_COMMAND} $<TARGET_FILE:qzview>)
  set_tests_properties(DebianPackage PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
endif()
