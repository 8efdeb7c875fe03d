# The MSI package beside the zip (Windows cross build): wixl, Debian's WiX tool, makes
# orbisk-VERSION-windows-x64.msi in the build folder from orbisk.wxs.in, with the files the zip
# holds and the marker that makes an installed copy keep its results in the user's own folder.
find_program(WIXL wixl)
if(NOT WIXL OR NOT TARGET orbisk_win32_program)
  message(STATUS "No MSI package: needs wixl (scripts/install-deps.sh windows) and orbisk.exe")
  return()
endif()

# An MSI version has three numbers.
set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} 0 0 0)
list(SUBLIST parts 0 3 parts)
list(JOIN parts "." ORBISK_MSI_VERSION)
# engine/files/result_folder.h names the same file.
set(ORBISK_INSTALLED_MARKER orbisk-installed.txt)
# wixl takes the files by names relative to its folders: the texts are made in this folder, and
# the programs and the icon are copied into it before each run.
set(files ${CMAKE_CURRENT_BINARY_DIR})
orbisk_windows_text(${CMAKE_CURRENT_SOURCE_DIR}/installed-marker.txt.in
                    ${files}/${ORBISK_INSTALLED_MARKER} BOM)
configure_file(orbisk.wxs.in ${files}/orbisk.wxs @ONLY)

set(msi ${PROJECT_BINARY_DIR}/orbisk-${PROJECT_VERSION}-windows-x64.msi)
add_custom_command(
  OUTPUT ${msi}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:orbisk_win32_program> ${files}/orbisk.exe
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:orbisk-cli> ${files}/orbisk-cli.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/orbisk.ico ${files}/orbisk.ico
  COMMAND ${WIXL} --arch x64 --output ${msi} orbisk.wxs
  WORKING_DIRECTORY ${files}
  DEPENDS ${files}/orbisk.wxs orbisk_win32_program orbisk-cli
          ${PROJECT_SOURCE_DIR}/resources/orbisk.ico
  COMMENT "Making the MSI package with wixl")
add_custom_target(orbisk_msi ALL DEPENDS ${msi})
