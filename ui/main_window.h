// The main window: options, Start and Stop, the progress panel over the result list, both menus.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "category_table.h"
#include "run_settings.h"
#include "run_state.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;

namespace orbisk::ui {

class ResultModel;
class TForm2;

// Controls keep their designer names, as fields and as object names, so that handlers, tests and
// accessibility tools all speak of `ComboBox6` or `N7` alike.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Creation: only the checked category's variant control is usable; the run state is set up.
  void FormCreate();
  // Mode switch: list file or range input; Generator mode cannot search pairs.
  void RadioButton1Click();
  // Category switch.
  void RadioButton3Click();
  // Enables the variant control of the checked category and disables the six others.
  void UpdateVariantLists();
  // Locks the options, Start, the list file choice and the main menu while a run goes on, and
  // shows the progress panel with Stop; freeing undoes it.
  void SetControlsEnabled(bool enabled);
  // Start: one whole run, from emptying the previous results to freeing the window.
  void Button1Click();
  // Stop: the run ends at its next look at the run flag.
  void Button2Click();
  // "...": lets the user choose the list file into Edit2.
  void Button3Click();
  // Copy all rows to the clipboard.
  void N3Click();
  // Copy the selected rows to the clipboard.
  void N4Click();
  // Enables the popup's copy entries only when they have something to copy.
  void PopupMenu1Popup();
  // Enables the main menu's copy entries only when they have something to copy.
  void MainMenu1Change();
  // "Выбрать файл": the same as a click on "...".
  void N5Click();
  // "Выход": ends the program.
  void N10Click();
  // "О программе": shows the About window modally.
  void N11Click();

  // The options as a run reads them: mode, speed, list file, category and variant, range.
  RunSettings ReadRunSettings() const;

  void SetAboutWindow(TForm2* about) { Form2 = about; }
  RunState& State() { return state_; }
  ResultModel* ResultRows() const { return result_rows_; }

  // Asks for the list file; an empty path means the user cancelled. Tests replace the dialog.
  std::function<QString()> ChooseListFile;
  // Reports an error that ended a run. Tests replace the message box.
  std::function<void(const QString&)> ShowRunError;

  QWidget* Panel1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QRadioButton* RadioButton10 = nullptr;
  QRadioButton* RadioButton11 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  QRadioButton* RadioButton7 = nullptr;
  QRadioButton* RadioButton8 = nullptr;
  QRadioButton* RadioButton9 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QComboBox* ComboBox4 = nullptr;
  QComboBox* ComboBox5 = nullptr;
  QLineEdit* ComboBox6 = nullptr;  // a simple-style combo box without items: an edit line
  QLineEdit* ComboBox7 = nullptr;
  QPushButton* Button1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QWidget* Panel2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button3 = nullptr;
  QWidget* Panel4 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QTableView* ListView1 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button2 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel0 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N5 = nullptr;
  QAction* N6 = nullptr;
  QAction* N7 = nullptr;
  QAction* N8 = nullptr;
  QAction* N9 = nullptr;
  QAction* N10 = nullptr;
  QMenu* N2 = nullptr;
  QAction* N11 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* N3 = nullptr;
  QAction* N4 = nullptr;
  TForm2* Form2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createOptionControls();
  void createCategoryControls();
  void createInputControls();
  void createOutputControls();
  void createStatusBar();
  void createMenus();
  void connectHandlers();
  void setUpKeyboardAndNames();
  void fixClientSize();

  // The category radios and their variant controls, in the order of the category table.
  std::array<QRadioButton*, kCategoryTable.size()> categoryRadios() const;
  std::array<QWidget*, kCategoryTable.size()> variantControls() const;

  QString chooseListFileWithDialog();
  void showRunErrorInMessageBox(const QString& message);

  RunState state_;
  ResultModel* result_rows_ = nullptr;
  bool in_run_ = false;
  bool close_requested_ = false;
};

}  // namespace orbisk::ui
