// The option rules: the mode and category switches, the lock while a run goes on, and the options
// read into the settings of a run.
#include <iterator>

#include "window/cp1251_text.h"
#include "window/main_form.h"
#include "window/main_layout.h"

namespace orbisk::window {

void MainForm::Check(Control radio) {
  if (StateOf(radio).checked) return;
  const Control group = LayoutOf(radio).parent;
  // Checked first, so that a window whose radios uncheck each other never sees none checked.
  SetChecked(radio, true);
  for (const ControlLayout& row : MainLayout()) {
    if (row.kind == Kind::RadioButton && row.parent == group && row.id != radio) {
      SetChecked(row.id, false);
    }
  }
  if (group == Control::GroupBox1) RadioButton1Click();
  if (group == Control::GroupBox2) RadioButton3Click();
}

void MainForm::RadioButton1Click() {
  const bool search = StateOf(Control::RadioButton1).checked;
  SetVisible(Control::Panel2, search);
  SetVisible(Control::Panel4, StateOf(Control::RadioButton2).checked);
  if (!search) {
    SetEnabled(Control::RadioButton3, false);
    SetChecked(Control::RadioButton3, false);
    Check(Control::RadioButton4);
  } else {
    SetEnabled(Control::RadioButton3, true);
    Check(Control::RadioButton3);
    SetChecked(Control::RadioButton4, false);
  }
  UpdateVariantLists();
}

void MainForm::RadioButton3Click() {
  UpdateVariantLists();
}

void MainForm::UpdateVariantLists() {
  for (std::size_t i = 0; i < std::size(kCategoryRadios); ++i) {
    SetEnabled(kVariantControls[i], StateOf(kCategoryRadios[i]).checked);
  }
}

void MainForm::SetControlsEnabled(bool enabled) {
  // Read before the lock moves it: a toolkit hands the focus of a control it disables to the next
  // one, which may be "Отображать результат", where a Space would untick it.
  const std::optional<Control> focused = view_.FocusedControl();
  // "Генератор" is locked like "Поиск": switching modes mid-run would change the category radios
  // under the run. "Пары" stays disabled after a run in Generator mode, where it cannot be used.
  for (Control radio : {Control::RadioButton1, Control::RadioButton2}) SetEnabled(radio, enabled);
  const bool generator = !StateOf(Control::RadioButton1).checked;
  for (Control radio : kCategoryRadios) {
    SetEnabled(radio, enabled && !(generator && radio == Control::RadioButton3));
  }
  for (Control radio : {Control::RadioButton10, Control::RadioButton11}) {
    SetEnabled(radio, enabled);
  }

  SetVisible(Control::Panel3, !enabled);

  for (Control control : {Control::Button1, Control::Button3, Control::Edit2, Control::Edit3,
                          Control::Edit4, Control::Label3, Control::Label4}) {
    SetEnabled(control, enabled);
  }
  for (Control variant : kVariantControls) SetEnabled(variant, enabled);

  SetEnabled(Control::N1, enabled);
  SetEnabled(Control::N2, enabled);
  SetEnabled(Control::N12, enabled);
  MainMenu1Change();

  if (enabled) UpdateVariantLists();

  // The keys go on reaching a button that does something: Stop while a run goes on, Start after
  // it. A user reading the result list, which stays usable, is left there.
  const bool in_list = focused == Control::ListView1;
  if (!enabled && !in_list && focused != Control::CheckBox1) view_.Focus(Control::Button2);
  if (enabled && !in_list) view_.Focus(Control::Button1);
}

RunSettings MainForm::ReadRunSettings() const {
  RunSettings settings;
  settings.fast = StateOf(Control::RadioButton11).checked;
  settings.mode = StateOf(Control::RadioButton1).checked ? Mode::Search : Mode::Generator;
  settings.list_file = list_file_;
  for (std::size_t i = 0; i < std::size(kCategoryRadios); ++i) {
    if (!StateOf(kCategoryRadios[i]).checked) continue;
    settings.category = kCategoryTable[i].category;
    if (!kCategoryTable[i].takes_typed_text) settings.variant = StateOf(kVariantControls[i]).item;
  }
  settings.mask = Cp1251FromTyped(StateOf(Control::ComboBox6).text);
  settings.combination = Cp1251FromTyped(StateOf(Control::ComboBox7).text);
  settings.range_start = Cp1251FromTyped(StateOf(Control::Edit3).text);
  settings.range_end = Cp1251FromTyped(StateOf(Control::Edit4).text);
  return settings;
}

}  // namespace orbisk::window
