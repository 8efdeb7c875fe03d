// Clipboard text, the common file dialog (IFileOpenDialog, or the older dialog without COM) and
// the shell's folder window.
#include "win32/system_services.h"

#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <cstring>
#include <string>
#include <vector>

#include "win32/wide_text.h"

namespace orbisk::win32 {
namespace {

// A type list as Windows spells it: "Текстовые файлы (*.txt)" showing "*.txt"; every file is "*.*".
struct NativeFilter {
  std::wstring caption;
  std::wstring pattern;
};

// An empty pattern stands for every file. Each entry owns its strings, so callers may point into
// the result only while they keep it.
std::vector<NativeFilter> NativeFilters(const window::ListFileQuestion& question) {
  std::vector<NativeFilter> filters;
  for (const window::FileFilter& filter : question.filters) {
    const std::wstring pattern = filter.pattern.empty() ? L"*.*" : Wide(filter.pattern);
    filters.push_back({Wide(filter.caption) + L" (" + pattern + L")", pattern});
  }
  return filters;
}

std::optional<std::filesystem::path> AskWithOldDialog(HWND owner,
                                                      const window::ListFileQuestion& question) {
  // Pairs of texts, each ended by a NUL, and one more NUL after the last.
  std::wstring filter;
  for (const NativeFilter& f : NativeFilters(question)) {
    // The NULs are added as single characters, because a literal containing them would end at the
    // first. One filter yields "A (*.txt)", NUL, "*.txt", NUL, and the line after the loop adds
    // the last NUL.
    filter += f.caption + L'\0' + f.pattern + L'\0';
  }
  filter += L'\0';
  const std::wstring folder = question.folder.wstring();
  // The zero fill also means that the dialog opens with no file name filled in.
  std::wstring name(32768, L'\0');
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = folder.c_str();
  // OFN_NOCHANGEDIR keeps the user's browsing from changing the current directory of the whole
  // process.
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | (question.must_exist ? OFN_FILEMUSTEXIST : 0);
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  // Built from c_str() so that the path ends at the first NUL instead of taking in the whole
  // buffer.
  return std::filesystem::path(name.c_str());
}

void OfferFiltersAndFolder(IFileOpenDialog& dialog, const window::ListFileQuestion& question) {
  const std::vector<NativeFilter> filters = NativeFilters(question);
  std::vector<COMDLG_FILTERSPEC> specs;
  // The specs only point into the strings of `filters`, which must therefore stay alive and
  // unchanged until SetFileTypes has been called.
  for (const NativeFilter& f : filters) specs.push_back({f.caption.c_str(), f.pattern.c_str()});
  dialog.SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
  dialog.SetFileTypeIndex(1);
  IShellItem* folder = nullptr;
  // A folder the shell cannot resolve is no error: the dialog then picks its own starting place.
  if (SUCCEEDED(SHCreateItemFromParsingName(question.folder.wstring().c_str(), nullptr,
                                            IID_PPV_ARGS(&folder)))) {
    dialog.SetFolder(folder);
    folder->Release();
  }
}

}  // namespace

bool PutTextOnClipboard(HWND owner, std::wstring_view text) {
  // Fails while another window holds the clipboard open; its contents are then left as they were.
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  // Room for the NUL that CF_UNICODETEXT requires: "abc" takes 4 characters, 8 bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(copy, text.data(), text.size() * sizeof(wchar_t));
    copy[text.size()] = L'\0';
    GlobalUnlock(memory);
    // Once accepted, the memory belongs to the system and must not be freed here; only a refused
    // block is still ours.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
  return true;
}

std::optional<std::filesystem::path> AskForListFile(HWND owner,
                                                    const window::ListFileQuestion& question) {
  IFileOpenDialog* dialog = nullptr;
  // This fails when COM is not initialised on the thread, and the older dialog then asks the same
  // question.
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&dialog)))) {
    return AskWithOldDialog(owner, question);
  }
  std::optional<std::filesystem::path> chosen;
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  options |= FOS_FORCEFILESYSTEM;
  // An open dialog has FOS_FILEMUSTEXIST set by default, so it has to be cleared explicitly when a
  // new name is allowed.
  dialog->SetOptions(question.must_exist ? options | FOS_FILEMUSTEXIST
                                         : options & ~FOS_FILEMUSTEXIST);
  OfferFiltersAndFolder(*dialog, question);
  IShellItem* item = nullptr;
  // Cancelling makes Show return a failure code, so `chosen` stays empty.
  if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&item))) {
    PWSTR name = nullptr;
    if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &name))) {
      chosen = std::filesystem::path(name);
      CoTaskMemFree(name);
    }
    item->Release();
  }
  dialog->Release();
  return chosen;
}

bool OpenInFileManager(HWND owner, const std::filesystem::path& folder) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(owner, L"open", folder.wstring().c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // The returned handle is really a number: 2, file not found, gives false, while 42 gives true.
  return result > 32;  // smaller values are the reasons of a failure
}

}  // namespace orbisk::win32
