# What `cmake --install` puts where: the three programs, their manual pages
# (gzipped at build time when gzip is there), the desktop entry with the MIME
# type of plot files and the icon, the samples, the licence and notice, and the
# Debian copyright file. Included once from the top-level CMakeLists.txt.
include(GNUInstallDirs)

set(QZ_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QZ_MANUAL_PAGES qzview.1 nec2plt.1 qzview-preview.1)
set(QZ_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS qzview nec2plt qzview-preview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages: Debian installs them compressed with gzip -9n (no name or time
# in the header, so the bytes repeat from build to build).
find_program(QZ_GZIP gzip)
set(qz_installed_manuals)
foreach(page IN LISTS QZ_MANUAL_PAGES)
  set(source ${PROJECT_SOURCE_DIR}/man/${page})
  if(QZ_GZIP)
    set(built ${PROJECT_BINARY_DIR}/man/${page})
    add_custom_command(
      OUTPUT ${built}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${built}
      COMMAND ${QZ_GZIP} -9nf ${built}
      DEPENDS ${source}
      COMMENT "Compressing the manual page ${page}")
    list(APPEND qz_installed_manuals ${built}.gz)
  else()
    list(APPEND qz_installed_manuals ${source})
  endif()
endforeach()
add_custom_target(qzview_manuals ALL DEPENDS ${qz_installed_manuals})
install(FILES ${qz_installed_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktop: a .plt opened from a file manager runs the viewer in a window.
install(FILES ${QZ_PACKAGING_DIR}/qzview.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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

# The Debian copyright file carries the licence text of the fonts the glyphs
# come from, taken from fonts-pc's own copyright file when it is there.
set(QZ_FONT_COPYRIGHT "/usr/share/doc/fonts-pc/copyright" CACHE FILEPATH
    "Debian copyright file of the PC ROM fonts (fonts-pc)")
function(qz_font_licence_paragraph result)
  set(paragraph "License: CC-BY-SA-4.0-Int\n"
      " Creative Commons Attribution-ShareAlike 4.0 International Public License.\n"
      " The full text: https://creativecommons.org/licenses/by-sa/4.0/legalcode")
  string(JOIN "" paragraph ${paragraph})
  if(EXISTS ${QZ_FONT_COPYRIGHT})
    file(READ ${QZ_FONT_COPYRIGHT} text)
    string(FIND "${text}" "License: CC-BY-SA-4.0-Int\n" start)
    if(start GREATER_EQUAL 0)
      string(SUBSTRING "${text}" ${start} -1 text)
      string(FIND "${text}" "\n\n" end)
      string(SUBSTRING "${text}" 0 ${end} paragraph)
    endif()
  endif()
  set(${result} "${paragraph}" PARENT_SCOPE)
endfunction()
qz_font_licence_paragraph(QZ_FONT_LICENCE_PARAGRAPH)
configure_file(${QZ_PACKAGING_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE ${PROJECT_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages are well-formed and say what the programs' --help says.
if(QZVIEW_TESTS)
  add_test(NAME ManualPages
           COMMAND ${PROJECT_SOURCE_DIR}/man/tests/manual_pages_test.sh ${PROJECT_SOURCE_DIR}/man
                   $<TARGET_FILE:qzview> $<TARGET_FILE:nec2plt> $<TARGET_FILE:qzview-preview>)
endif()
