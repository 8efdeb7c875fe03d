// The controls of the main window by their designer names, as both windows and the rules name them.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbisk::window {

// Every control, panel and menu entry of the main window, in the order of its layout table, each
// with its caption there (the "&" marks the Alt key of a menu entry); the captions of the category
// radios come from the category table.
enum class Control {
  Form1,          // the window: the program's name and version
  MainMenu1,      // the menu bar
  N1,             // "&Меню"
  N5,             // "Выбрать &файл"
  N12,            // "&Открыть папку Result"
  N6,             // a separator
  N7,             // "&Копировать все"
  N8,             // "Копировать &выделенное"
  N9,             // a separator
  N10,            // "Вы&ход"
  N2,             // "&Помощь"
  N11,            // "&О программе"
  Panel1,         // the options
  GroupBox1,      // " Режим "
  RadioButton1,   // "Поиск"
  RadioButton2,   // "Генератор"
  GroupBox5,      // " Скорость "
  RadioButton10,  // "Normal"
  RadioButton11,  // "Fast"
  GroupBox2,      // " Настройки "
  RadioButton3,   // "Пары"
  RadioButton4,   // "Зеркала"
  RadioButton5,   // "Лесенки"
  RadioButton6,   // "XY/XYZ/.."
  RadioButton7,   // "Повторы"
  RadioButton8,   // "Маска"
  RadioButton9,   // "Комбинация"
  RadioButton12,  // "Оценка"
  ComboBox1,      // the variant of "Пары"
  ComboBox2,      // the variant of "Зеркала"
  ComboBox3,      // the variant of "Лесенки"
  ComboBox4,      // the variant of "XY/XYZ/.."
  ComboBox5,      // the variant of "Повторы"
  ComboBox6,      // the typed mask of "Маска"
  ComboBox7,      // the typed text of "Комбинация"
  ComboBox8,      // the class of "Оценка"
  Button1,        // "Старт"
  GroupBox3,      // " Input "
  Panel2,         // the list file, in Search mode
  Edit2,          // the list file's name
  Button3,        // "..."
  Panel4,         // the range, in Generator mode
  Label3,         // "Укажите диапазон: начало"
  Edit3,          // "100000", the range's start
  Label4,         // "конец"
  Edit4,          // "999999", the range's end
  GroupBox4,      // " Output "
  CheckBox1,      // "Отображать результат"
  Panel3,         // the progress panel, over the result list while a run goes on
  Label1,         // "Оброботка", the phase
  Label2,         // "0/0", the counters
  ProgressBar1,   // the run's progress
  Button2,        // "Стоп"
  ListView1,      // the result list
  StatusBar1,     // the maker's mark, then the status of the last run
  PopupMenu1,     // the result list's menu
  N3,             // "&Копировать все"
  N4,             // "Копировать &выделенное"
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::N4) + 1;

// "RadioButton3", "N7": the name the designer gave the control.
std::string_view DesignerName(Control control);

inline constexpr std::size_t Index(Control control) {
  return static_cast<std::size_t>(control);
}

// The eight category radios in window order, and the variant control of each.
inline constexpr Control kCategoryRadios[] = {
    Control::RadioButton3, Control::RadioButton4, Control::RadioButton5, Control::RadioButton6,
    Control::RadioButton7, Control::RadioButton8, Control::RadioButton9, Control::RadioButton12};
inline constexpr Control kVariantControls[] = {
    Control::ComboBox1, Control::ComboBox2, Control::ComboBox3, Control::ComboBox4,
    Control::ComboBox5, Control::ComboBox6, Control::ComboBox7, Control::ComboBox8};

}  // namespace orbisk::window
