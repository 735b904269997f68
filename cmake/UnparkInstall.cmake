# `cmake --install` lays the game out as a Linux program: the programs under bin/, the assets
# under share/unpark/ (where the game looks first, relative to its own binary), a desktop entry
# and icons for the menu. The generators that rewrite the source tree's assets stay in the build.
if(EMSCRIPTEN)
  return()  # the browser build is a site, served, not installed
endif()
include(GNUInstallDirs)

install(TARGETS unpark unpark-levels unpark-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/unpark)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/unpark.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/Icon/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME unpark.png)
endforeach()

# Every program answers --help with its usage and success.
foreach(program unpark unpark-levels unpark-save unpark-houses unpark-sounds unpark-sprites
        unpark-templates)
  add_test(NAME help_${program}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}>
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckHelp.cmake)
endforeach()

# Installs into a fresh prefix and plays three levels with the installed game from elsewhere.
add_test(NAME install_plays_three_levels
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DWORK_DIR=${CMAKE_BINARY_DIR}/install-test
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
