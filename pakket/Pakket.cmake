# Installation and the Debian package: the executable, its schemas and demo, a menu entry
# with icon, a man page and the operator's part of the README.
#   cmake --install build --prefix DIR
#   cd build && cpack -G DEB
set(PAKKET_BUILD ${CMAKE_BINARY_DIR}/pakket)
set(PAKKET_DATA ${CMAKE_INSTALL_DATADIR}/artikelimport)

install(TARGETS artikelimport RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES db/schema/host-sqlite.sql db/schema/host-sqlserver.sql DESTINATION ${PAKKET_DATA}/schema)
install(FILES pakket/artikelimport.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon drawn in code, written at the sizes of the desktop's icon theme.
add_executable(maak_icoon pakket/maak_icoon.cpp)
target_link_libraries(maak_icoon PRIVATE artikelimport_qt)
add_custom_command(OUTPUT ${PAKKET_BUILD}/icons/48x48/apps/artikelimport.png
  COMMAND maak_icoon ${PAKKET_BUILD}/icons
  DEPENDS maak_icoon
  COMMENT "Icon files of the menu entry")
add_custom_target(pakket_icoon ALL DEPENDS ${PAKKET_BUILD}/icons/48x48/apps/artikelimport.png)
install(DIRECTORY ${PAKKET_BUILD}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
if(WIN32)
  include(pakket/Windows.cmake)
endif()

# A demo program folder (settings, a small host database, the sample price list) to copy
# to a folder of one's own: the database is written by every import.
find_program(SQLITE3_PROGRAMMA sqlite3)
if(SQLITE3_PROGRAMMA)
  add_custom_command(OUTPUT ${PAKKET_BUILD}/demo/DEMO.sqlite
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/maak-demo.sh ${PAKKET_BUILD}/demo
    DEPENDS scripts/maak-demo.sh db/schema/host-sqlite.sql demo/catalogus.sql demo/prijslijst.txt
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Demo program folder for the package")
  add_custom_target(pakket_demo ALL DEPENDS ${PAKKET_BUILD}/demo/DEMO.sqlite)
  install(DIRECTORY ${PAKKET_BUILD}/demo/ DESTINATION ${PAKKET_DATA}/demo)
else()
  message(WARNING "sqlite3 not found: the installation gets no demo folder")
endif()

# The package's copyright and changelog where Debian looks for them.
configure_file(pakket/changelog.in ${PAKKET_BUILD}/changelog @ONLY)
find_program(GZIP_PROGRAMMA gzip)
if(GZIP_PROGRAMMA)
  add_custom_command(OUTPUT ${PAKKET_BUILD}/changelog.gz
    COMMAND ${GZIP_PROGRAMMA} -9nkf ${PAKKET_BUILD}/changelog
    DEPENDS ${PAKKET_BUILD}/changelog
    COMMENT "Changelog of the package")
  add_custom_target(pakket_changelog ALL DEPENDS ${PAKKET_BUILD}/changelog.gz)
  install(FILES ${PAKKET_BUILD}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES pakket/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The man page from --help and --version, with the sections --help has no room for; its
# section headings in Dutch, as its text (help2man writes them in English).
find_program(HELP2MAN_PROGRAMMA help2man)
find_program(SED_PROGRAMMA sed)
if(WIN32)
  # Windows has no man pages.
elseif(HELP2MAN_PROGRAMMA AND GZIP_PROGRAMMA AND SED_PROGRAMMA)
  add_custom_command(OUTPUT ${PAKKET_BUILD}/artikelimport.1.gz
    COMMAND ${HELP2MAN_PROGRAMMA} --no-info --section=1 --name=${PROJECT_DESCRIPTION}
            --include=${CMAKE_SOURCE_DIR}/pakket/artikelimport.h2m --output=${PAKKET_BUILD}/artikelimport.1
            $<TARGET_FILE:artikelimport>
    COMMAND ${SED_PROGRAMMA} -i -f ${CMAKE_SOURCE_DIR}/pakket/manpagina-koppen.sed ${PAKKET_BUILD}/artikelimport.1
    COMMAND ${GZIP_PROGRAMMA} -9nf ${PAKKET_BUILD}/artikelimport.1
    DEPENDS artikelimport pakket/artikelimport.h2m pakket/manpagina-koppen.sed
    COMMENT "Man page")
  add_custom_target(pakket_man ALL DEPENDS ${PAKKET_BUILD}/artikelimport.1.gz)
  install(FILES ${PAKKET_BUILD}/artikelimport.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man, sed or gzip not found: the installation gets no man page")
endif()

# The operator's part of the README: from "What the tool does" up to the developers' part.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
file(READ ${CMAKE_SOURCE_DIR}/README.md PAKKET_README)
string(FIND "${PAKKET_README}" "## What the tool does" PAKKET_BEGIN)
string(FIND "${PAKKET_README}" "## For developers" PAKKET_EINDE)
if(PAKKET_BEGIN LESS 0 OR PAKKET_EINDE LESS PAKKET_BEGIN)
  message(FATAL_ERROR "README.md: the operator's part is no longer between its two headings")
endif()
math(EXPR PAKKET_LENGTE "${PAKKET_EINDE} - ${PAKKET_BEGIN}")
string(SUBSTRING "${PAKKET_README}" ${PAKKET_BEGIN} ${PAKKET_LENGTE} PAKKET_HANDLEIDING)
# Its pictures lie beside it.
set(PAKKET_AFBEELDINGEN venster venster-1366x768 venster-1920x1080 opstartband verslag-onderbroken voortgang verslag prijscontrole profiel indeling indeling-vraag resultaat)
set(PAKKET_AFBEELDINGBESTANDEN)
foreach(a ${PAKKET_AFBEELDINGEN})
  string(REPLACE "docs/${a}.png" "${a}.png" PAKKET_HANDLEIDING "${PAKKET_HANDLEIDING}")
  list(APPEND PAKKET_AFBEELDINGBESTANDEN docs/${a}.png)
endforeach()
file(WRITE ${PAKKET_BUILD}/handleiding.md "# artikelimport\n\n${PAKKET_HANDLEIDING}")
install(FILES ${PAKKET_BUILD}/handleiding.md ${PAKKET_AFBEELDINGBESTANDEN} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package; its dependencies are what the tool needs at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME artikelimport)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR artikelimport)
set(CPACK_PACKAGE_CONTACT "Beheer artikelimport <beheer@artikelimport.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped as Debian wants it: lines of at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Leest een prijslijst (tekstbestand met ; of TAB) regel voor regel in en maakt\n"
    "of werkt de artikelstam, de voorraad van elk filiaal en het inkooprecord van\n"
    "de leverancier bij, in SQL Server (ODBC, FreeTDS) of SQLite. Met venster of in\n"
    "batch.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Loaded at run time, so no library scan finds them: the SQL drivers, the ODBC manager with
# the SQL Server driver, Qt's Dutch texts and the window's font.
set(PAKKET_LAADT "libqt6sql6-sqlite, libqt6sql6-odbc, unixodbc, tdsodbc, qt6-translations-l10n, fonts-liberation")
find_program(DPKG_SHLIBDEPS_PROGRAMMA dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAMMA)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the linked libraries, with their versions
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${PAKKET_LAADT}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6sql6 (>= 6.4), ${PAKKET_LAADT}")
endif()
include(CPack)
