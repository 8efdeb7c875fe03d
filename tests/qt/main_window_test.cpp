// The Qt main window at rest: every control at its place with its caption, the widgets showing
// what the rules hold, and what keyboard and screen reader users get.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "result_model.h"
#include "widget_state.h"
#include "window_fixture.h"
#include "window_look.h"

namespace orbisk::qt::testing {
namespace {

using C = window::Control;

QString Name(window::Control control) {
  return QString::fromLatin1(window::DesignerName(control).data());
}

// The name a screen reader is given: the accessible name set on the control, or else the one Qt
// derives (caption, buddy label). Qt on Linux speaks a drop-down's current item as its name.
QString AccessibleName(QWidget* widget) {
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// Width a control's caption needs, indicator included.
int NeededWidth(QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  QStyle* style = widget->style();
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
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
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
           metrics.horizontalAdvance(button->text());
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    return 16 + metrics.horizontalAdvance(group->title());
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) return metrics.horizontalAdvance(label->text());
  return widget->sizeHint().width();
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseWindowLook(); }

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
      QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]);
    }
  }

  void captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    WindowFixture f;
    for (const window::ControlLayout& row : window::MainLayout()) {
      if (Name(row.id) == name) QCOMPARE(ShownText(f.form, row), caption);
    }
  }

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
      if (widget == nullptr || row.place.width == 0 || row.kind == window::Kind::Window ||
          row.kind == window::Kind::StatusBar) {
        continue;
      }
      const QRect place(row.place.left, row.place.top, row.place.width, row.place.height);
      QVERIFY2(widget->geometry() == place, qPrintable(Name(row.id)));
      QCOMPARE(widget->objectName(), Name(row.id));
    }
    QCOMPARE(f.form.centralWidget()->width(), 479);
    QCOMPARE(f.form.centralWidget()->height() + f.form.statusBar()->height(), 555);
  }

  void initialState() {
    WindowFixture f;
    QVERIFY(f.As<QLineEdit>(C::Edit2)->isReadOnly());
    QCOMPARE(f.As<QLineEdit>(C::Edit3)->maxLength(), 9);
    QCOMPARE(f.As<QComboBox>(C::ComboBox1)->currentText(), QStringLiteral("Classic"));
    QCOMPARE(f.As<QComboBox>(C::ComboBox4)->count(), 7);
    QCOMPARE(f.form.ResultRows()->rowCount(), 0);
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
    QCOMPARE(QByteArray::fromStdString(settings.Combination), QByteArray("7\xC6"));
    QCOMPARE(f.form.Form().StateOf(C::Edit3).text, std::string("1000007"));
    QVERIFY(!f.form.Form().StateOf(C::CheckBox1).checked);
    ClickRadio(f.Control(C::RadioButton6));
    QCOMPARE(f.form.Form().ReadRunSettings().Variant, 5);
  }

  void accessibleNames_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char* name, C control, const char* spoken) {
      QTest::newRow(name) << static_cast<int>(control) << QString::fromUtf8(spoken);
    };
    row("list file", C::Edit2, "Файл списка");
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
      if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty()) continue;
      QVERIFY2(!AccessibleName(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
  }

  // Tab follows the layout: the category radios one after the other, then their variants.
  void tabOrderFollowsTheLayout() {
    WindowFixture f;
    QStringList expected;
    for (const window::ControlLayout& row : window::MainLayout()) {
      QWidget* widget = f.form.Widget(row.id);
      if (widget != nullptr && row.kind != window::Kind::Window &&
          widget->focusPolicy() & Qt::TabFocus)
        expected << Name(row.id);
    }
    QCOMPARE(expected.first(), QStringLiteral("RadioButton1"));
    QCOMPARE(expected.last(), QStringLiteral("ListView1"));
    QStringList chain;
    QWidget* widget = f.Control(C::RadioButton1);
    for (int guard = 0; guard < 500 && chain.size() < expected.size(); ++guard) {
      if (widget->focusPolicy() & Qt::TabFocus && expected.contains(widget->objectName())) {
        chain << widget->objectName();
      }
      widget = widget->nextInFocusChain();
    }
    QCOMPARE(chain, expected);
  }

  void f10OpensTheMainMenu() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTest::keyClick(f.Control(C::ComboBox1), Qt::Key_F10);
    QCOMPARE(f.form.menuBar()->activeAction(), f.form.Action(C::N1));
    f.form.Menu(C::N1)->hide();
  }

  // Every caption is shown whole in the fixed layout with the window font.
  void captionsFit() {
    WindowFixture f;
    ClickRadio(f.Control(C::RadioButton2));
    f.Control(C::Panel3)->show();
    f.As<QLabel>(C::Label1)->setText(QStringLiteral("Оформление результата"));  // the longest
    f.As<QLabel>(C::Label2)->setText(QStringLiteral("2147483647/2147483647"));
    QVERIFY(f.Control(C::Label1)->geometry().right() < f.Control(C::Button2)->x());
    for (QWidget* widget : f.form.findChildren<QWidget*>()) {
      const bool captioned = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget);
      if (!captioned || widget->objectName().isEmpty()) continue;
      QVERIFY2(NeededWidth(widget) <= widget->width(), qPrintable(widget->objectName()));
    }
  }
};

}  // namespace orbisk::qt::testing

QTEST_MAIN(orbisk::qt::testing::MainWindowTest)
#include "main_window_test.moc"
