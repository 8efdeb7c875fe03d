// The main window at rest: captions, initial state, the mode and category rules, what a run would
// read, and what keyboard and screen reader users get.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "result_model.h"
#include "window_fixture.h"
#include "window_look.h"

namespace orbisk::ui::testing {
namespace {

// Tries the types in turn and reads the text each one shows. QAbstractButton covers push buttons,
// radio buttons and check boxes alike, and a line edit gives its content. What matches none of
// them, such as the main window, gives its windowTitle property, or an empty string if it has
// none.
QString CaptionOf(QObject* object) {
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
  if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return edit->text();
  if (auto* menu = qobject_cast<QMenu*>(object)) return menu->title();
  if (auto* action = qobject_cast<QAction*>(object)) return action->text();
  return object->property("windowTitle").toString();
}

// The name a screen reader is given: the accessible name set on the control, or else the one Qt
// derives (caption, buddy label). Qt on Linux speaks a drop-down's current item as its name.
QString AccessibleName(QWidget* widget) {
  // A name set on the control wins. Otherwise Qt's accessibility interface is asked; Qt owns that
  // object, so it is not deleted here. Without an interface the result is empty, which the tests
  // below treat as a missing name.
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// Width a control's caption needs, indicator included.
int NeededWidth(QWidget* widget) {
  // The result is in pixels and depends on the widget's current font and style, so it means
  // something only after the window style has been applied.
  const QFontMetrics metrics = widget->fontMetrics();
  QStyle* style = widget->style();
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    // Indicator, gap and text side by side: with a 13-pixel indicator, a 6-pixel gap and a
    // 40-pixel caption this gives 59.
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
           metrics.horizontalAdvance(radio->text());
  }
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    return style->pixelMetric(QStyle::PM_IndicatorWidth) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
           metrics.horizontalAdvance(check->text());
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // Counts the frame on both sides and the text, without the extra padding that a style may add
    // to a button's size hint.
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
           metrics.horizontalAdvance(button->text());
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    return 16 + metrics.horizontalAdvance(group->title());
  }
  // Labels end up here, their size hint being taken from their text.
  return widget->sizeHint().width();
}

}  // namespace

