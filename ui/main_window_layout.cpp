// The main window's controls at their fixed places, with captions and initial states.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <algorithm>
#include <iterator>
#include <type_traits>

#include "category_table.h"
#include "main_window.h"
#include "result_model.h"
#include "widget_place.h"
#include "window_sink.h"

namespace orbisk::ui {
namespace {

// Builds the main window's controls under their object names, at fixed pixel places relative to
// their parents, and keeps the pointers in the form's fields for the other methods.
// createOptionControls has to run first: it installs the central widget and makes GroupBox2, which
// createCategoryControls fills, and the input and output methods hang their groups on that central
// widget. Qt's parent links own what is created here. The initial checks and hidden panels
// together describe an idle window in search mode; no signal is connected here, so later changes
// come from the option handlers and the run's sink.
QGroupBox* PlaceGroup(QWidget* parent, const char* name, QRect place, const QString& title) {
  auto* group = Place<QGroupBox>(parent, name, place.x(), place.y(), place.width(), place.height());
  group->setTitle(title);
  return group;
}

// Works for any Button type with setText; this layout uses it for push buttons, radios and the
// check box.
template <class Button>
Button* PlaceButton(QWidget* parent, const char* name, QRect place, const QString& caption) {
  auto* button = Place<Button>(parent, name, place.x(), place.y(), place.width(), place.height());
  button->setText(caption);
  return button;
}

// A label as high as its font needs, `width` wide so that longer texts set later still fit.
QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, int width,
                   const QString& caption) {
  auto* label = PlaceSized<QLabel>(parent, name, left, top, caption);
  // PlaceSized has fitted the label to its first caption; only the width is replaced, so the
  // height stays that of one line in the current font.
  label->resize(width, label->height());
  return label;
}

// A string_view need not end in a zero byte, so the length is passed along with the pointer.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The place of each category of the category table, in its order, in the grid of two rows and four
// columns: the radio, and below it the drop-down or the text box.
struct CategoryCell {
  const char* radio;
  const char* variant;
  int left;
  int top;
  int radio_width;
};

// Entry i belongs to kCategoryTable[i] and to radios[i] in createCategoryControls. The assert
// below compares only the counts, so a reordered table needs these rows reordered by hand. Columns
// are 96 pixels apart and rows 40.
constexpr CategoryCell kCategoryCells[] = {
    {"RadioButton3", "ComboBox1", 8, 16, 49},   {"RadioButton4", "ComboBox2", 104, 16, 65},
    {"RadioButton5", "ComboBox3", 200, 16, 65}, {"RadioButton6", "ComboBox4", 296, 16, 73},
    {"RadioButton7", "ComboBox5", 8, 56, 65},   {"RadioButton8", "ComboBox6", 104, 56, 57},
    {"RadioButton9", "ComboBox7", 200, 56, 81},
};
static_assert(std::size(kCategoryCells) == kCategoryTable.size(), "a cell for every category");
// Counted at compile time so that the asserts in createCategoryControls can check how the controls
// split between text boxes and drop-downs.
constexpr auto kTextBoxes = static_cast<std::size_t>(std::ranges::count_if(
    kCategoryTable, [](const CategoryRow& row) { return row.takes_typed_text; }));
constexpr int kVariantWidth = 89;
constexpr int kVariantHeight = 21;

}  // namespace

void TForm1::createOptionControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  Panel1 = Place<QWidget>(client, "Panel1", 0, 0, 479, 100);

  // Radios exclude one another only among siblings of one parent. Mode, speed and category
  // therefore each need a group box of their own, or checking one would uncheck another's choice.
  GroupBox1 = PlaceGroup(Panel1, "GroupBox1", {0, 0, 85, 49}, QStringLiteral(" Режим "));
  RadioButton1 = PlaceButton<QRadioButton>(GroupBox1, "RadioButton1", {8, 12, 57, 17},
                                           QStringLiteral("Поиск"));
  RadioButton2 = PlaceButton<QRadioButton>(GroupBox1, "RadioButton2", {8, 28, 73, 17},
                                           QStringLiteral("Генератор"));
  RadioButton1->setChecked(true);

  GroupBox5 = PlaceGroup(Panel1, "GroupBox5", {0, 50, 85, 50}, QStringLiteral(" Скорость "));
  RadioButton10 = PlaceButton<QRadioButton>(GroupBox5, "RadioButton10", {8, 12, 57, 17},
                                            QStringLiteral("Normal"));
  RadioButton11 = PlaceButton<QRadioButton>(GroupBox5, "RadioButton11", {8, 28, 41, 17},
                                            QStringLiteral("Fast"));
  RadioButton11->setChecked(true);

  GroupBox2 = PlaceGroup(Panel1, "GroupBox2", {89, 0, 390, 100}, QStringLiteral(" Настройки "));
  // Takes the free eighth cell of the category grid: left 296 is the fourth column, and top 72 is
  // the second row's 56 plus the 16 that every drop-down is lowered by.
  Button1 =
      PlaceButton<QPushButton>(GroupBox2, "Button1", {296, 72, 89, 21}, QStringLiteral("Старт"));
}

