# The resources of a Windows program: the icon, the version and, for a window, its manifest.

# orbisk_windows_resources(OUT_VAR NAME name DESCRIPTION text [MANIFEST file]) sets OUT_VAR to the
# resource script of NAME.exe, to be given to add_executable with the program's sources.
function(orbisk_windows_resources out_var)
  cmake_parse_arguments(ARG "" "NAME;DESCRIPTION;MANIFEST" "" ${ARGN})
  set(ORBISK_RC_NAME ${ARG_NAME})
  set(ORBISK_RC_DESCRIPTION ${ARG_DESCRIPTION})
  set(ORBISK_ICON ${PROJECT_SOURCE_DIR}/resources/orbisk.ico)
  # The maker and the copyright line of LICENSE, as the Details tab of the file's properties shows
  # them.
  set(ORBISK_RC_COMPANY "Orbisk developers")
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE ORBISK_RC_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
  string(APPEND ORBISK_RC_COPYRIGHT ". MIT licence.")
  # Four numbers, as Explorer shows them: 2.0 is 2.0.0.0.
  set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
            ${PROJECT_VERSION_TWEAK} 0 0 0 0)
  list(SUBLIST parts 0 4 parts)
  list(JOIN parts "," ORBISK_RC_VERSION)
  set(depends ${ORBISK_ICON})
  if(ARG_MANIFEST)
    set(ORBISK_RC_MANIFEST "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"${ARG_MANIFEST}\"")
    list(APPEND depends ${ARG_MANIFEST})
  else()
    set(ORBISK_RC_MANIFEST "")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/program.rc.in ${script} @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${depends}")
  set(${out_var} ${script} PARENT_SCOPE)
endfunction()
