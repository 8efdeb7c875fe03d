// The main window's controls, built from the layout table at their fixed places, and the events
// each of them reports to the window's rules.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>

#include "qt/main_window.h"
#include "qt/result_model.h"
#include "window/main_layout.h"

namespace orbisk::qt {

// Builds the window's widgets, menus and status bar from the rows of window::MainLayout() and
// connects their signals to the rules in form_. createControls walks the rows in order; its
// builders file what they make in widgets_, menus_ and actions_ under Index(id), where later steps
// find it. A row's parent must therefore stand before it in the layout, and connectEvents can run
// only once the controls exist. Menu and button captions are left empty here and arrive through
// SetText. A radio button can be reached by Tab only while checked, so its focus policy has to be
// renewed when its check changes.
void KeepTabOnTheChecked(QAbstractButton* radio) {
  radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

namespace {

using window::Control;
using window::ControlLayout;
using window::Kind;

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString NameOf(Control control) {
  return Text(window::DesignerName(control));
}

// Makes the bare widget for a row, with only what depends on its kind; createControl then adds
// name and place. It does not test for the null result, so a kind that reaches it needs a case
// here.
QWidget* NewWidget(const ControlLayout& row, QWidget* parent) {
  switch (row.kind) {
    case Kind::Panel: {
      if (!row.bevelled) return new QWidget(parent);
      // A raised box is drawn as a raised outer and a lowered inner line; filled, so that the
      // progress panel covers the list beneath it.
      auto* frame = new QFrame(parent);
      frame->setFrameStyle(QFrame::Box | QFrame::Raised);
      frame->setLineWidth(1);
      frame->setMidLineWidth(0);
      frame->setAutoFillBackground(true);
      return frame;
    }
    case Kind::GroupBox:
      return new QGroupBox(parent);
    case Kind::RadioButton:
      return new QRadioButton(parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::Button:
      return new QPushButton(parent);
    case Kind::Edit:
    case Kind::TextBox: {
      auto* edit = new QLineEdit(parent);
      // A max_length of 0 leaves Qt's own limit in place, 32767 characters.
      if (row.max_length > 0) edit->setMaxLength(row.max_length);
      if (row.read_only) {
        edit->setReadOnly(true);
        QPalette face = edit->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        edit->setPalette(face);
      }
      return edit;
    }
    case Kind::DropDown: {
      auto* combo = new QComboBox(parent);
      // Items keep the order of ItemsOf, so the index that ItemChosen and SetItem deal in is a
      // position in that list: 0 is its first entry.
      for (const VariantRow& item : window::ItemsOf(row.id)) combo->addItem(Text(item.caption));
      return combo;
    }
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return label;
    }
    case Kind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setRange(0, window::kBarSteps);
      bar->setTextVisible(false);
      return bar;
    }
    default:
      return nullptr;
  }
}

}  // namespace

void MainWindow::createControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  widgets_[Index(Control::Form1)] = this;
  // Must exist before the loop meets the list's row: createListView hands it to the view.
  list_model_ = new ResultModel(*form_, this);

  for (const ControlLayout& row : window::MainLayout()) {
    switch (row.kind) {
      case Kind::Window:
        break;
      case Kind::MainMenu:
      case Kind::Menu:
      case Kind::MenuItem:
      case Kind::Separator:
      case Kind::PopupMenu:
        createMenuEntry(row);
        break;
      case Kind::StatusBar:
        createStatusBar();
        break;
      default:
        createControl(row);
        break;
    }
  }
  // The progress panel is built before the list, in the keyboard's order, but lies over it.
  Widget(Control::Panel3)->raise();

  // The client area below the menu bar is the options and output above the status bar.
  const window::Place status = window::LayoutOf(Control::StatusBar1).place;
  // The layout's client height includes the status bar, which the central widget does not: with
  // 400 and 20, for example, it gets 380.
  centralWidget()->setFixedSize(window::kClientArea.width,
                                window::kClientArea.height - status.height);
  // Holds the window at the size its layout asks for, central widget plus menu bar and status bar,
  // so it cannot be resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::createControl(const ControlLayout& row) {
  // Children of the form sit on the central widget rather than on the window, so that a top of 0
  // means just below the menu bar and not behind it.
  QWidget* parent = row.parent == Control::Form1 ? centralWidget() : Widget(row.parent);
  if (row.kind == Kind::ListView) {
    createListView(parent, row);
    return;
  }
  QWidget* widget = NewWidget(row, parent);
  widget->setObjectName(NameOf(row.id));
  widget->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
  widgets_[Index(row.id)] = widget;
}

// Everything but the menu bar is filed as an action. A menu is filed twice: as a QMenu, to which
// later rows add their entries in layout order, and as the action that stands for it.
void MainWindow::createMenuEntry(const ControlLayout& row) {
  const QString name = NameOf(row.id);
  QAction* action = nullptr;
  switch (row.kind) {
    case Kind::MainMenu:
      menuBar()->setObjectName(name);
      widgets_[Index(row.id)] = menuBar();
      return;
    case Kind::Menu: {
      QMenu* menu = menuBar()->addMenu(QString());
      menu->setObjectName(name);
      menu->setFont(font());  // menus open as windows of their own and inherit nothing
      menus_[Index(row.id)] = menu;
      action = menu->menuAction();
      break;
    }
    case Kind::PopupMenu: {
      auto* menu = new QMenu(this);
      menu->setObjectName(name);
      menu->setFont(font());
      menus_[Index(row.id)] = menu;
      action = menu->menuAction();
      break;
    }
    case Kind::Separator:
      action = Menu(row.parent)->addSeparator();
      break;
    default:
      action = Menu(row.parent)->addAction(QString());
      break;
  }
  action->setObjectName(name);
  actions_[Index(row.id)] = action;
}

