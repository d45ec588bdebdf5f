# Installing the desktop game: `cmake --install build [--prefix DIR]` puts the program in bin/,
# its assets in share/vestiro/ (which the installed program finds from its own folder), the
# desktop entry, the AppStream metainfo and the icons in the hicolor theme under share/; CPack
# makes a Debian package of the same (`cpack -G DEB --config build/CPackConfig.cmake`).
# Included from the top-level CMakeLists.txt once the program exists.
include(GNUInstallDirs)
# Installing and packaging take the tree as built: `cmake --install` and CPack do not build it
# again first (CPack would otherwise rebuild everything, tests included, one job at a time).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VESTIRO_APP_ID com.tilo.Vestiro)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

# The program looks for its assets there, relative to its own folder.
file(RELATIVE_PATH installed_assets
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/vestiro)
target_compile_definitions(vestiro PRIVATE VESTIRO_INSTALLED_ASSETS="${installed_assets}")

install(TARGETS vestiro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The generated assets, whichever tree made them (the sanitizer tree reads the plain tree's).
install(DIRECTORY ${VESTIRO_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vestiro)
install(FILES ${packaging_dir}/${VESTIRO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging_dir}/${VESTIRO_APP_ID}.metainfo.xml
  ${CMAKE_CURRENT_BINARY_DIR}/${VESTIRO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VESTIRO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon sizes the content generator draws (content/gen/screens/DesktopArt.h).
foreach(size 32 48 64 128 256 512)
  install(FILES ${VESTIRO_ASSET_DIR}/vestiro-icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VESTIRO_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vestiro)
set(CPACK_PACKAGE_VENDOR "Tilo Games")
set(CPACK_PACKAGE_CONTACT "Tilo Games <games@tilo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up game: dress Su Lanlan for every occasion")
set(CPACK_PACKAGE_DESCRIPTION
  "A single-player dress-up game: clothes in eight categories, a wardrobe shop, tasks told in "
  "short dialogues and ranked from S to F, a diary of achievements.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the libraries' packages, from dpkg-shlibdeps
set(CPACK_STRIP_FILES ON)
include(CPack)
