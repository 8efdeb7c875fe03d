// The main window's fixed layout: each control's kind, parent, place, caption and first state.
#pragma once

#include <span>
#include <string_view>

#include "patterns/category_table.h"
#include "window/controls.h"

namespace orbisk::window {

enum class Kind {
  Window,
  MainMenu,
  Menu,  // an entry of the menu bar that opens a submenu
  MenuItem,
  Separator,
  PopupMenu,
  Panel,
  GroupBox,
  RadioButton,
  CheckBox,
  Button,
  Edit,
  DropDown,  // a fixed list of items to pick one from
  TextBox,   // a combo box of the simple style without items: only its edit line shows
  Label,
  ListView,
  ProgressBar,
  StatusBar,
};

// What Enter does with a button.
enum class EnterKey {
  Passes,          // Enter goes to the default button, as from any other control
  PressesFocused,  // Enter presses the button while it holds the focus
  Default,         // the default button: Enter presses it wherever else the focus is
};

// Pixels at 96 DPI, relative to the parent's client area; each window scales them for its screen.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct ControlLayout {
  Control id;
  Kind kind;
  Control parent;            // Form1 for the window's own children, the menu for a menu entry
  Place place;               // none for menus
  std::string_view caption;  // UTF-8: the caption, or the first text of an edit or label
  std::string_view spoken;   // the name a screen reader gives a control whose caption does not
  bool checked = false;
  bool hidden = false;
  bool read_only = false;
  int max_length = 0;     // an edit's longest text in characters; 0 for no limit
  bool bevelled = false;  // a panel framed by a raised outer and a lowered inner bevel
  EnterKey enter = EnterKey::Passes;
};

// Client area of the main window, the status bar included.
inline constexpr Place kClientArea = {0, 0, 479, 555};
// The result list's one column, which cannot be resized.
inline constexpr std::string_view kResultColumn = "Результат";
inline constexpr int kResultColumnWidth = 441;
// Panel 0 of the status bar: the maker's mark, centred, never changed.
inline constexpr std::string_view kMakerMark = "Orbisk";
inline constexpr int kMakerMarkWidth = 75;
// The caption of every message box the window opens.
inline constexpr std::string_view kMessageCaption = "Orbisk";
// Height of a row in a drop-down's list of items.
inline constexpr int kItemHeight = 16;

// Every control in creation order, which is also the order the keyboard's Tab follows: the
// category radios come one after the other, so that the arrow keys move among them, then their
// variant controls. The progress panel comes before the result list, so that it lies over it.
std::span<const ControlLayout> MainLayout();

// The row of `control` in MainLayout().
const ControlLayout& LayoutOf(Control control);

// The button whose row is EnterKey::Default.
Control DefaultButton();

// The items of a drop-down, by item index, as the category table holds them (caption in UTF-8);
// none for any other control.
std::span<const VariantRow> ItemsOf(Control control);

// The place of a window of `width` × `height` that opens centred in `area`, the work area of its
// screen. A window larger than the area keeps its top-left corner in it, so that its caption bar
// stays within reach.
Place CentredIn(Place area, int width, int height);

// The tooltip of a variant control showing `item` (a text box shows its category's): one line of
// what the variant selects, from the category table. Empty for any other control.
std::string_view ToolTipOf(Control control, int item);

}  // namespace orbisk::window
