// The Qt main window at rest: every control at its place with its caption, the widgets showing
// what the rules hold (tooltips too), what keyboard and screen reader users get, its place on the
// screen, the progress panel's bevel and Qt's own texts in Russian.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "qt/result_model.h"
#include "qt/russian_texts.h"
#include "qt/window_look.h"
#include "tests/qt/caption_fit.h"
#include "tests/qt/widget_state.h"
#include "tests/qt/window_fixture.h"
#include "window/window_fit.h"

namespace orbisk::qt::testing {
namespace {

using C = window::Control;

// fromLatin1 gets a bare pointer and no length, so the characters behind DesignerName must end in
// a null.
QString Name(window::Control control) {
  return QString::fromLatin1(window::DesignerName(control).data());
}

// The name a screen reader is given: the accessible name set on the control, or else the one Qt
// derives (caption, buddy label). Qt on Linux speaks a drop-down's current item as its name.
QString AccessibleName(QWidget* widget) {
  // A name set by hand wins. A widget without an accessible interface gives an empty string, which
  // the tests then report as a missing name.
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseRussianQtTexts();
    UseWindowLook();
  }

  void captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const char* rows[][2] = {
        {"Form1", "Orbisk 2.0"},
        {"GroupBox1", " Режим "},
        {"RadioButton1", "Поиск"},
        {"RadioButton2", "Генератор"},
        {"GroupBox5", " Скорость "},
        {"RadioButton10", "Normal"},
        {"RadioButton11", "Fast"},
        {"GroupBox2", " Настройки "},
        {"RadioButton3", "Пары"},
        {"RadioButton4", "Зеркала"},
        {"RadioButton5", "Лесенки"},
        {"RadioButton6", "XY/XYZ/.."},
        {"RadioButton7", "Повторы"},
        {"RadioButton8", "Маска"},
        {"RadioButton9", "Комбинация"},
        {"Button1", "Старт"},
        {"GroupBox3", " Input "},
        {"Button3", "..."},
        {"Label3", "Укажите диапазон: начало"},
        {"Edit3", "100000"},
        {"Label4", "конец"},
        {"Edit4", "999999"},
        {"GroupBox4", " Output "},
        {"CheckBox1", "Отображать результат"},
        {"Label1", "Оброботка"},
        {"Label2", "0/0"},
        {"Button2", "Стоп"},
        {"N1", "&Меню"},
        {"N5", "Выбрать &файл"},
        {"N12", "&Открыть папку Result"},
        {"N7", "&Копировать все"},
        {"N8", "Копировать &выделенное"},
        {"N10", "Вы&ход"},
        {"N2", "&Помощь"},
        {"N11", "&О программе"},
        {"N3", "&Копировать все"},
        {"N4", "Копировать &выделенное"},
    };
    // The designer name serves twice, as the row's title in a failure and as the key captions()
    // looks up. Captions go through UTF-8 because of the Cyrillic; the names are plain ASCII.
    // Spaces around group titles and the & before a menu letter are part of what is compared.
    for (const auto& row : rows) {
      QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
  }

  void captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    WindowFixture f;
    // ShownText wants the whole layout row, so the row is sought by its name instead of the widget
    // by its objectName.
    for (const window::ControlLayout& row : window::MainLayout()) {
      if (Name(row.id) == name) QCOMPARE(ShownText(f.form, row), caption);
    }
  }

