// What a keyboard or screen reader user needs: spoken names, tab order, Enter, Escape, F10, the
// context-menu keys and Ctrl+A / Ctrl+C in the result list.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

#include "qt/main_window.h"
#include "window/main_layout.h"

namespace orbisk::qt {
namespace {

using window::Control;
using window::Kind;

bool TakesFocus(Kind kind) {
  return kind == Kind::RadioButton || kind == Kind::CheckBox || kind == Kind::Button ||
         kind == Kind::Edit || kind == Kind::DropDown || kind == Kind::TextBox ||
         kind == Kind::ListView;
}

}  // namespace

void MainWindow::setUpKeyboardAndNames() {
  // Controls with a caption are spoken by it; the layout names those without one.
  QWidget* previous = nullptr;
  for (const window::ControlLayout& row : window::MainLayout()) {
    QWidget* widget = Widget(row.id);
    if (!row.spoken.empty() && widget != nullptr) {
      const QString spoken =
          QString::fromUtf8(row.spoken.data(), static_cast<qsizetype>(row.spoken.size()));
      widget->setAccessibleName(spoken);
      // Qt on Linux gives a drop-down its chosen item as its name and takes its label from a
      // label whose buddy it is: a hidden one, so that it is spoken as "Зеркала, Classic".
      if (row.kind == Kind::DropDown) {
        auto* label = new QLabel(spoken, widget->parentWidget());
        label->setBuddy(widget);
        label->hide();
      }
    }
    // Tab follows the layout's order.
    if (!TakesFocus(row.kind)) continue;
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }

  // What Enter does with each button, as the layout says: Qt's own default and auto-default
  // buttons do the same, and keyPressEvent hands the rest to the rules.
  for (const window::ControlLayout& row : window::MainLayout()) {
    if (row.kind != Kind::Button) continue;
    auto* button = static_cast<QPushButton*>(Widget(row.id));
    button->setDefault(row.enter == window::EnterKey::Default);
    button->setAutoDefault(row.enter == window::EnterKey::PressesFocused);
  }
  // A shortcut of the button itself would press it with a delay, after a short run has ended.
  auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(stop, &QShortcut::activated, this, [this] { form_->EscapePressed(); });

  auto* open_menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(open_menu, &QShortcut::activated, this, [this] {
    QAction* menu = Action(Control::N1);
    if (menu->isEnabled()) menuBar()->setActiveAction(menu);
  });

  QTableView* list = ListView1();
  const auto list_key = [this, list](QKeySequence keys, auto action) {
    auto* shortcut = new QShortcut(keys, list);
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  list_key(QKeySequence::SelectAll, [this] { form_->SelectAllKey(); });
  list_key(QKeySequence::Copy, [this] { form_->CopyKey(); });
  // The context-menu key reaches the list as a context menu event; Shift+F10 too, as on Windows.
  list_key(QKeySequence(Qt::SHIFT | Qt::Key_F10), [list] {
    const QRect current = list->visualRect(list->currentIndex());
    emit list->customContextMenuRequested(current.isValid() ? current.center() : QPoint(0, 0));
  });
}

}  // namespace orbisk::qt
