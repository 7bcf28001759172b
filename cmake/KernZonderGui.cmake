# Fails the build when a file of `kern` includes Qt Widgets or Qt Gui. The compiler cannot
# tell: QtCore puts Qt's include root on the path, so <QtWidgets/QWidget> would compile.
# Every file in the folders of the target's sources is checked (folders are not searched
# deeper, so ui/qt/ stays out), against the header names of the two modules.
function(kern_zonder_gui kern)
  get_target_property(links ${kern} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link MATCHES "Qt6?::(Widgets|Gui)$")
      message(FATAL_ERROR "${kern} may not link ${link}")
    endif()
  endforeach()
  set(modules)
  foreach(qtdoel Qt6::Widgets Qt6::Gui)
    get_target_property(mappen ${qtdoel} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(map IN LISTS mappen)
      if(map MATCHES "/(QtWidgets|QtGui)$")
        list(APPEND modules "${map}")
      endif()
    endforeach()
  endforeach()
  if(NOT modules)
    message(FATAL_ERROR "No include folders of Qt Widgets and Qt Gui found")
  endif()
  set(namen)
  foreach(map IN LISTS modules)
    file(GLOB koppen LIST_DIRECTORIES false RELATIVE "${map}" "${map}/*")
    list(APPEND namen ${koppen})
  endforeach()
  string(TOLOWER "${namen}" namen)

  get_target_property(bronnen ${kern} SOURCES)
  set(mappen)
  foreach(bron IN LISTS bronnen)
    get_filename_component(map "${bron}" DIRECTORY)
    get_filename_component(map "${map}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND mappen "${map}")
  endforeach()
  list(REMOVE_DUPLICATES mappen)
  set(bestanden)
  foreach(map IN LISTS mappen)
    file(GLOB inhoud CONFIGURE_DEPENDS "${map}/*.h" "${map}/*.hpp" "${map}/*.cpp" "${map}/*.in")
    list(APPEND bestanden ${inhoud})
  endforeach()

  set(werkmap "${CMAKE_CURRENT_BINARY_DIR}/${kern}_zonder_gui")
  string(REPLACE ";" "\n" namentekst "${namen}")
  string(REPLACE ";" "\n" bestandentekst "${bestanden}")
  # Written only when changed, so that a new configure does not repeat the check.
  file(CONFIGURE OUTPUT "${werkmap}/namen.txt" CONTENT "${namentekst}\n" @ONLY)
  file(CONFIGURE OUTPUT "${werkmap}/bestanden.txt" CONTENT "${bestandentekst}\n" @ONLY)
  add_custom_command(
    OUTPUT "${werkmap}/gecontroleerd"
    COMMAND ${CMAKE_COMMAND} -DWERKMAP=${werkmap} -DBRON=${CMAKE_SOURCE_DIR}
            -P "${CMAKE_SOURCE_DIR}/cmake/KernZonderGuiControle.cmake"
    DEPENDS ${bestanden} "${CMAKE_SOURCE_DIR}/cmake/KernZonderGuiControle.cmake"
            "${werkmap}/namen.txt" "${werkmap}/bestanden.txt"
    COMMENT "Checking that ${kern} includes neither Qt Widgets nor Qt Gui"
    VERBATIM)
  add_custom_target(${kern}_zonder_gui DEPENDS "${werkmap}/gecontroleerd")
  add_dependencies(${kern} ${kern}_zonder_gui)
endfunction()