  // The order of the items matters as much as their texts: the index chosen in a drop-down is the
  // variant a run gets. widgetsShowWhatTheRulesHold picks index 5 of ComboBox4, "XYZAB", and reads
  // back Variant 5.
  void dropDownItems_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("pairs") << int(C::ComboBox1) << QStringList({"Classic", "Pro", "Expert"});
    QTest::newRow("mirrors") << int(C::ComboBox2)
                             << QStringList({"Classic", "Best only", "Псевдо"});
    QTest::newRow("ladders") << int(C::ComboBox3)
                             << QStringList(
                                    {"abc", "abcd", "abcde", "abcdef", "aabbcc", "full abc"});
    QTest::newRow("variety") << int(C::ComboBox4)
                             << QStringList({"XY", "XYZ", "XYZ [Best]", "XYZA", "XYZA [Best]",
                                             "XYZAB", "XYZABC"});
    QTest::newRow("repeats") << int(C::ComboBox5)
                             << QStringList({"xx", "xxx", "xxxx", "xxxxx", "xxxxxx", "xxyyzz"});
  }

  void dropDownItems() {
    QFETCH(int, control);
    QFETCH(QStringList, items);
    WindowFixture f;
    const auto* drop_down = f.As<QComboBox>(static_cast<C>(control));
    QVERIFY(drop_down != nullptr);
    QStringList shown;
    for (int i = 0; i < drop_down->count(); ++i) shown << drop_down->itemText(i);
    QCOMPARE(shown, items);
  }

  void everyControlStandsAtItsPlace() {
    WindowFixture f;
    for (const window::ControlLayout& row : window::MainLayout()) {
      QWidget* widget = f.form.Widget(row.id);
      // Left out are rows without a widget, rows without a width of their own, and the window and
      // status bar, whose geometry QMainWindow and the desktop settle. The rest must match to the
      // pixel, relative to their parent.
      if (widget == nullptr || row.place.width == 0 || row.kind == window::Kind::Window ||
          row.kind == window::Kind::StatusBar) {
        continue;
      }
      const QRect place(row.place.left, row.place.top, row.place.width, row.place.height);
      QVERIFY2(widget->geometry() == place, qPrintable(Name(row.id)));
      QCOMPARE(widget->objectName(), Name(row.id));
    }
    QCOMPARE(f.form.centralWidget()->width(), 479);
    // The status bar takes its height out of the 555, so the sum stays fixed even if the style
    // makes the bar higher or lower. The menu bar is not counted.
    QCOMPARE(f.form.centralWidget()->height() + f.form.statusBar()->height(), 555);
  }

  void initialState() {
    WindowFixture f;
    QVERIFY(f.As<QLineEdit>(C::Edit2)->isReadOnly());
    QCOMPARE(f.As<QLineEdit>(C::Edit3)->maxLength(), 9);
    QCOMPARE(f.As<QComboBox>(C::ComboBox1)->currentText(), QStringLiteral("Classic"));
    QCOMPARE(f.As<QComboBox>(C::ComboBox4)->count(), 7);
    QCOMPARE(f.form.ListModel()->rowCount(), 0);
    QCOMPARE(f.form.ListView1()->horizontalHeader()->sectionSize(0), 441);
    QCOMPARE(f.form.ListView1()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(f.form.ListView1()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(f.Control(C::Panel3)->isHidden());
    QVERIFY(f.Control(C::Panel4)->isHidden());
  }

  // The user's clicks reach the rules, and the rules' answers reach every widget.
  void widgetsShowWhatTheRulesHold() {
    WindowFixture f;
    QCOMPARE(DifferencesFromTheRules(f.form), QStringList());
    ClickRadio(f.Control(C::RadioButton2));
    QVERIFY(f.Control(C::RadioButton4)->isEnabled());
    ClickRadio(f.Control(C::RadioButton6));
    f.As<QComboBox>(C::ComboBox4)->setCurrentIndex(5);
    QTest::keyClicks(f.Control(C::Edit3), QStringLiteral("7"));
    ClickRadio(f.Control(C::RadioButton1));
    ClickRadio(f.Control(C::RadioButton9));
    f.As<QLineEdit>(C::ComboBox7)->insert(QStringLiteral("7Ж"));  // typed keys are ASCII only
    QTest::mouseClick(f.Control(C::CheckBox1), Qt::LeftButton);
    QCOMPARE(DifferencesFromTheRules(f.form), QStringList());
    const RunSettings settings = f.form.Form().ReadRunSettings();
    QCOMPARE(settings.category, Category::Combination);
    QCOMPARE(QByteArray::fromStdString(settings.combination), QByteArray("7\xC6"));
    QCOMPARE(f.form.Form().StateOf(C::Edit3).text, std::string("1000007"));
    QVERIFY(!f.form.Form().StateOf(C::CheckBox1).checked);
    ClickRadio(f.Control(C::RadioButton6));
    QCOMPARE(f.form.Form().ReadRunSettings().variant, 5);
  }

  // The user's choice of a variant reaches its tooltip; the widgets keep showing the rules.
  void toolTips_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("tip");
    QTest::newRow("XYZ [Best]") << int(C::RadioButton6) << int(C::ComboBox4) << 2
                                << "только цифры, три разные, каждая одним блоком (1112233)";
    QTest::newRow("Expert") << int(C::RadioButton3) << int(C::ComboBox1) << 2
                            << "пары, которые отличаются обменом двух знаков местами (123456 и "
                               "123465)";
    QTest::newRow("Псевдо") << int(C::RadioButton4) << int(C::ComboBox2) << 2
                            << "не зеркала, но без первого или последнего знака зеркала (123214)";
    QTest::newRow("the mask") << int(C::RadioButton8) << int(C::ComboBox6) << 0
                              << "маска: цифра значит себя, x, y и z — одну цифру на всех своих "
                                 "местах, соседние буквы разные, другой знак — любой; пробел и "
                                 "«-» пропускаются (1xxyyz)";
  }

  // The radio is clicked first, so that the control whose tooltip is read belongs to the chosen
  // category.
  void toolTips() {
    QFETCH(int, radio);
    QFETCH(int, control);
    QFETCH(int, item);
    QFETCH(QString, tip);
    WindowFixture f;
    ClickRadio(f.Control(static_cast<C>(radio)));
    // For the mask the control is a line edit, the cast gives null and the item number goes
    // unused. For a drop-down, Home goes to the first item and each Down one further: item 2 of
    // ComboBox1 goes from Classic over Pro to Expert.
    if (auto* drop_down = f.As<QComboBox>(static_cast<C>(control))) {
      QTest::keyClick(drop_down, Qt::Key_Home);
      for (int i = 0; i < item; ++i) QTest::keyClick(drop_down, Qt::Key_Down);
    }
    QCOMPARE(f.Control(static_cast<C>(control))->toolTip(), tip);
    QCOMPARE(DifferencesFromTheRules(f.form), QStringList());
  }

  // A screen reader speaks a drop-down by its category and then its chosen item: "Зеркала,
  // Best only". On Linux Qt's name of a drop-down is its chosen item, so the category must come
  // from a label; on other systems it is the name.
  void dropDownsAreSpokenWithTheirCategory_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("item");
    QTest::newRow("pairs") << int(C::RadioButton3) << int(C::ComboBox1) << "Пары"
                           << "Pro";
    QTest::newRow("mirrors") << int(C::RadioButton4) << int(C::ComboBox2) << "Зеркала"
                             << "Best only";
    QTest::newRow("variety") << int(C::RadioButton6) << int(C::ComboBox4) << "XY/XYZ/.."
                             << "XYZ";
  }

  void dropDownsAreSpokenWithTheirCategory() {
    QFETCH(int, radio);
    QFETCH(int, control);
    QFETCH(QString, category);
    QFETCH(QString, item);
    WindowFixture f;
    ClickRadio(f.Control(static_cast<C>(radio)));
    // Index 1 in each of the three lists: "Pro", "Best only" and "XYZ". It differs from the first
    // item, so a spoken value that does not follow the choice fails.
    f.As<QComboBox>(static_cast<C>(control))->setCurrentIndex(1);
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(f.Control(static_cast<C>(control)));
    QVERIFY(face != nullptr);
    QCOMPARE(face->text(QAccessible::Value), item);
    // Collects the drop-down's own name and the names of the labels tied to it, and asks that the
    // category be among them. Either way of providing it passes, so the test holds on systems
    // where the two differ.
    QStringList spoken = {face->text(QAccessible::Name)};
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
      spoken << label->text(QAccessible::Name);
    }
    QVERIFY2(spoken.contains(category), qPrintable(spoken.join(QStringLiteral(", "))));
  }

  // Tab goes through the controls in reading order and into each radio group at its checked
  // radio, as in a dialog on Windows.
  void tabWalk_data() {
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QStringList>("walk");
    // The walk ends with the control it began at, which shows that Tab leaves the list and wraps
    // round to the start. Each radio group appears once, by its checked button.
    QTest::newRow("at start") << QList<int>()
                              << QStringList({"RadioButton1", "RadioButton11", "RadioButton3",
                                              "ComboBox1", "Button1", "Edit2", "Button3",
                                              "CheckBox1", "ListView1", "RadioButton1"});
    // The mode radio comes first in the list of clicks, because tabWalk() starts the walk from the
    // first one. The range fields now stand where the file field and its button were.
    QTest::newRow("Generator, Normal, Повторы")
        << QList<int>({int(C::RadioButton2), int(C::RadioButton10), int(C::RadioButton7)})
        << QStringList({"RadioButton2", "RadioButton10", "RadioButton7", "ComboBox5", "Button1",
                        "Edit3", "Edit4", "CheckBox1", "ListView1", "RadioButton2"});
  }

  void tabWalk() {
    QFETCH(QList<int>, checked);
    QFETCH(QStringList, walk);
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    for (int radio : checked) ClickRadio(f.Control(static_cast<C>(radio)));
    f.form.Widget(window::Control::RadioButton1)->setFocus();
    // The start moves to the clicked mode radio, since a Tab walk enters a group at its checked
    // button and RadioButton1 is no longer that.
    if (!checked.isEmpty()) f.Control(static_cast<C>(checked.first()))->setFocus();
    QStringList seen;
    for (int step = 0; step < walk.size(); ++step) {
      // The focus is noted before Tab is pressed, so the starting control counts as the first
      // step. Ten names take nine moves; where the tenth Tab leads is not looked at.
      seen << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(seen, walk);
  }

  // The window opens with the focus where the rules put it: on the mode.
  void opensWithTheFocusOnTheMode() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton1"));
  }

  // Where the rules hide the focused control, the focus goes where they say (Start), not to the
  // next control in Qt's chain ("Отображать результат", where a Space would untick it).
  void focusInAHiddenPanelGoesWhereTheRulesSay() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Control(C::Edit2)->setFocus();
    f.form.Form().RadioChecked(C::RadioButton2);
    QVERIFY(f.Control(C::Panel2)->isHidden());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
  }

  void opensCentredInTheScreensWorkArea() {
    MainWindow form(QDir::temp().filePath(QStringLiteral("orbisk")).toStdU16String());
    form.ShowCentred();
    const QRect area = form.screen()->availableGeometry();
    const QPoint offset = form.frameGeometry().center() - area.center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
  }

  // A work area lower than the window: the result list gives way, keeping five rows in view and
  // the progress panel over it, and the whole window lies in the area; given room again, the
  // list takes its full height back.
  void fitsAWorkAreaLowerThanItself() {
    WindowFixture f;
    QTableView* list = f.form.ListView1();
    // Both areas are applied to the same window, so the second fit starts from a list that is
    // already shortened. The second area also begins at 30, which catches a window placed from the
    // top of the screen instead of the top of the area.
    for (const QRect& area : {QRect(0, 0, 1024, 420), QRect(0, 30, 800, 250)}) {
      f.form.FitTo(area);
      const QRect outer = f.form.frameGeometry();
      // Where even the shortest list leaves the window higher than the area, it cannot lie inside.
      // It must then start at the area's top edge, so that the title bar and menu stay in reach.
      QVERIFY2(
          area.contains(outer) || (outer.height() > area.height() && outer.top() == area.top()),
          qPrintable(QStringLiteral("%1 in %2").arg(outer.height()).arg(area.height())));
      QVERIFY(list->height() < window::LayoutOf(C::ListView1).place.height);
      const int row = list->verticalHeader()->defaultSectionSize();
      // Integer division counts whole rows: with rows of 20 pixels, a viewport of 99 counts as
      // four and fails, and 100 counts as five.
      QVERIFY2(list->viewport()->height() / row >= window::kListRowsKept,
               qPrintable(QString::number(list->viewport()->height())));
      QVERIFY(list->geometry().contains(f.Control(C::Panel3)->geometry()));
      // The status bar must move up with the shortened window instead of staying at its old height
      // below the edge.
      QVERIFY(f.form.statusBar()->geometry().bottom() < f.form.height());
    }
    // Enough room for the whole window: the list must return to its layout height, not keep the
    // height of the last fit.
    f.form.FitTo(QRect(0, 0, 1024, 768));
    QCOMPARE(list->height(), window::LayoutOf(C::ListView1).place.height);
    QVERIFY(QRect(0, 0, 1024, 768).contains(f.form.frameGeometry()));
  }

  // The progress panel: a raised outer line (light at the top and left, dark at the bottom and
  // right) around a lowered inner one (the other way round).
  void progressPanelHasARaisedOuterAndALoweredInnerBevel() {
    WindowFixture f;
    QWidget* panel = f.Control(C::Panel3);
    panel->show();
    const QImage image = panel->grab().toImage();
    // The comparisons are made against the panel's own background from the palette, so no fixed
    // shade is assumed.
    const int face = qGray(panel->palette().color(QPalette::Window).rgb());
    const auto gray = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    // The last pixel has the index width - 1. In an image 100 wide the outer line is at 0 and 99
    // and the inner one at 1 and 98. Samples are taken at the middle of each side, away from the
    // corners where light and dark lines meet.
    const int w = image.width() - 1;
    const int h = image.height() - 1;
    const int mid_x = w / 2;
    const int mid_y = h / 2;
    QVERIFY(gray(0, mid_y) > face && gray(mid_x, 0) > face);  // outer top and left: light
    QVERIFY(gray(w, mid_y) < face && gray(mid_x, h) < face);  // outer bottom and right: dark
    QVERIFY(gray(1, mid_y) < face && gray(mid_x, 1) < face);  // inner top and left: dark
    QVERIFY(gray(w - 1, mid_y) > face && gray(mid_x, h - 1) > face);  // inner bottom, right: light
    // grab() draws the child widgets too, so the exact middle of the panel has to show bare
    // background.
    QCOMPARE(gray(mid_x, mid_y), face);
  }

  // Qt's own texts in the window's edit fields are Russian.
  void editMenusAreRussian() {
    WindowFixture f;
    // createStandardContextMenu() hands the menu over to the caller, so it has to be deleted here.
    std::unique_ptr<QMenu> menu(f.As<QLineEdit>(C::ComboBox6)->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text();
    }
    const QString all = texts.join(QStringLiteral(", "));
    // A part of the joined text is looked for, since an entry's text may also carry its shortcut.
    // The joined text doubles as the failure message.
    QVERIFY2(all.contains(QStringLiteral("&Копировать")), qPrintable(all));
    QVERIFY2(!all.contains(QStringLiteral("&Copy")), qPrintable(all));
  }

  void accessibleNames_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("spoken");
    // Turns the control into the int the column holds and reads the Cyrillic text as UTF-8.
    const auto row = [](const char* name, C control, const char* spoken) {
      QTest::newRow(name) << static_cast<int>(control) << QString::fromUtf8(spoken);
    };
    row("list file", C::Edit2, "Файл списка");
    // The spoken names of the two range fields are the captions of Label3 and Label4, so changing
    // one of those captions changes this table too.
    row("range start", C::Edit3, "Укажите диапазон: начало");
    row("range end", C::Edit4, "конец");
    row("mask", C::ComboBox6, "Маска");
    row("combination", C::ComboBox7, "Комбинация");
    row("variant of mirrors", C::ComboBox2, "Зеркала");
    row("result list", C::ListView1, "Результат");
    row("Start, by its caption", C::Button1, "Старт");
    row("a category, by its caption", C::RadioButton6, "XY/XYZ/..");
  }

  void accessibleNames() {
    QFETCH(int, control);
    QFETCH(QString, spoken);
    WindowFixture f;
    QCOMPARE(AccessibleName(f.Control(static_cast<C>(control))), spoken);
  }

  void everyFocusableControlHasASpokenName() {
    WindowFixture f;
    ClickRadio(f.Control(C::RadioButton2));  // shows the range fields too
    f.Control(C::Panel3)->show();
    for (QWidget* widget : f.form.findChildren<QWidget*>()) {
      // Widgets that cannot be focused by a click are passed over, as are those without an
      // objectName. A name made of spaces alone counts as missing, because of trimmed() below.
      if (!(widget->focusPolicy() & Qt::ClickFocus) || widget->objectName().isEmpty()) continue;
      QVERIFY2(!AccessibleName(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
  }

  // The focus chain follows the layout: the category radios one after the other, then their
  // variants.
  void focusChainFollowsTheLayout() {
    WindowFixture f;
    QStringList expected;
    for (const window::ControlLayout& row : window::MainLayout()) {
      QWidget* widget = f.form.Widget(row.id);
      // The layout order is the expected order: rows are taken as they come and kept if their
      // widget accepts focus by click. The window itself is left out.
      if (widget != nullptr && row.kind != window::Kind::Window &&
          widget->focusPolicy() & Qt::ClickFocus)
        expected << Name(row.id);
    }
    // Pins both ends, so that a layout row lost at the start or the end is noticed even though the
    // chain is compared with a list drawn from that same layout.
    QCOMPARE(expected.first(), QStringLiteral("RadioButton1"));
    QCOMPARE(expected.last(), QStringLiteral("ListView1"));
    QStringList chain;
    QWidget* widget = f.Control(C::RadioButton1);
    // The focus chain is a ring without an end, so a control missing from it would keep the loop
    // going; the guard stops it after 500 steps and the comparison then fails. The walk otherwise
    // ends once as many names are found as expected.
    for (int guard = 0; guard < 500 && chain.size() < expected.size(); ++guard) {
      // The chain also holds widgets outside the layout, such as inner parts of the controls, and
      // these are stepped over.
      if (widget->focusPolicy() & Qt::ClickFocus && expected.contains(widget->objectName())) {
        chain << widget->objectName();
      }
      widget = widget->nextInFocusChain();
    }
    QCOMPARE(chain, expected);
  }

  void f10OpensTheMainMenu() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Sent to a drop-down and not to the window, so F10 must reach the menu bar from a control
    // inside the form.
    QTest::keyClick(f.Control(C::ComboBox1), Qt::Key_F10);
    QCOMPARE(f.form.menuBar()->activeAction(), f.form.Action(C::N1));
    // Closed again so that no open popup is left to take the input of a later test.
    f.form.Menu(C::N1)->hide();
  }

  // Every caption is shown whole in the fixed layout with the window font.
  void captionsFit() {
    WindowFixture f;
    // ClippedCaptions compares a caption with the width of its own control and cannot see two
    // controls overlapping, so the gap between the progress label and the Stop button is checked
    // apart.
    QVERIFY(f.Control(C::Label1)->geometry().right() < f.Control(C::Button2)->x());
    QCOMPARE(ClippedCaptions(f), QStringList());
  }
};

}  // namespace orbisk::qt::testing

// The qualified name is needed because the macro stands outside the namespace. The moc include
// follows for the same reason as in the other window tests: the Q_OBJECT class is declared in a
// .cpp.
QTEST_MAIN(orbisk::qt::testing::MainWindowTest)
#include "main_window_test.moc"
