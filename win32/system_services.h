// The system's clipboard and file dialog, in the terms the main window needs.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace orbisk::win32 {

// Empties the clipboard and puts `text` there as CF_UNICODETEXT; false when the clipboard could
// not be opened (another program holds it).
bool PutTextOnClipboard(HWND owner, std::wstring_view text);

// The file-open dialog with no filter, title or folder of its own; a name of a file that does not
// exist is accepted too. Nothing when the user cancels.
std::optional<std::filesystem::path> AskForListFile(HWND owner);

}  // namespace orbisk::win32
