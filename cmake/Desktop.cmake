# The program installed where desktops look for it, the Debian package built
# from that installation, and the checks of both.

include(GNUInstallDirs)

set(TESMARYN_APP_ID org.tesmaryn.Tesmaryn)
set(TESMARYN_MAINTAINER "Tesmaryn developers <maintainers@tesmaryn.org>"
    CACHE STRING "Maintainer of the Debian package (name <address>)")
# The release this version number stands for (manual page, changelog).
set(TESMARYN_RELEASE_DATE 2026-12-13)
set(TESMARYN_RELEASE_TIME "Sun, 13 Dec 2026 10:00:00 +0000")

set(data ${CMAKE_SOURCE_DIR}/data)
set(built ${CMAKE_BINARY_DIR}/data)

install(TARGETS tesmaryn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data}/${TESMARYN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${TESMARYN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/icons/${TESMARYN_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${data}/icons/${size}x${size}/${TESMARYN_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual page and changelog, compressed as Debian wants them: gzip -9n keeps
# no file name and no time stamp, so the package is the same on every build.
configure_file(${data}/tesmaryn.1.in ${built}/tesmaryn.1 @ONLY)
configure_file(${data}/changelog.in ${built}/changelog @ONLY)
add_custom_command(
  OUTPUT ${built}/tesmaryn.1.gz ${built}/changelog.gz
  COMMAND gzip -9nkf ${built}/tesmaryn.1 ${built}/changelog
  DEPENDS ${built}/tesmaryn.1 ${built}/changelog)
add_custom_target(tesmaryn_docs ALL DEPENDS ${built}/tesmaryn.1.gz ${built}/changelog.gz)
install(FILES ${built}/tesmaryn.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${data}/copyright ${built}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tesmaryn)

# The Debian package: `cpack -G DEB` in the build folder, once the program
# and its documents are built (packing builds nothing itself).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesmaryn)
set(CPACK_PACKAGE_VENDOR "Tesmaryn developers")
set(CPACK_PACKAGE_CONTACT "${TESMARYN_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESMARYN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "reference and calculators for anaesthesia and intensive care
Tesmaryn is a desktop reference and calculation tool for anaesthesiology
and intensive-care physicians: body-system sections with reference lists,
differential-diagnosis tallies with percentage shares, severity scales
(SOFA, SAPS II, APACHE II and III, Glasgow coma scale and others) and
bedside calculators for infusion therapy, laboratory indicators and drug
infusion rates.
.
The program reads and writes no files and uses no network. Its texts are
in Russian.")
include(CPack)

# Checks: the desktop entry and the metainfo pass the validators desktops
# use; the package is built, unpacked and run, and lintian finds no error.
add_test(NAME desktop_entry_valid
         COMMAND desktop-file-validate ${data}/${TESMARYN_APP_ID}.desktop)
add_test(NAME metainfo_valid
         COMMAND appstreamcli validate --no-net ${data}/${TESMARYN_APP_ID}.metainfo.xml)
if(NOT TESMARYN_SANITIZE)
  add_test(NAME debian_package
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 600)
endif()

# Window placement once more on a desktop larger than every window (the
# offscreen platform's own screen is 800 × 800), so that every window must
# stand centred both ways.
add_test(NAME windows_centred_on_a_large_desktop COMMAND ui_tests --gtest_filter=Desktop.*)
set_tests_properties(windows_centred_on_a_large_desktop PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/ui/large-desktop.json")