// Each test works on a window of its own from WindowFixture, so the tests may run in any order or
// singly. A function ending in _data supplies the rows for the test of the same name, which runs
// once per row with a new window.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this once before the first test, so every window is built and measured with the
  // same style.
  void initTestCase() { UseWindowStyle(); }

  void captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Each row is an object name and its caption; the name also labels the test row. Captions are
    // compared exactly, so the spaces around a group title such as " Режим " count.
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
        {"N1", "Меню"},
        {"N5", "Выбрать файл"},
        {"N7", "Копировать все"},
        {"N8", "Копировать выделенное"},
        {"N10", "Выход"},
        {"N2", "Помощь"},
        {"N11", "О программе"},
        {"N3", "Копировать все"},
        {"N4", "Копировать выделенное"},
    };
    for (const auto& row : rows) {
      // Object names are plain ASCII, while the captions are UTF-8 bytes and would turn into wrong
      // characters if read as Latin-1.
      QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
  }

  void captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    WindowFixture f;
    // findChild searches only below the form and never returns the form itself, so "Form1" is
    // handled apart. The check that follows stops the test before CaptionOf could use a null
    // pointer.
    QObject* object = name == QLatin1String("Form1") ? &f.form : f.form.findChild<QObject*>(name);
    QVERIFY2(object != nullptr, qPrintable(name));
    QCOMPARE(CaptionOf(object), caption);
  }

  void dropDownItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("pairs") << "ComboBox1" << QStringList({"Classic", "Pro", "Expert"});
    QTest::newRow("mirrors") << "ComboBox2" << QStringList({"Classic", "Best only", "Псевдо"});
    QTest::newRow("ladders") << "ComboBox3"
                             << QStringList(
                                    {"abc", "abcd", "abcde", "abcdef", "aabbcc", "full abc"});
    QTest::newRow("variety") << "ComboBox4"
                             << QStringList({"XY", "XYZ", "XYZ [Best]", "XYZA", "XYZA [Best]",
                                             "XYZAB", "XYZABC"});
    QTest::newRow("repeats") << "ComboBox5"
                             << QStringList({"xx", "xxx", "xxxx", "xxxxx", "xxxxxx", "xxyyzz"});
  }

  void dropDownItems() {
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    WindowFixture f;
    const auto* drop_down = f.form.findChild<QComboBox*>(name);
    QVERIFY2(drop_down != nullptr, qPrintable(name));
    QStringList shown;
    // The order matters as much as the texts: the position of an item is what ReadRunSettings
    // hands on as the variant, so "Pro" at index 1 gives variant 1.
    for (int i = 0; i < drop_down->count(); ++i) shown << drop_down->itemText(i);
    QCOMPARE(shown, items);
  }

  void initialState() {
    WindowFixture f;
    TForm1& w = f.form;
    QCOMPARE(w.centralWidget()->width(), 479);
    // The height is the sum of the central widget and the status bar; the menu bar is not part of
    // the 555.
    QCOMPARE(w.centralWidget()->height() + w.StatusBar1->height(), 555);
    QVERIFY(w.RadioButton1->isChecked());
    QVERIFY(w.RadioButton3->isChecked());
    QVERIFY(w.RadioButton11->isChecked());
    QVERIFY(!w.RadioButton10->isChecked());
    QVERIFY(w.CheckBox1->isChecked());
    // Panel2 belongs to search mode and Panel4 to generator mode, so exactly one of them is
    // visible. Panel3 stays hidden at rest, and the tests that need it show it themselves.
    QVERIFY(w.Panel2->isVisible());
    QVERIFY(!w.Panel4->isVisible());
    QVERIFY(!w.Panel3->isVisible());
    QVERIFY(w.Edit2->text().isEmpty());
    QVERIFY(w.Edit2->isReadOnly());
    QCOMPARE(w.Edit3->maxLength(), 9);
    QCOMPARE(w.ComboBox1->currentText(), QStringLiteral("Classic"));
    for (QComboBox* combo : {w.ComboBox1, w.ComboBox2, w.ComboBox3, w.ComboBox4, w.ComboBox5}) {
      QCOMPARE(combo->currentIndex(), 0);
    }
    // ComboBox6 and ComboBox7 are text fields in spite of their names, so they have a text but no
    // current index, and the loop above leaves them out.
    QVERIFY(w.ComboBox6->text().isEmpty());
    QVERIFY(w.ComboBox7->text().isEmpty());
    QCOMPARE(w.ResultRows()->rowCount(), 0);
    QVERIFY(w.StatusPanel1->text().isEmpty());
    // The copy entries must already be disabled before any menu has been opened.
    QVERIFY(!w.N7->isEnabled());
    QVERIFY(!w.N8->isEnabled());
    QCOMPARE(w.ListView1->horizontalHeader()->sectionSize(0), 441);
    QCOMPARE(w.ListView1->selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  // Only the checked category's variant control is usable, and a variant keeps its item.
  void categorySwitch_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("variant");
    QTest::newRow("Пары") << "RadioButton3"
                          << "ComboBox1";
    QTest::newRow("Зеркала") << "RadioButton4"
                             << "ComboBox2";
    QTest::newRow("Лесенки") << "RadioButton5"
                             << "ComboBox3";
    QTest::newRow("XY/XYZ/..") << "RadioButton6"
                               << "ComboBox4";
    QTest::newRow("Повторы") << "RadioButton7"
                             << "ComboBox5";
    QTest::newRow("Маска") << "RadioButton8"
                           << "ComboBox6";
    QTest::newRow("Комбинация") << "RadioButton9"
                                << "ComboBox7";
  }

  void categorySwitch() {
    QFETCH(QString, radio);
    QFETCH(QString, variant);
    WindowFixture f;
    // Moves the first drop-down off its default item, so that the check at the end can tell a kept
    // choice from a reset one.
    f.form.ComboBox1->setCurrentIndex(2);
    ClickRadio(qobject_cast<QAbstractButton*>(f.Control(radio)));
    // Goes through all seven controls, so exactly one may be enabled: for "ComboBox4" only k = 4
    // expects true. The row for Пары also covers a click on the category that is already checked.
    for (int k = 1; k <= 7; ++k) {
      const QString name = QStringLiteral("ComboBox%1").arg(k);
      QCOMPARE(f.Control(name)->isEnabled(), name == variant);
    }
    // Returning to pairs must make its drop-down usable again with item 2, "Expert", still chosen.
    ClickRadio(f.form.RadioButton3);
    QVERIFY(f.form.ComboBox1->isEnabled());
    QCOMPARE(f.form.ComboBox1->currentIndex(), 2);
  }

  void generatorModeShowsRangeAndLeavesMirrors() {
    WindowFixture f;
    TForm1& w = f.form;
    ClickRadio(w.RadioButton2);
    QVERIFY(w.Panel4->isVisible());
    QVERIFY(!w.Panel2->isVisible());
    QCOMPARE(w.Edit3->text(), QStringLiteral("100000"));
    QCOMPARE(w.Edit4->text(), QStringLiteral("999999"));
    // A new window has pairs checked, and generator mode does not offer that category. The mode
    // switch therefore has to disable its button and also move the check to mirrors, along with
    // the enabled drop-down.
    QVERIFY(!w.RadioButton3->isEnabled());
    QVERIFY(!w.RadioButton3->isChecked());
    QVERIFY(w.RadioButton4->isChecked());
    QVERIFY(w.ComboBox2->isEnabled());
    QVERIFY(!w.ComboBox1->isEnabled());
  }

  void searchModeReturnsToPairs() {
    WindowFixture f;
    TForm1& w = f.form;
    ClickRadio(w.RadioButton2);
    // Another category is picked while in generator mode, so the return to search must actively
    // choose pairs. Keeping the current category would leave RadioButton7 checked and fail.
    ClickRadio(w.RadioButton7);
    ClickRadio(w.RadioButton1);
    QVERIFY(w.Panel2->isVisible());
    QVERIFY(!w.Panel4->isVisible());
    QVERIFY(w.RadioButton3->isEnabled());
    QVERIFY(w.RadioButton3->isChecked());
    QVERIFY(!w.RadioButton7->isChecked());
    QVERIFY(w.ComboBox1->isEnabled());
    QVERIFY(!w.ComboBox5->isEnabled());
  }

  void runSettings_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("dropDown");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<QByteArray>("combination");
    // The category travels through the table as an int, which QTest can store in a column and
    // print on a mismatch.
    const auto as_int = [](Category c) { return static_cast<int>(c); };
    QTest::newRow("pairs, Pro") << "RadioButton3"
                                << "ComboBox1" << 1 << "" << as_int(Category::Pairs) << 1
                                << QByteArray() << QByteArray();
    QTest::newRow("ladders, full abc")
        << "RadioButton5"
        << "ComboBox3" << 5 << "" << as_int(Category::Ladders) << 5 << QByteArray() << QByteArray();
    QTest::newRow("repeats, xxyyzz")
        << "RadioButton7"
        << "ComboBox5" << 5 << "" << as_int(Category::Repeats) << 5 << QByteArray() << QByteArray();
    // Typed text reaches the settings as Windows-1251: Ж becomes the single byte C6, so "x7Жy" is
    // four bytes, where UTF-8 would need five.
    QTest::newRow("mask in Cyrillic") << "RadioButton8"
                                      << "ComboBox6" << 0 << "x7Жy" << as_int(Category::Mask) << 0
                                      << QByteArray("x7\xC6y") << QByteArray();
    // A character that Windows-1251 lacks becomes "?", so the text keeps its length in characters.
    QTest::newRow("combination outside the code page")
        << "RadioButton9"
        << "ComboBox7" << 0 << "1中2" << as_int(Category::Combination) << 0 << QByteArray()
        << QByteArray("1?2");
  }

  void runSettings() {
    QFETCH(QString, radio);
    QFETCH(QString, dropDown);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(int, category);
    QFETCH(int, variant);
    QFETCH(QByteArray, mask);
    QFETCH(QByteArray, combination);
    WindowFixture f;
    TForm1& w = f.form;
    ClickRadio(qobject_cast<QAbstractButton*>(f.Control(radio)));
    // The named control is either a drop-down or a text field, so one of the two casts gives null
    // and its line does nothing. Only `item` or only `typed` is used in a given row.
    if (auto* combo = qobject_cast<QComboBox*>(f.Control(dropDown))) combo->setCurrentIndex(item);
    if (auto* edit = qobject_cast<QLineEdit*>(f.Control(dropDown))) edit->setText(typed);
    // The window starts with Fast checked; choosing Normal makes the later check of `Fast` depend
    // on the button and not on the initial state.
    ClickRadio(w.RadioButton10);
    w.Edit2->setText(QStringLiteral("/lists/Список.txt"));

    // Reads the controls as they stand, without starting a run.
    const RunSettings settings = w.ReadRunSettings();
    QCOMPARE(static_cast<int>(settings.category), category);
    QCOMPARE(settings.Variant, variant);
    // Both texts are compared in every row, so the text of one category must not turn up in the
    // field of the other.
    QCOMPARE(QByteArray::fromStdString(settings.Mask), mask);
    QCOMPARE(QByteArray::fromStdString(settings.Combination), combination);
    QVERIFY(!settings.Fast);
    QVERIFY(settings.mode == Mode::Search);
    QCOMPARE(QString::fromStdString(settings.ListFileName.string()),
             QStringLiteral("/lists/Список.txt"));
  }

  void generatorSettingsCarryTheRange() {
    WindowFixture f;
    ClickRadio(f.form.RadioButton2);
    f.form.Edit3->setText(QStringLiteral("5000"));
    // Twelve digits, more than a 32-bit integer holds and more than the nine that Edit3 accepts.
    // The end of the range must arrive as text, whole and unrounded.
    f.form.Edit4->setText(QStringLiteral("123456789012"));
    const RunSettings settings = f.form.ReadRunSettings();
    QVERIFY(settings.mode == Mode::Generator);
    QCOMPARE(settings.RangeStart, std::string("5000"));
    QCOMPARE(settings.RangeEnd, std::string("123456789012"));
  }

  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("list file") << "Edit2"
                               << "Файл списка";
    // The fields for the range show numbers, yet their spoken name must be the label beside them
    // and not their content.
    QTest::newRow("range start, from its label") << "Edit3"
                                                 << "Укажите диапазон: начало";
    QTest::newRow("range end, from its label") << "Edit4"
                                               << "конец";
    QTest::newRow("mask") << "ComboBox6"
                          << "Маска";
    QTest::newRow("combination") << "ComboBox7"
                                 << "Комбинация";
    QTest::newRow("variant of mirrors") << "ComboBox2"
                                        << "Зеркала";
    QTest::newRow("result list") << "ListView1"
                                 << "Результат";
    QTest::newRow("Start, by its caption") << "Button1"
                                           << "Старт";
    QTest::newRow("a category, by its caption") << "RadioButton6"
                                                << "XY/XYZ/..";
  }

  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    WindowFixture f;
    QCOMPARE(AccessibleName(f.Control(name)), spoken);
  }

  void everyFocusableControlHasASpokenName() {
    WindowFixture f;
    ClickRadio(f.form.RadioButton2);  // shows the range fields too
    // Panel3 is hidden until it is shown here, and its controls have to be named as well.
    f.form.Panel3->show();
    for (QWidget* widget : f.form.findChildren<QWidget*>()) {
      // Only widgets that Tab can reach and that have an object name are checked. A spoken name
      // made of spaces alone counts as missing, because of the trimming below.
      if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty()) continue;
      QVERIFY2(!AccessibleName(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
  }

  void tabOrderFollowsReading() {
    WindowFixture f;
    // Includes the range fields although they are hidden in search mode: the focus chain holds
    // hidden and disabled widgets too, so one walk covers both modes.
    const QStringList expected = {"RadioButton1", "RadioButton2", "RadioButton10", "RadioButton11",
                                  "RadioButton3", "ComboBox1",    "RadioButton4",  "ComboBox2",
                                  "RadioButton5", "ComboBox3",    "RadioButton6",  "ComboBox4",
                                  "RadioButton7", "ComboBox5",    "RadioButton8",  "ComboBox6",
                                  "RadioButton9", "ComboBox7",    "Button1",       "Edit2",
                                  "Button3",      "Edit3",        "Edit4",         "CheckBox1",
                                  "Button2",      "ListView1"};
    QStringList chain;
    QWidget* widget = f.Control(expected.first());
    // The focus chain is a ring, so the walk ends once it has collected as many names as expected.
    // If one control were missing, the walk would come round and add "RadioButton1" again as the
    // 26th name, and the comparison would fail. The guard bounds the walk if names cannot be
    // collected at all.
    for (int guard = 0; guard < 500 && chain.size() < expected.size(); ++guard) {
      // Widgets outside the expected list, such as the inner parts of compound controls, are
      // passed over. A new control that takes Tab focus goes unnoticed here until it is added to
      // the list.
      if (widget->focusPolicy() & Qt::TabFocus && expected.contains(widget->objectName())) {
        chain << widget->objectName();
      }
      widget = widget->nextInFocusChain();
    }
    QCOMPARE(chain, expected);
  }

  void f10OpensTheMainMenu() {
    WindowFixture f;
    // The window must be active before the key is sent, since shortcuts and menu activation depend
    // on it.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // The key goes to a drop-down and not to the menu bar, as it does for a user who is working in
    // the form.
    QTest::keyClick(f.form.ComboBox1, Qt::Key_F10);
    QCOMPARE(f.form.MainMenu1->activeAction(), f.form.N1->menuAction());
    // Closes the menu that F10 opened, so that no popup is left over when the fixture is
    // destroyed.
    f.form.N1->hide();
  }

  // Every caption is shown whole in the fixed layout with the window font.
  void captionsFit() {
    WindowFixture f;
    TForm1& w = f.form;
    // Generator mode and the shown Panel3 bring the range labels and the progress texts into view,
    // so they are measured along with the rest.
    ClickRadio(w.RadioButton2);
    w.Panel3->show();
    w.Label1->setText(QStringLiteral("Оформление результата"));  // the longest phase text
    // The largest 32-bit signed value on both sides, 21 characters in all, stands for the widest
    // counter.
    w.Label2->setText(QStringLiteral("2147483647/2147483647"));
    // right() is x + width − 1, the last pixel inside the label, so strictly less means no
    // overlap: a label at 10 with width 50 ends at 59, and a field at 60 passes.
    QVERIFY(w.Label3->geometry().right() < w.Edit3->x());
    QVERIFY(w.Label4->geometry().right() < w.Edit4->x());
    QVERIFY(w.Label1->geometry().right() < w.Button2->x());
    for (QWidget* widget : w.findChildren<QWidget*>()) {
      // Drop-downs and line edits are left out, as their text may be longer than the control and
      // scroll or be cut. Buttons, labels and group boxes must show theirs whole.
      const bool captioned = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget);
      if (!captioned || widget->objectName().isEmpty()) continue;
      // A caption exactly as wide as its control still passes; the object name in the message
      // tells which one is too narrow.
      QVERIFY2(NeededWidth(widget) <= widget->width(), qPrintable(widget->objectName()));
    }
  }
};

}  // namespace orbisk::ui::testing

QTEST_MAIN(orbisk::ui::testing::MainWindowTest)
#include "main_window_test.moc"
