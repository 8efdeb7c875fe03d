// The About window drawn with the Win32 API: icon, name, version and credits, closed with OK.
#pragma once

#include <windows.h>

#include <vector>

namespace orbisk::win32 {

void RegisterAboutClass(HINSTANCE instance);

// Created hidden with the main window; shown modally over it, as often as the user likes.
class AboutWindow {
 public:
  AboutWindow(HINSTANCE instance, HWND owner);
  ~AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  // Shows the window centred over its owner, which takes no input until OK closes it.
  void ShowModal();

  HWND Handle() const { return hwnd_; }
  // The controls by their designer names, as the Qt window names them: Button1 is "OK".
  HWND Button1() const { return button1_; }
  const std::vector<HWND>& Labels() const { return labels_; }
  HWND Image1() const { return image1_; }

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  void place(UINT dpi);

  HINSTANCE instance_;
  HWND owner_;
  HWND hwnd_ = nullptr;
  HWND image1_ = nullptr;
  HWND button1_ = nullptr;
  std::vector<HWND> labels_;
  HFONT font_ = nullptr;
  HICON icon_image_ = nullptr;
  bool shown_ = false;
};

}  // namespace orbisk::win32
