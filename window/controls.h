// The controls of the main window by their designer names, as both windows and the rules name them.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbisk::window {

// Every control, panel and menu entry of the main window, in the order of its layout table.
enum class Control {
  Form1,
  MainMenu1,
  N1,
  N5,
  N12,
  N6,
  N7,
  N8,
  N9,
  N10,
  N2,
  N11,
  Panel1,
  GroupBox1,
  RadioButton1,
  RadioButton2,
  GroupBox5,
  RadioButton10,
  RadioButton11,
  GroupBox2,
  RadioButton3,
  RadioButton4,
  RadioButton5,
  RadioButton6,
  RadioButton7,
  RadioButton8,
  RadioButton9,
  RadioButton12,
  ComboBox1,
  ComboBox2,
  ComboBox3,
  ComboBox4,
  ComboBox5,
  ComboBox6,
  ComboBox7,
  ComboBox8,
  Button1,
  GroupBox3,
  Panel2,
  Edit2,
  Button3,
  Panel4,
  Label3,
  Edit3,
  Label4,
  Edit4,
  GroupBox4,
  CheckBox1,
  Panel3,
  Label1,
  Label2,
  ProgressBar1,
  Button2,
  ListView1,
  StatusBar1,
  PopupMenu1,
  N3,
  N4,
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
