// The main window's layout table and the names of its controls.
#include "window/main_layout.h"

#include <algorithm>
#include <array>

#include "patterns/category_table.h"
#include "window/version.h"

namespace orbisk::window {
namespace {

using C = Control;
using K = Kind;

// A category's radio is captioned as the category table says; its variant control is a drop-down
// of the table's items, or a text box for typed text, and is spoken by the category's caption.
constexpr ControlLayout CategoryRadio(Control id, Category category, Place place,
                                      bool checked = false) {
  return {id, K::RadioButton, C::GroupBox2, place, CategoryOf(category).caption, "", checked};
}
constexpr ControlLayout VariantControl(Control id, Category category, Place place) {
  const Kind kind = CategoryOf(category).takes_typed_text ? K::TextBox : K::DropDown;
  return {id, kind, C::GroupBox2, place, "", CategoryOf(category).caption};
}

// A push button and what Enter does with it.
constexpr ControlLayout PushButton(Control id, Control parent, Place place,
                                   std::string_view caption, std::string_view spoken,
                                   EnterKey enter) {
  ControlLayout row = {id, K::Button, parent, place, caption, spoken};
  row.enter = enter;
  return row;
}

constexpr ControlLayout kLayout[] = {
    {C::Form1, K::Window, C::Form1, kClientArea, kWindowCaption, ""},
    {C::MainMenu1, K::MainMenu, C::Form1, {}, "", ""},
    // A menu caption marks its Alt key with "&", as both toolkits read it: one key in each menu.
    {C::N1, K::Menu, C::MainMenu1, {}, "&Меню", ""},
    {C::N5, K::MenuItem, C::N1, {}, "Выбрать &файл", ""},
    {C::N12, K::MenuItem, C::N1, {}, "&Открыть папку Result", ""},
    {C::N6, K::Separator, C::N1, {}, "-", ""},
    {C::N7, K::MenuItem, C::N1, {}, "&Копировать все", ""},
    {C::N8, K::MenuItem, C::N1, {}, "Копировать &выделенное", ""},
    {C::N9, K::Separator, C::N1, {}, "-", ""},
    {C::N10, K::MenuItem, C::N1, {}, "Вы&ход", ""},
    {C::N2, K::Menu, C::MainMenu1, {}, "&Помощь", ""},
    {C::N11, K::MenuItem, C::N2, {}, "&О программе", ""},

    {C::Panel1, K::Panel, C::Form1, {0, 0, 479, 140}, "", ""},
    {C::GroupBox1, K::GroupBox, C::Panel1, {0, 0, 85, 49}, " Режим ", ""},
    // The radios of the narrow groups stand 3 pixels further left than first drawn, "Генератор"
    // as much wider: its focus rectangle keeps off its last letter and its group's border.
    {C::RadioButton1, K::RadioButton, C::GroupBox1, {5, 12, 57, 17}, "Поиск", "", true},
    {C::RadioButton2, K::RadioButton, C::GroupBox1, {5, 28, 76, 17}, "Генератор", ""},
    {C::GroupBox5, K::GroupBox, C::Panel1, {0, 50, 85, 90}, " Скорость ", ""},
    {C::RadioButton10, K::RadioButton, C::GroupBox5, {5, 12, 57, 17}, "Normal", ""},
    {C::RadioButton11, K::RadioButton, C::GroupBox5, {5, 28, 41, 17}, "Fast", "", true},
    // One row more than the first seven categories took: the rating's radio and drop-down, with
    // "Старт" still at the group's bottom right.
    {C::GroupBox2, K::GroupBox, C::Panel1, {89, 0, 390, 140}, " Настройки ", ""},
    CategoryRadio(C::RadioButton3, Category::Pairs, {8, 16, 49, 17}, true),
    CategoryRadio(C::RadioButton4, Category::Mirrors, {104, 16, 65, 17}),
    CategoryRadio(C::RadioButton5, Category::Ladders, {200, 16, 65, 17}),
    CategoryRadio(C::RadioButton6, Category::Variety, {296, 16, 73, 17}),
    CategoryRadio(C::RadioButton7, Category::Repeats, {8, 56, 65, 17}),
    CategoryRadio(C::RadioButton8, Category::Mask, {104, 56, 57, 17}),
    // 8 pixels wider than drawn at first, up to its variant's width: its caption stays whole in
    // the UI fonts of 144 DPI too.
    CategoryRadio(C::RadioButton9, Category::Combination, {200, 56, 89, 17}),
    CategoryRadio(C::RadioButton12, Category::Rating, {8, 96, 65, 17}),
    VariantControl(C::ComboBox1, Category::Pairs, {8, 32, 89, 21}),
    VariantControl(C::ComboBox2, Category::Mirrors, {104, 32, 89, 21}),
    VariantControl(C::ComboBox3, Category::Ladders, {200, 32, 89, 21}),
    VariantControl(C::ComboBox4, Category::Variety, {296, 32, 89, 21}),
    VariantControl(C::ComboBox5, Category::Repeats, {8, 72, 89, 21}),
    VariantControl(C::ComboBox6, Category::Mask, {104, 72, 89, 21}),
    VariantControl(C::ComboBox7, Category::Combination, {200, 72, 89, 21}),
    VariantControl(C::ComboBox8, Category::Rating, {8, 112, 89, 21}),
    // Enter starts a run from wherever the focus is, unless it is on a button Enter presses.
    PushButton(C::Button1, C::GroupBox2, {296, 112, 89, 21}, "Старт", "", EnterKey::Default),

    {C::GroupBox3, K::GroupBox, C::Form1, {0, 140, 479, 45}, " Input ", ""},
    // Both panels fill the group box inside its frame and caption.
    {C::Panel2, K::Panel, C::GroupBox3, {2, 15, 475, 28}, "", ""},
    {C::Edit2, K::Edit, C::Panel2, {8, 1, 417, 21}, "", "Файл списка", false, false, true},
    PushButton(C::Button3, C::Panel2, {432, 1, 33, 21}, "...", "Выбрать файл",
               EnterKey::PressesFocused),
    {C::Panel4, K::Panel, C::GroupBox3, {2, 15, 475, 28}, "", "", false, true},
    // The range labels are as high as the edits beside them, their text centred on the same line.
    {C::Label3, K::Label, C::Panel4, {64, 1, 143, 21}, "Укажите диапазон: начало", ""},
    {C::Edit3,
     K::Edit,
     C::Panel4,
     {208, 1, 73, 21},
     "100000",
     "Укажите диапазон: начало",
     false,
     false,
     false,
     9},
    {C::Label4, K::Label, C::Panel4, {288, 1, 36, 21}, "конец", ""},
    {C::Edit4, K::Edit, C::Panel4, {328, 0, 73, 21}, "999999", "конец"},

    {C::GroupBox4, K::GroupBox, C::Form1, {0, 185, 479, 351}, " Output ", ""},
    {C::CheckBox1, K::CheckBox, C::GroupBox4, {8, 12, 137, 17}, "Отображать результат", "", true},
    {C::Panel3, K::Panel, C::GroupBox4, {128, 132, 217, 65}, "", "", false, true, false, 0, true},
    // Wide enough for the longest phase text and the biggest counters.
    {C::Label1, K::Label, C::Panel3, {8, 8, 150, 13}, "Оброботка", ""},
    {C::Label2, K::Label, C::Panel3, {8, 24, 201, 13}, "0/0", ""},
    {C::ProgressBar1, K::ProgressBar, C::Panel3, {8, 40, 201, 17}, "", "Ход выполнения"},
    PushButton(C::Button2, C::Panel3, {160, 8, 49, 21}, "Стоп", "", EnterKey::PressesFocused),
    {C::ListView1, K::ListView, C::GroupBox4, {8, 32, 465, 313}, "", "Результат"},

    {C::StatusBar1, K::StatusBar, C::Form1, {0, 536, 479, 19}, "", ""},
    {C::PopupMenu1, K::PopupMenu, C::ListView1, {}, "", ""},
    {C::N3, K::MenuItem, C::PopupMenu1, {}, "&Копировать все", ""},
    {C::N4, K::MenuItem, C::PopupMenu1, {}, "Копировать &выделенное", ""},
};

static_assert(std::size(kLayout) == kControlCount);
static_assert(std::size(kCategoryRadios) == kCategoryTable.size() &&
                  std::size(kVariantControls) == kCategoryTable.size(),
              "a radio and a variant control for each row of the category table");

// Radio i and variant control i are those of row i of the category table: ComboBox3 is the
// drop-down of "Лесенки" because the table's third row is ladders.
constexpr bool CategoriesInTableOrder() {
  for (std::size_t i = 0; i < std::size(kCategoryRadios); ++i) {
    const bool text_box = kLayout[Index(kVariantControls[i])].kind == K::TextBox;
    if (kLayout[Index(kCategoryRadios[i])].caption != kCategoryTable[i].caption ||
        text_box != kCategoryTable[i].takes_typed_text) {
      return false;
    }
  }
  return true;
}
static_assert(CategoriesInTableOrder(), "the category controls follow the category table");

constexpr bool RowsFollowTheEnum() {
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    if (Index(kLayout[i].id) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnum(), "the layout table lists the controls in enum order");

constexpr bool OneDefaultButton() {
  int defaults = 0;
  for (const ControlLayout& row : kLayout) {
    if (row.enter != EnterKey::Passes && row.kind != K::Button) return false;
    defaults += row.enter == EnterKey::Default ? 1 : 0;
  }
  return defaults == 1;
}
static_assert(OneDefaultButton(), "one default button, and Enter presses nothing but buttons");

constexpr Control FindDefaultButton() {
  Control found = C::Form1;
  for (const ControlLayout& row : kLayout) {
    if (row.enter == EnterKey::Default) found = row.id;
  }
  return found;
}
constexpr Control kDefaultButton = FindDefaultButton();

constexpr std::string_view kNames[] = {
    "Form1",
    "MainMenu1",
    "N1",
    "N5",
    "N12",
    "N6",
    "N7",
    "N8",
    "N9",
    "N10",
    "N2",
    "N11",
    "Panel1",
    "GroupBox1",
    "RadioButton1",
    "RadioButton2",
    "GroupBox5",
    "RadioButton10",
    "RadioButton11",
    "GroupBox2",
    "RadioButton3",
    "RadioButton4",
    "RadioButton5",
    "RadioButton6",
    "RadioButton7",
    "RadioButton8",
    "RadioButton9",
    "RadioButton12",
    "ComboBox1",
    "ComboBox2",
    "ComboBox3",
    "ComboBox4",
    "ComboBox5",
    "ComboBox6",
    "ComboBox7",
    "ComboBox8",
    "Button1",
    "GroupBox3",
    "Panel2",
    "Edit2",
    "Button3",
    "Panel4",
    "Label3",
    "Edit3",
    "Label4",
    "Edit4",
    "GroupBox4",
    "CheckBox1",
    "Panel3",
    "Label1",
    "Label2",
    "ProgressBar1",
    "Button2",
    "ListView1",
    "StatusBar1",
    "PopupMenu1",
    "N3",
    "N4",
};
static_assert(std::size(kNames) == kControlCount);

}  // namespace

std::string_view DesignerName(Control control) {
  return kNames[Index(control)];
}

std::span<const ControlLayout> MainLayout() {
  return kLayout;
}

const ControlLayout& LayoutOf(Control control) {
  return kLayout[Index(control)];
}

Control DefaultButton() {
  return kDefaultButton;
}

std::span<const VariantRow> ItemsOf(Control control) {
  for (std::size_t i = 0; i < std::size(kVariantControls); ++i) {
    if (kVariantControls[i] == control) return kCategoryTable[i].variants;
  }
  return {};
}

Place CentredIn(Place area, int width, int height) {
  const int left = area.left + std::max(0, (area.width - width) / 2);
  const int top = area.top + std::max(0, (area.height - height) / 2);
  return {left, top, width, height};
}

std::string_view ToolTipOf(Control control, int item) {
  for (std::size_t i = 0; i < std::size(kVariantControls); ++i) {
    if (kVariantControls[i] != control) continue;
    const CategoryRow& category = kCategoryTable[i];
    if (category.takes_typed_text) return category.tip;
    const VariantRow* variant = FindVariant(category.category, item);
    return variant == nullptr ? std::string_view() : variant->tip;
  }
  return {};
}

}  // namespace orbisk::window
