// Compares what the Qt widgets show with what the window's rules hold, control by control.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QStringList>

#include "qt/main_window.h"
#include "window/main_layout.h"

namespace orbisk::qt::testing {

// The caption or text a control shows, as the rules name it.
inline QString ShownText(MainWindow& form, const window::ControlLayout& row) {
  // Menu rows are read through their action and the window and status bar through the form, so the
  // widget is used only for the kinds cast below. Those static casts check nothing: a row's kind
  // must match the class of its widget.
  QWidget* widget = form.Widget(row.id);
  switch (row.kind) {
    case window::Kind::Window:
      return form.windowTitle();
    case window::Kind::Menu:
    case window::Kind::MenuItem:
      return form.Action(row.id)->text();
    case window::Kind::GroupBox:
      return static_cast<QGroupBox*>(widget)->title();
    case window::Kind::RadioButton:
    case window::Kind::CheckBox:
    case window::Kind::Button:
      return static_cast<QAbstractButton*>(widget)->text();
    case window::Kind::Label:
      return static_cast<QLabel*>(widget)->text();
    case window::Kind::Edit:
    case window::Kind::TextBox:
      return static_cast<QLineEdit*>(widget)->text();
    case window::Kind::StatusBar:
      return form.StatusPanel1()->text();
    // A kind that reaches this point compares as empty text, so its held text must be empty too
    // unless the caller leaves the kind out.
    default:
      return {};
  }
}

// Each difference as "ComboBox3 enabled"; empty when the window shows exactly the rules' state.
inline QStringList DifferencesFromTheRules(MainWindow& form) {
  QStringList differences;
  for (const window::ControlLayout& row : window::MainLayout()) {
    const window::ControlState& held = form.Form().StateOf(row.id);
    // Read up to a terminating NUL, since no length is passed.
    const QString name = QString::fromLatin1(window::DesignerName(row.id).data());
    QWidget* widget = form.Widget(row.id);
    QAction* action = form.Action(row.id);
    const bool menu_entry = row.kind == window::Kind::Menu || row.kind == window::Kind::MenuItem;
    // The kind is tested first, so the action is dereferenced for menu rows only.
    if (menu_entry && action->isEnabled() != held.enabled) differences << name + " enabled";
    if (widget != nullptr && row.kind != window::Kind::Window &&
        row.kind != window::Kind::MainMenu) {
      if (widget->isEnabled() != held.enabled) differences << name + " enabled";
      // The two flags are opposites, so equal values mean a mismatch: hidden true with visible
      // true is reported. isHidden() tells of the widget's own state, where isVisible() would also
      // be false under a hidden parent.
      if (widget->isHidden() == held.visible) differences << name + " visible";
    }
    // qobject_cast gives null for a null widget or another class, so such rows drop out here and
    // in the two checks below. Plain push buttons drop out as not checkable.
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && button->isCheckable() && button->isChecked() != held.checked) {
      differences << name + " checked";
    }
    // The held item is compared as an index here, with -1 for no selection, and as the bar's value
    // below.
    if (auto* combo = qobject_cast<QComboBox*>(widget);
        combo != nullptr && combo->currentIndex() != held.item) {
      differences << name + " item";
    }
    if (auto* bar = qobject_cast<QProgressBar*>(widget);
        bar != nullptr && bar->value() != held.item) {
      differences << name + " bar";
    }
    // A new kind without text of its own has to be added here, or its held text is compared with
    // ShownText's result.
    const bool has_text = row.kind != window::Kind::Separator &&
                          row.kind != window::Kind::DropDown && row.kind != window::Kind::Panel &&
                          row.kind != window::Kind::ListView &&
                          row.kind != window::Kind::ProgressBar &&
                          row.kind != window::Kind::MainMenu && row.kind != window::Kind::PopupMenu;
    if (has_text && ShownText(form, row) != QString::fromStdString(held.text)) {
      differences << name + " text";
    }
    // The tip can depend on the held item. A null and an empty QString compare equal, so an empty
    // tip matches a widget without one.
    const std::string_view tip = window::ToolTipOf(row.id, held.item);
    if (widget != nullptr && row.kind != window::Kind::Window &&
        widget->toolTip() != QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size()))) {
      differences << name + " tooltip";
    }
  }
  return differences;
}

}  // namespace orbisk::qt::testing
