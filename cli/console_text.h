// Text for the person at the terminal: UTF-8 everywhere, UTF-16 where a Windows console shows it.
#pragma once

#include <cstdio>
#include <string_view>

namespace orbisk {

// Writes UTF-8 `text` to `stream`. A Windows console gets it through the wide console API, so it
// reads right whatever the console's code page, with VT escapes turned on for the progress bar;
// a file, a pipe or a POSIX terminal gets the bytes as they are.
void WriteText(std::FILE* stream, std::string_view text);

// Whether `stream` is a terminal that takes the escape codes of the progress bar: a terminal
// whose TERM is not "dumb" (an editor's shell, a plain log), on Windows a console that lets
// virtual-terminal processing be turned on (Windows 10 and later). A file or a pipe never does.
bool TakesEscapeCodes(std::FILE* stream);

// Makes the C streams pass LF through as it is: Windows' text mode would write CR LF and make
// redirected output differ from other systems'.
void UseBinaryStreams();

}  // namespace orbisk