void MainWindow::createListView(QWidget* parent, const ControlLayout& row) {
  auto* list = new QTableView(parent);
  list->setObjectName(NameOf(row.id));
  list->setGeometry(row.place.left, row.place.top, row.place.width, row.place.height);
  list->setModel(list_model_);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setShowGrid(true);
  list->setWordWrap(false);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QHeaderView* columns = list->horizontalHeader();
  columns->setMinimumSectionSize(1);
  columns->setMaximumSectionSize(window::kResultColumnWidth);
  columns->setSectionResizeMode(QHeaderView::Fixed);
  columns->setSectionsMovable(false);
  columns->setHighlightSections(false);
  columns->setStretchLastSection(false);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setSortIndicatorShown(true);
  // Fixed, equal row heights: the view then never measures rows, which keeps a million cheap.
  QHeaderView* rows = list->verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Reads the window's font at this moment: a font height of 13 gives rows of 17 pixels, and a
  // font set later would not change them.
  rows->setDefaultSectionSize(fontMetrics().height() + 4);
  // Has to precede placeColumns, which reaches the list through ListView1() and so through this
  // slot.
  widgets_[Index(row.id)] = list;
  placeColumns();
}

// Gives the headings the widths of the current columns and drops any order mark. The model must
// already count the same columns, as resizeSection has no effect on a section the header does not
// have.
void MainWindow::placeColumns() {
  QHeaderView* headings = ListView1()->horizontalHeader();
  const auto columns = form_->Columns();
  bool sorts = false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    headings->resizeSection(static_cast<int>(i), columns[i].width);
    sorts = sorts || columns[i].sorts;
  }
  // Clicking is switched for the whole header, not by column: with sorts of false, true, false all
  // three headings take clicks, and the rules hear of each.
  headings->setSectionsClickable(sorts);
  markOrder(std::nullopt);
}

// Shows the order on the headings and keeps it in shown_order_, so that it can be put back after a
// click. Only the arrow moves: the view's own sorting is not switched on.
void MainWindow::markOrder(std::optional<window::ColumnOrder> order) {
  shown_order_ = order;
  QHeaderView* headings = ListView1()->horizontalHeader();
  if (!order) {
    headings->setSortIndicator(-1, Qt::AscendingOrder);
    return;
  }
  headings->setSortIndicator(static_cast<int>(order->column),
                             order->descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void MainWindow::createStatusBar() {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(NameOf(Control::StatusBar1));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(window::LayoutOf(Control::StatusBar1).place.height);
  auto* mark = new QLabel(Text(window::kMakerMark), bar);
  mark->setObjectName(QStringLiteral("StatusPanel0"));
  mark->setFixedWidth(window::kMakerMarkWidth);
  mark->setAlignment(Qt::AlignCenter);
  // The panel that SetText fills for StatusBar1; the stretch of 1 below gives it the width the
  // fixed mark leaves.
  status_panel1_ = new QLabel(bar);
  status_panel1_->setObjectName(QStringLiteral("StatusPanel1"));
  // A text longer than the panel (a rating's count of each class) is cut at the window's edge, as
  // a status bar's panel cuts it on Windows, instead of widening the fixed-size window.
  status_panel1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(mark);
  bar->addWidget(status_panel1_, 1);
  setStatusBar(bar);
  widgets_[Index(Control::StatusBar1)] = bar;
}

QTableView* MainWindow::ListView1() const {
  return static_cast<QTableView*>(Widget(Control::ListView1));
}

void MainWindow::connectEvents() {
  window::MainForm& form = *form_;
  for (const ControlLayout& row : window::MainLayout()) {
    const Control id = row.id;
    QWidget* widget = Widget(id);
    switch (row.kind) {
      case Kind::RadioButton:
        connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, this,
                [&form, id, widget](bool checked) {
                  // A move from radio A to radio B fires toggled twice, off for A and on for B:
                  // both renew their focus policy, but only B is reported.
                  KeepTabOnTheChecked(static_cast<QRadioButton*>(widget));
                  if (checked) form.RadioChecked(id);
                });
        break;
      case Kind::CheckBox:
        connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, this,
                [&form, id](bool checked) { form.CheckBoxChanged(id, checked); });
        break;
      case Kind::Button:
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                [&form, id] { form.Clicked(id); });
        break;
      case Kind::DropDown:
        connect(static_cast<QComboBox*>(widget), &QComboBox::currentIndexChanged, this,
                [&form, id](int item) { form.ItemChosen(id, item); });
        break;
      case Kind::Edit:
      case Kind::TextBox:
        // textChanged also fires for setText in code, which is why SetText blocks the field's
        // signals.
        connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
                [&form, id](const QString& text) { form.TextTyped(id, text.toStdString()); });
        break;
      case Kind::MenuItem:
        connect(Action(id), &QAction::triggered, this, [&form, id] { form.Clicked(id); });
        break;
      case Kind::Menu:
      case Kind::PopupMenu:
        connect(Menu(id), &QMenu::aboutToShow, this, [&form, id] { form.MenuOpening(id); });
        break;
      default:
        break;
    }
  }
  // The heading flips its own mark as it is clicked; the mark shown is the rules' order.
  connect(ListView1()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // The rules may answer by calling ShowRowOrder, which updates shown_order_; markOrder
    // afterwards shows that order, or the former one if they left it alone.
    form_->HeadingClicked(static_cast<std::size_t>(column));
    markOrder(shown_order_);
  });
  connect(ListView1(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The point comes in viewport coordinates, which start below the headings, so it is mapped
    // from the viewport and not from the list.
    Menu(Control::PopupMenu1)->popup(ListView1()->viewport()->mapToGlobal(at));
  });
}

}  // namespace orbisk::qt
