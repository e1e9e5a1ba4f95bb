# The zip for Windows users (cpack -G ZIP in the build folder):
# pugnora-<version>-windows-x86_64.zip, one folder of the three programs,
# the start pugnora-dosbox.exe, pugnora.com, the README and the manual
# pages as text with CR LF line ends, for any Windows editor (a line too
# long to adjust at 80 columns is left as it is). The manual pages need
# groff; without it the zip has none and CMake says so once.
set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME windows-x86_64)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)

find_program(PUGNORA_GROFF groff)
if(PUGNORA_GROFF)
  set(manual_texts)
  foreach(page ${PUGNORA_MAN_PAGES})
    get_filename_component(name ${page} NAME_WE)
    set(text ${PROJECT_BINARY_DIR}/manual/${name}.txt)
    add_custom_command(OUTPUT ${text}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/manual
      COMMAND sh -c "\"$0\" -man -Tutf8 -Wbreak -P-cbou \"$1\" | sed 's/$/\\r/' > \"$2\"" ${PUGNORA_GROFF} ${page} ${text}
      DEPENDS ${page} VERBATIM)
    list(APPEND manual_texts ${text})
  endforeach()
  add_custom_target(manual-texts ALL DEPENDS ${manual_texts})
  install(FILES ${manual_texts} DESTINATION manual)
else()
  message(STATUS "groff not found: the zip holds no manual pages")
endif()
