# The Windows executable's version resource (Properties > Details, "Apps") and its icon,
# drawn by maak_icoon, which runs under the cross-compiling emulator (Wine).
set(PAKKET_ICO ${PAKKET_BUILD}/artikelimport.ico)
add_custom_command(OUTPUT ${PAKKET_ICO}
  COMMAND maak_icoon --ico ${PAKKET_ICO}
  DEPENDS maak_icoon
  COMMENT "Icon of the Windows program")
add_custom_target(pakket_ico DEPENDS ${PAKKET_ICO})
configure_file(${CMAKE_SOURCE_DIR}/pakket/artikelimport.rc.in ${PAKKET_BUILD}/artikelimport.rc @ONLY)
target_sources(artikelimport PRIVATE ${PAKKET_BUILD}/artikelimport.rc)
set_source_files_properties(${PAKKET_BUILD}/artikelimport.rc PROPERTIES OBJECT_DEPENDS ${PAKKET_ICO})
add_dependencies(artikelimport pakket_ico)