void TForm1::createCategoryControls() {
  // Addresses of the form's fields, so that the loop can store each new control in its own field.
  QRadioButton** radios[] = {&RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6,
                             &RadioButton7, &RadioButton8, &RadioButton9};
  QComboBox** drop_downs[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
  QLineEdit** text_boxes[] = {&ComboBox6, &ComboBox7};
  // These three asserts keep the loop's indexes inside the arrays: with seven categories, two of
  // them typed, five drop-downs must remain.
  static_assert(std::extent_v<decltype(radios)> == kCategoryTable.size());
  static_assert(std::extent_v<decltype(text_boxes)> == kTextBoxes);
  static_assert(std::extent_v<decltype(drop_downs)> == kCategoryTable.size() - kTextBoxes);
  // Each kind of control has its own counter, since only one of the two advances per category: the
  // first typed category fills ComboBox6 however many drop-downs came before it.
  std::size_t drop_down = 0;
  std::size_t text_box = 0;
  for (std::size_t i = 0; i < kCategoryTable.size(); ++i) {
    const CategoryRow& category = kCategoryTable[i];
    const CategoryCell& cell = kCategoryCells[i];
    *radios[i] = PlaceButton<QRadioButton>(GroupBox2, cell.radio,
                                           {cell.left, cell.top, cell.radio_width, 17},
                                           FromUtf8(category.caption));
    // For the first row this gives 16 + 16 = 32, and the control ends at 53, just above the second
    // row's radio at 56.
    const int variant_top = cell.top + 16;
    if (category.takes_typed_text) {
      *text_boxes[text_box++] = Place<QLineEdit>(GroupBox2, cell.variant, cell.left, variant_top,
                                                 kVariantWidth, kVariantHeight);
      continue;
    }
    auto* combo = Place<QComboBox>(GroupBox2, cell.variant, cell.left, variant_top, kVariantWidth,
                                   kVariantHeight);
    // Items must keep the table's order: ReadRunSettings passes the current index on as the
    // variant.
    for (const VariantRow& variant : category.variants) combo->addItem(FromUtf8(variant.caption));
    combo->setCurrentIndex(0);
    *drop_downs[drop_down++] = combo;
  }
  // Fits the search mode checked in createOptionControls; RadioButton1Click disables this category
  // in the other mode. The variants of unchecked categories are still enabled here, until
  // UpdateVariantLists runs.
  RadioButton3->setChecked(true);
}

void TForm1::createInputControls() {
  GroupBox3 =
      PlaceGroup(centralWidget(), "GroupBox3", {0, 100, 479, 45}, QStringLiteral(" Input "));

  Panel2 = Place<QWidget>(GroupBox3, "Panel2", 2, 15, 475, 28);
  Edit2 = Place<QLineEdit>(Panel2, "Edit2", 8, 1, 417, 21);
  // The user can select and copy the text but not type; ReadRunSettings takes the list's file name
  // from here.
  Edit2->setReadOnly(true);
  // Gives the field the colour of a button face, so that it doesn't look editable. palette() is
  // changed as a copy and takes effect only through setPalette.
  QPalette face = Edit2->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  Edit2->setPalette(face);
  Button3 = PlaceButton<QPushButton>(Panel2, "Button3", {432, 1, 33, 21}, QStringLiteral("..."));

  // Lies on exactly the same rectangle as Panel2, so only one of them may be visible.
  // RadioButton1Click swaps them; hiding this one matches the initial search mode.
  Panel4 = Place<QWidget>(GroupBox3, "Panel4", 2, 15, 475, 28);
  Panel4->hide();
  Label3 = PlaceSized<QLabel>(Panel4, "Label3", 64, 4, QStringLiteral("Укажите диапазон: начало"));
  Edit3 = Place<QLineEdit>(Panel4, "Edit3", 208, 1, 73, 21);
  Edit3->setMaxLength(9);
  Edit3->setText(QStringLiteral("100000"));
  Label4 = PlaceSized<QLabel>(Panel4, "Label4", 288, 4, QStringLiteral("конец"));
  Edit4 = Place<QLineEdit>(Panel4, "Edit4", 328, 0, 73, 21);
  Edit4->setText(QStringLiteral("999999"));
}

void TForm1::createOutputControls() {
  GroupBox4 =
      PlaceGroup(centralWidget(), "GroupBox4", {0, 145, 479, 391}, QStringLiteral(" Output "));
  CheckBox1 = PlaceButton<QCheckBox>(GroupBox4, "CheckBox1", {8, 12, 137, 17},
                                     QStringLiteral("Отображать результат"));
  // The sink's ShowResults reads this box directly, and SetControlsEnabled leaves it usable during
  // a run.
  CheckBox1->setChecked(true);

  constexpr int kColumnWidth = 441;
  ListView1 = Place<QTableView>(GroupBox4, "ListView1", 8, 32, 465, 353);
  // A view doesn't own its model, so the window is made its parent and deletes it.
  result_rows_ = new ResultModel(this);
  ListView1->setModel(result_rows_);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setShowGrid(true);
  ListView1->setWordWrap(false);
  // Makes the view emit customContextMenuRequested instead of handling the menu itself, so a menu
  // appears only if something is connected to that signal.
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  QHeaderView* columns = ListView1->horizontalHeader();
  // Equal minimum, maximum and default pin the one column at 441 of the list's 465 pixels, leaving
  // 24 for the frame and a vertical scroll bar.
  columns->setMinimumSectionSize(kColumnWidth);
  columns->setMaximumSectionSize(kColumnWidth);
  columns->setDefaultSectionSize(kColumnWidth);
  columns->setSectionResizeMode(QHeaderView::Fixed);
  columns->setSectionsClickable(false);
  columns->setSectionsMovable(false);
  columns->setHighlightSections(false);
  columns->setStretchLastSection(false);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Fixed, equal row heights: the view then never measures rows, which keeps a million cheap.
  QHeaderView* rows = ListView1->verticalHeader();
  rows->hide();
  // The default minimum comes from the style and may exceed the height set below, so it is lowered
  // first.
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(fontMetrics().height() + 4);

  // Created after the list, so it lies over it.
  Panel3 = Place<QFrame>(GroupBox4, "Panel3", 128, 152, 217, 65);
  Panel3->setFrameStyle(QFrame::Box | QFrame::Raised);
  // A child widget paints no background by default, and the list's rows would show through.
  Panel3->setAutoFillBackground(true);
  // SetControlsEnabled shows the panel while the options are locked. The Escape shortcut also
  // tests its visibility before it presses Button2.
  Panel3->hide();
  // Ends at 158, just short of Button2 at 160, so a longer phase text is cut off rather than
  // running under the button.
  Label1 = PlaceLabel(Panel3, "Label1", 8, 8, 150, QStringLiteral("Оброботка"));
  Label2 = PlaceLabel(Panel3, "Label2", 8, 24, 201, QStringLiteral("0/0"));
  ProgressBar1 = Place<QProgressBar>(Panel3, "ProgressBar1", 8, 40, 201, 17);
  // The range stays fixed whatever the run counts, because the bar holds only int values. BarStep
  // scales the counts to it: position 50 between 0 and 200 gives a quarter of kBarSteps.
  ProgressBar1->setRange(0, kBarSteps);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  // Created after Label2, whose top at 24 reaches under this button's bottom edge at 29; the later
  // sibling lies on top and gets the clicks there.
  Button2 = PlaceButton<QPushButton>(Panel3, "Button2", {160, 8, 49, 21}, QStringLiteral("Стоп"));
}

void TForm1::createStatusBar() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(19);
  StatusPanel0 = new QLabel(QStringLiteral("Orbisk"), StatusBar1);
  StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
  StatusPanel0->setFixedWidth(75);
  StatusPanel0->setAlignment(Qt::AlignCenter);
  StatusPanel1 = new QLabel(StatusBar1);
  StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
  StatusBar1->addWidget(StatusPanel0);
  // The stretch of 1 gives this panel all the width left beside the fixed 75 pixels, for the run's
  // status and failure texts.
  StatusBar1->addWidget(StatusPanel1, 1);
  setStatusBar(StatusBar1);
}

}  // namespace orbisk::ui
