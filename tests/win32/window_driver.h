// Driving a Win32 window from a test as a user's input would: messages posted to its controls, a
// message loop run until a condition holds, and what the window shows read back through messages.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "win32/main_window.h"
#include "win32/wide_text.h"

namespace orbisk::win32::testing {

// Runs this thread's message loop until `done` holds or `seconds` pass; false on the timeout.
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 30) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;  // a closed window's request, not the test's
      HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
      if (root != nullptr && IsDialogMessageW(root, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(1);
  }
  return true;
}

// Types `text` into an edit line as keystrokes would, one WM_CHAR each.
inline void Type(HWND edit, std::wstring_view text) {
  for (const wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 1);
}

// The window's text, as WM_GETTEXT gives it, in UTF-8.
inline std::string TextOf(HWND window) {
  wchar_t text[1024] = {};
  SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return Utf8(text);
}

inline std::string StatusText(HWND status_bar) {
  wchar_t text[1024] = {};
  SendMessageW(status_bar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(text));
  return Utf8(text);
}

inline std::vector<std::string> ListRows(HWND list) {
  std::vector<std::string> rows;
  const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    wchar_t text[512] = {};
    LVITEMW item = {};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    rows.push_back(Utf8(text));
  }
  return rows;
}

// The clipboard's CF_UNICODETEXT, or nothing when it holds no text.
inline std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"<clipboard busy>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

inline void PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The first top-level window of class "#32770" (a message box) that `owner` owns.
inline HWND MessageBoxOf(HWND owner) {
  for (HWND box = FindWindowW(L"#32770", nullptr); box != nullptr;
       box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
    if (GetWindow(box, GW_OWNER) == owner) return box;
  }
  return nullptr;
}

// The text of a message box: its static control that is not the icon.
inline std::string MessageBoxText(HWND box) {
  std::string text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) {
        wchar_t class_name[32] = {};
        GetClassNameW(child, class_name, 32);
        const bool label = lstrcmpiW(class_name, L"Static") == 0 &&
                           (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON;
        if (label && GetWindowTextLengthW(child) > 0) {
          *reinterpret_cast<std::string*>(found) = TextOf(child);
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// Runs `action` from this thread's message loops (the window's own, a message box's) every 10 ms
// until it returns true.
class Every10Ms {
 public:
  explicit Every10Ms(std::function<bool()> action) {
    Current() = std::move(action);
    timer_ = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
      if (Current() && Current()()) {
        Current() = nullptr;
        KillTimer(nullptr, id);
      }
    });
  }
  ~Every10Ms() {
    KillTimer(nullptr, timer_);
    Current() = nullptr;
  }
  bool Done() const { return !Current(); }

 private:
  static std::function<bool()>& Current() {
    static std::function<bool()> action;
    return action;
  }
  UINT_PTR timer_ = 0;
};

// Calls `seen` whenever the control's text has been set, from inside whatever code set it.
class TextWatch {
 public:
  TextWatch(HWND control, std::function<void(const std::wstring&)> seen)
      : control_(control), seen_(std::move(seen)) {
    SetWindowSubclass(control_, &TextWatch::Procedure, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  ~TextWatch() { RemoveWindowSubclass(control_, &TextWatch::Procedure, 1); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR, DWORD_PTR self) {
    const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
    if (message == WM_SETTEXT && lparam != 0) {
      reinterpret_cast<TextWatch*>(self)->seen_(reinterpret_cast<const wchar_t*>(lparam));
    }
    return result;
  }

  HWND control_;
  std::function<void(const std::wstring&)> seen_;
};

}  // namespace orbisk::win32::testing
