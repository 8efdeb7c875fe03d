// The main window drawn with the Win32 API and the common controls: the controls of the layout
// table as native child windows, forwarding what the user does to the window's rules and showing
// what they decide.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "win32/about_window.h"
#include "win32/system_services.h"
#include "window/main_form.h"
#include "window/main_layout.h"
#include "window/window_fit.h"
#include "window/window_view.h"

namespace orbisk::win32 {

// Child controls and menu entries carry the command ID kFirstId + their index in the layout.
inline constexpr int kFirstId = 100;
inline int IdOf(window::Control control) {
  return kFirstId + static_cast<int>(Index(control));
}

class MainWindow : public window::WindowView {
 public:
  struct Options {
    std::filesystem::path program_file;  // Result lies beside it
    bool quit_on_close = true;           // closing the window ends the message loop
    // Opens a folder in the system's file manager; tests put their own in its place.
    std::function<bool(HWND owner, const std::filesystem::path& folder)> open_folder =
        OpenInFileManager;
  };

  // Creates the window, hidden, with the About window; FormCreate has run.
  MainWindow(HINSTANCE instance, Options options);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Centres the window in its monitor's work area and shows it, the result list shortened as far
  // as the window needs to fit there.
  void ShowCentred(int show_command);
  // Layout pixels the result list gave up so that the window fits its monitor's work area.
  int ListShortening() const { return shortening_; }

  HWND Handle() const { return hwnd_; }
  HWND Handle(window::Control control) const { return handles_[Index(control)]; }
  window::MainForm& Form() { return *form_; }
  AboutWindow& About() { return *about_; }
  // The menu of N1, N2 or PopupMenu1.
  HMENU Menu(window::Control control) const { return menus_[Index(control)]; }
  HWND ToolTips() const { return tooltips_; }

  // window::WindowView
  void SetEnabled(window::Control control, bool enabled) override;
  void SetChecked(window::Control control, bool checked) override;
  void SetVisible(window::Control control, bool visible) override;
  void SetText(window::Control control, std::string_view text) override;
  void SetItem(window::Control control, int item) override;
  void SetToolTip(window::Control control, std::string_view text) override;
  void Focus(window::Control control) override;
  std::optional<window::Control> FocusedControl() override;
  void SetBarStep(int step) override;
  void ShowRowCount(std::size_t rows) override;
  bool HasSelectedRows() override;
  std::vector<window::RowRange> SelectedRows() override;
  void SelectAllRows() override;
  void ShowColumns(std::span<const window::ResultColumn> columns) override;
  void ShowRowOrder(std::optional<window::ColumnOrder> order) override;
  void ProcessMessages() override;
  std::optional<std::filesystem::path> PickListFile(
      const window::ListFileQuestion& question) override;
  bool OpenFolder(const std::filesystem::path& folder) override;
  bool PutOnClipboard(std::u16string_view text) override;
  void ShowMessage(std::string_view caption, std::string_view text) override;
  void ShowAbout() override;
  void EndProgram() override;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // Building (main_window_build.cpp).
  void createControls();
  void createControl(const window::ControlLayout& row);
  void createMenus();
  void placeControls();  // every control at its place for the window's DPI, in its font
  // The window fitted into a monitor's work area at the window's DPI.
  window::WindowFit fitTo(const RECT& work_area) const;
  void setUpListView();
  // The result list's columns as the rules have them, without a mark of order.
  void insertColumns();
  void markOrder(std::optional<window::ColumnOrder> order);
  HWND realParent(window::Control control) const;

  // Events (main_window_events.cpp).
  void onCommand(int id, int code, HWND control);
  LRESULT onNotify(const NMHDR& header);
  void onContextMenu(HWND from, LPARAM at);
  void onDpiChanged(UINT dpi, const RECT& suggested);
  void onDrop(HDROP drop);
  void onClose();
  // Keeps the focused control while the window is inactive, as a dialog does; false when the
  // system's own handling should give the focus.
  bool onActivate(bool active);
  // The control of a child window, or nothing for a window outside the layout.
  std::optional<window::Control> ControlOf(HWND child) const;

  HWND hwnd_ = nullptr;
  HINSTANCE instance_ = nullptr;
  Options options_;
  UINT dpi_ = 96;
  int shortening_ = 0;
  HFONT font_ = nullptr;
  HMENU main_menu_ = nullptr;
  HMENU popup_menu_ = nullptr;
  HWND tooltips_ = nullptr;
  // Where the keyboard focus goes when the window is active again.
  HWND focus_on_activate_ = nullptr;
  std::array<HWND, window::kControlCount> handles_{};
  std::array<HMENU, window::kControlCount> menus_{};  // the submenus of N1, N2 and PopupMenu1
  std::unique_ptr<window::MainForm> form_;
  std::unique_ptr<AboutWindow> about_;
  std::wstring row_text_;  // the text of a row as the list view last asked for it
  bool pushing_ = false;   // a change the rules made, which the window must not report back
};

// Registers the window classes of both windows; call once before creating them.
void RegisterWindowClasses(HINSTANCE instance);

}  // namespace orbisk::win32
