// The option rules of the main window: mode and category switches, the lock during a run, and the
// options read into the settings of a run.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "cp1251_text.h"
#include "main_window.h"

namespace orbisk::ui {

std::array<QRadioButton*, kCategoryTable.size()> TForm1::categoryRadios() const {
  return std::to_array({RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7,
                        RadioButton8, RadioButton9});
}

std::array<QWidget*, kCategoryTable.size()> TForm1::variantControls() const {
  return std::to_array<QWidget*>(
      {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7});
}

void TForm1::RadioButton1Click() {
  const bool search = RadioButton1->isChecked();
  Panel2->setVisible(search);
  Panel4->setVisible(!search);
  // Checking one category radio unchecks the one that was checked: "Пары" cannot be unchecked
  // directly, checking "Зеркала" does it.
  if (search) {
    RadioButton3->setEnabled(true);
    RadioButton3->setChecked(true);
  } else {
    RadioButton3->setEnabled(false);
    RadioButton4->setChecked(true);
  }
  UpdateVariantLists();
}

void TForm1::RadioButton3Click() {
  UpdateVariantLists();
}

void TForm1::UpdateVariantLists() {
  const auto radios = categoryRadios();
  const auto variants = variantControls();
  for (std::size_t i = 0; i < radios.size(); ++i) variants[i]->setEnabled(radios[i]->isChecked());
}

void TForm1::SetControlsEnabled(bool enabled) {
  // "Генератор" is locked like "Поиск": switching modes mid-run would change the category radios
  // under the run. "Пары" stays disabled after a run in Generator mode, where it cannot be used.
  for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton10, RadioButton11}) {
    radio->setEnabled(enabled);
  }
  for (QRadioButton* radio : categoryRadios()) radio->setEnabled(enabled);
  if (enabled && !RadioButton1->isChecked()) RadioButton3->setEnabled(false);

  Panel3->setVisible(!enabled);

  for (QWidget* control :
       {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button3),
        static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4),
        static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4)}) {
    control->setEnabled(enabled);
  }
  for (QWidget* variant : variantControls()) variant->setEnabled(enabled);

  N1->menuAction()->setEnabled(enabled);
  N2->menuAction()->setEnabled(enabled);
  MainMenu1Change();

  if (enabled) UpdateVariantLists();
}

RunSettings TForm1::ReadRunSettings() const {
  RunSettings settings;
  settings.Fast = RadioButton11->isChecked();
  settings.mode = RadioButton1->isChecked() ? Mode::Search : Mode::Generator;
  settings.ListFileName = QFile::encodeName(Edit2->text()).toStdString();
  const auto radios = categoryRadios();
  const auto variants = variantControls();
  for (std::size_t i = 0; i < radios.size(); ++i) {
    if (!radios[i]->isChecked()) continue;
    settings.category = kCategoryTable[i].category;
    if (const auto* drop_down = qobject_cast<const QComboBox*>(variants[i])) {
      settings.Variant = drop_down->currentIndex();
    }
  }
  settings.Mask = Cp1251FromText(ComboBox6->text());
  settings.Combination = Cp1251FromText(ComboBox7->text());
  settings.RangeStart = Cp1251FromText(Edit3->text());
  settings.RangeEnd = Cp1251FromText(Edit4->text());
  return settings;
}

}  // namespace orbisk::ui
