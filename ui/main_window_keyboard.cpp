// What a keyboard or screen reader user needs: spoken names, tab order, Enter, Escape and F10.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>

#include "main_window.h"

namespace orbisk::ui {

void TForm1::setUpKeyboardAndNames() {
  // Controls with a caption are spoken by it; these have none of their own.
  Edit2->setAccessibleName(QStringLiteral("Файл списка"));
  Button3->setAccessibleName(QStringLiteral("Выбрать файл"));
  Label3->setBuddy(Edit3);
  Label4->setBuddy(Edit4);
  const auto radios = categoryRadios();
  const auto variants = variantControls();
  for (std::size_t i = 0; i < radios.size(); ++i) variants[i]->setAccessibleName(radios[i]->text());
  ListView1->setAccessibleName(QStringLiteral("Результат"));
  ProgressBar1->setAccessibleName(QStringLiteral("Ход выполнения"));

  // Reading order: mode, speed, each category followed by its variant, Start, the input line,
  // then the output.
  QWidget* order[] = {RadioButton1, RadioButton2, RadioButton10, RadioButton11, RadioButton3,
                      ComboBox1,    RadioButton4, ComboBox2,     RadioButton5,  ComboBox3,
                      RadioButton6, ComboBox4,    RadioButton7,  ComboBox5,     RadioButton8,
                      ComboBox6,    RadioButton9, ComboBox7,     Button1,       Edit2,
                      Button3,      Edit3,        Edit4,         CheckBox1,     Button2,
                      ListView1};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Enter that no control takes presses Start (keyPressEvent); on a focused button it presses
  // that button. Escape presses Stop while a run goes on.
  Button1->setDefault(true);
  Button2->setAutoDefault(true);
  Button3->setAutoDefault(true);
  // A shortcut of the button itself would press it with a delay, after a short run has ended.
  auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(stop, &QShortcut::activated, this, [this] {
    if (Panel3->isVisible()) Button2->click();
  });

  auto* open_menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(open_menu, &QShortcut::activated, this, [this] {
    if (N1->menuAction()->isEnabled()) MainMenu1->setActiveAction(N1->menuAction());
  });
}

}  // namespace orbisk::ui
