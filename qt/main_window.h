// The main window drawn with Qt: the controls of the layout table, forwarding what the user does
// to the window's rules and showing what they decide.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "window/main_form.h"
#include "window/main_layout.h"
#include "window/window_view.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace orbisk::qt {

class ResultModel;
class AboutWindow;

// Tab reaches a group of radios at its checked one, as in a dialog on Windows; the arrow keys move
// among them. Call whenever the radio's check changes.
void KeepTabOnTheChecked(QAbstractButton* radio);

// Every control is named by its designer name (objectName), so that tests and accessibility
// tools speak of `ComboBox6` or `N7` alike; Widget() and Action() give it by name too.
class MainWindow : public QMainWindow, public window::WindowView {
  Q_OBJECT

 public:
  explicit MainWindow(const std::filesystem::path& program_file, QWidget* parent = nullptr);
  ~MainWindow() override;

  window::MainForm& Form() { return *form_; }
  void SetAboutWindow(AboutWindow* about) { about_ = about; }
  ResultModel* ListModel() const { return list_model_; }

  // The widget of a control, or nullptr for a menu entry.
  QWidget* Widget(window::Control control) const { return widgets_[Index(control)]; }
  // The action of a menu entry (for N1 and N2, the one that opens their submenu).
  QAction* Action(window::Control control) const { return actions_[Index(control)]; }
  QMenu* Menu(window::Control control) const { return menus_[Index(control)]; }
  QTableView* ListView1() const;
  QLabel* StatusPanel1() const { return status_panel1_; }

  // Asks for the list file; an empty text means the user cancelled. Tests replace the dialog.
  std::function<QString(const window::ListFileQuestion&)> ChooseListFile;
  // An error message box with its caption and text. Tests replace it.
  std::function<void(const QString& caption, const QString& text)> ShowError;
  // Opens a folder in the desktop's file manager; false when none would. Tests replace it.
  std::function<bool(const QString&)> OpenInFileManager;

  // Shows the window centred in its screen's work area, fitted into it.
  void ShowCentred();
  // Centres the window in `area` (a screen's work area), the result list shortened as far as the
  // whole window needs to fit there.
  void FitTo(const QRect& area);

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

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createControls();
  void createControl(const window::ControlLayout& row);
  void createMenuEntry(const window::ControlLayout& row);
  void createListView(QWidget* parent, const window::ControlLayout& row);
  void createStatusBar();
  // The result list's headings as wide as the rules' columns, without a mark of order.
  void placeColumns();
  void markOrder(std::optional<window::ColumnOrder> order);
  void connectEvents();
  void setUpKeyboardAndNames();
  // The result list and what lies beneath it placed as when the list gave up `shortening` layout
  // pixels.
  void shortenList(int shortening);

  QString chooseListFileWithDialog(const window::ListFileQuestion& question);

  std::array<QWidget*, window::kControlCount> widgets_{};
  std::array<QAction*, window::kControlCount> actions_{};
  std::array<QMenu*, window::kControlCount> menus_{};
  QLabel* status_panel1_ = nullptr;
  ResultModel* list_model_ = nullptr;
  std::optional<window::ColumnOrder> shown_order_;
  AboutWindow* about_ = nullptr;
  int list_shortening_ = 0;
  std::unique_ptr<window::MainForm> form_;
};

}  // namespace orbisk::qt
