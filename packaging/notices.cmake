# The licences of the parts of others that each package carries, put together from the texts in
# packaging/notices/ (taken from Debian's own copyright files and common licences):
#   linux_notices    THIRD-PARTY-NOTICES of the .deb: Liberation Sans, built into bin/orbisk, and
#                    Qt 6, the libraries of Debian that bin/orbisk loads
#   windows_notices  THIRD-PARTY-NOTICES.txt of the zip and the MSI: the mingw-w64 run-time and
#                    winpthreads, and GCC's run-time libraries, all linked into both .exe files
# and, for Debian's machine-readable copyright file (copyright.in), ORBISK_EXPAT_TEXT and
# ORBISK_LIBERATION_STANZA.
set(notices_dir ${CMAKE_CURRENT_SOURCE_DIR}/notices)

# orbisk_notices(OUT TITLE text INTRO text SECTIONS heading file...)
function(orbisk_notices out)
  cmake_parse_arguments(ARG "" "TITLE;INTRO" "SECTIONS" ${ARGN})
  string(LENGTH "${ARG_TITLE}" length)
  string(REPEAT "=" ${length} rule)
  set(text "${ARG_TITLE}\n${rule}\n\n${ARG_INTRO}\n")
  set(number 0)
  while(ARG_SECTIONS)
    list(POP_FRONT ARG_SECTIONS heading file)
    math(EXPR number "${number} + 1")
    file(READ ${notices_dir}/${file} body)
    string(LENGTH "${number}. ${heading}" length)
    string(REPEAT "-" ${length} rule)
    string(APPEND text "\n\n${number}. ${heading}\n${rule}\n\n${body}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${notices_dir}/${file})
  endwhile()
  file(WRITE ${out} "${text}")
endfunction()

set(linux_notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES)
orbisk_notices(${linux_notices}
  TITLE "Orbisk: the licences of the parts of others"
  INTRO "Orbisk's own code is under the MIT licence (/usr/share/doc/orbisk/copyright). The window
program, /usr/bin/orbisk, carries the font Liberation Sans and loads the Qt 6 libraries of the
system. Their licences follow in full. The GNU Lesser General Public License version 3 is a set
of additional permissions on top of the GNU General Public License version 3, which therefore
follows it."
  SECTIONS
    "Liberation Sans, built into /usr/bin/orbisk (SIL Open Font License 1.1)" liberation-sans.txt
    "Qt 6 (Copyright (C) The Qt Company Ltd. and other contributors), loaded by /usr/bin/orbisk from Debian's packages: GNU Lesser General Public License version 3" LGPL-3.txt
    "GNU General Public License version 3, which the LGPL above builds on" GPL-3.txt)

set(windows_notices ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.windows)
orbisk_notices(${windows_notices}
  TITLE "Orbisk: the licences of the parts of others"
  INTRO "Orbisk's own code is under the MIT licence (LICENSE.txt). orbisk.exe and orbisk-cli.exe
are linked with the run-time of the mingw-w64 project (its C run-time and winpthreads, the POSIX
threads library) and with GCC's run-time libraries (libstdc++ and libgcc). Their licences follow
in full. The GCC Runtime Library Exception lets a program compiled with GCC carry those libraries
under the program's own terms."
  SECTIONS
    "The mingw-w64 run-time and winpthreads (Debian's copyright file of mingw-w64)" mingw-w64.txt
    "GCC's run-time libraries: GCC Runtime Library Exception, version 3.1" gcc-runtime-exception.txt
    "GNU General Public License version 3, to which the exception above adds" GPL-3.txt)

# A text as a DEP-5 field's continuation lines: each line indented by a space, empty ones " .".
function(orbisk_dep5_lines out text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

# The MIT licence of LICENSE without its title and copyright line, which the copyright file gives
# in fields of their own.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n" "" license "${license}")
orbisk_dep5_lines(ORBISK_EXPAT_TEXT "${license}")
# Liberation Sans as Debian's fonts-liberation2 states it: its Copyright and License fields.
file(READ ${notices_dir}/liberation-sans.txt liberation)
string(REGEX REPLACE "^.*\nFiles: \\*\n" "" ORBISK_LIBERATION_STANZA "${liberation}")
string(REGEX REPLACE "\n+$" "" ORBISK_LIBERATION_STANZA "${ORBISK_LIBERATION_STANZA}")

# orbisk_windows_text(IN OUT [BOM]): the text of IN with CR LF line ends, as Notepad wants them,
# and with BOM a UTF-8 byte order mark, without which Notepad takes UTF-8 for the ANSI code page.
function(orbisk_windows_text in out)
  file(READ ${in} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  if(ARGV2 STREQUAL BOM)
    string(ASCII 239 187 191 bom)
    set(text "${bom}${text}")
  endif()
  file(WRITE ${out} "${text}")
endfunction()
