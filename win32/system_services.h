// The system's clipboard, file dialog and file manager, in the terms the main window needs.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "window/window_view.h"

namespace orbisk::win32 {

// Empties the clipboard and puts `text` there as CF_UNICODETEXT; false when the clipboard could
// not be opened (another program holds it).
bool PutTextOnClipboard(HWND owner, std::wstring_view text);

// The file-open dialog at the question's folder with its type lists, the first chosen, taking only
// an existing file when the question says so. Nothing when the user cancels.
std::optional<std::filesystem::path> AskForListFile(HWND owner,
                                                    const window::ListFileQuestion& question);

// Opens the folder in Explorer (or whatever the system opens folders with); false when the
// system could not.
bool OpenInFileManager(HWND owner, const std::filesystem::path& folder);

}  // namespace orbisk::win32
