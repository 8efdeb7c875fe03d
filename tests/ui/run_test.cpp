// Runs started with a real click on Start: the lock while a run goes on, Stop, closing the window
// during a run, errors, and the result rows and files a run leaves.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "result_model.h"
#include "window_fixture.h"
#include "window_look.h"

namespace orbisk::ui::testing {
namespace {

// Drives the window through runs and checks what they leave: rows in the model, status text,
// result files and the enabled state of controls. A test builds its own WindowFixture, sets up the
// input and mode, and calls ClickStart, which comes back after the run has ended, so the checks
// can follow directly. To act in the middle of a run, a test creates an AtRunPause with a
// condition and an action before the click. It then checks fired(), since otherwise a run that
// never met the condition could pass unnoticed. ReadAll gives an empty array for a file that can't
// be opened, so comparing with real content also proves that the file exists.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads through data() with its default display role, so tests compare the decoded text a view
// would get and not the stored bytes.
QStringList ShownRows(const ResultModel& rows) {
  QStringList shown;
  for (int row = 0; row < rows.rowCount(); ++row) {
    shown << rows.data(rows.index(row, 0)).toString();
  }
  return shown;
}

void ClickStart(TForm1& form) {
  QTest::mouseClick(form.Button1, Qt::LeftButton);
}

// Counts the times a widget is shown.
class ShowCounter : public QObject {
 public:
  // The counter doesn't own the widget. Qt drops the filter when either object is destroyed.
  explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Counting Show events also catches a widget that was hidden again before the test could look
    // at it.
    if (event->type() == QEvent::Show) ++shown;
    // Returning false passes the event on, so the watched widget behaves as it would without the
    // counter.
    return false;
  }
};

// Enabled state of each named control, the main menu's top items as "N1" and "N2".
std::map<QString, bool> EnabledStates(WindowFixture& f, const QStringList& names) {
  std::map<QString, bool> states;
  for (const QString& name : names) {
    if (name == QLatin1String("N1")) {
      // A QMenu is a widget of its own. The entry in the menu bar is its action, so the enabled
      // state is read there.
      states[name] = f.form.N1->menuAction()->isEnabled();
    } else if (name == QLatin1String("N2")) {
      states[name] = f.form.N2->menuAction()->isEnabled();
    } else {
      states[name] = f.Control(name)->isEnabled();
    }
  }
  return states;
}

}  // namespace

class RunTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test, so the style is set before any window is built.
  void initTestCase() { UseWindowStyle(); }

  void mirrorsRunShowsRowsAndWritesFiles() {
    WindowFixture f;
    f.UseList("12321;a\r\n12345;b\r\n55555\r\n");
    ClickRadio(f.form.RadioButton4);
    ClickStart(f.form);
    // 12321 and 55555 read the same backwards and 12345 doesn't. Rows hold only the number, while
    // the files below keep the whole line with its text after the semicolon.
    QCOMPARE(ShownRows(*f.form.ResultRows()), QStringList({"12321", "55555"}));
    QCOMPARE(f.form.StatusPanel1->text(), QStringLiteral("Найдено 2 номеров"));
    QCOMPARE(ReadAll(f.ResultFile("good.txt")), QByteArray("12321;a\r\n55555\r\n"));
    QCOMPARE(ReadAll(f.ResultFile("bad.txt")), QByteArray("12345;b\r\n"));
    QVERIFY(!f.form.Panel3->isVisible());
    QVERIFY2(f.form.N7->isEnabled(), "the end of a run refreshes the main menu's copy entries");
  }

  void rowsShowDecodedFromWindows1251() {
    WindowFixture f;
    // The semicolon also ends the hex escape; a hex digit right after \xC6 would be taken as part
    // of it.
    f.UseList("1221\xC6;x\r\n");
    ClickRadio(f.form.RadioButton4);
    f.form.ComboBox2->setCurrentIndex(2);  // "Псевдо": a mirror once the last letter is dropped
    ClickStart(f.form);
    QCOMPARE(ShownRows(*f.form.ResultRows()), QStringList({QStringLiteral("1221Ж")}));
  }

  void uncheckedShowResultsLeavesTheListEmpty() {
    WindowFixture f;
    f.UseList(MirrorList(3, 2));
    ClickRadio(f.form.RadioButton4);
    f.form.CheckBox1->setChecked(false);
    ClickStart(f.form);
    QCOMPARE(f.form.ResultRows()->rowCount(), 0);
    // The status still counts the 3 mirrors found, so the count must not depend on the rows shown.
    QCOMPARE(f.form.StatusPanel1->text(), QStringLiteral("Найдено 3 номеров"));
    QVERIFY(!f.form.N7->isEnabled());
  }

  void generatorFindsTheSixDigitMirrorsOfTheDefaultRange() {
    WindowFixture f;
    ClickRadio(f.form.RadioButton2);
    ClickStart(f.form);
    // The first three digits, 100 to 999, fix the last three, which gives 900 mirrors: 100 gives
    // 100001 and 101 gives 101101.
    QCOMPARE(f.form.ResultRows()->rowCount(), 900);
    QCOMPARE(ShownRows(*f.form.ResultRows()).first(), QStringLiteral("100001"));
    QCOMPARE(f.form.StatusPanel1->text(), QStringLiteral("Найдено 900 номеров"));
    const QByteArray generated = ReadAll(f.ResultFile("generated.txt"));
    // As many line ends as numbers means that the last line is ended too.
    QCOMPARE(generated.count("\r\n"), 900);
    QVERIFY(generated.startsWith("100001\r\n101101\r\n"));
    QVERIFY(!QFile::exists(f.ResultFile("good.txt")));
  }

  void generatorRefusesABadRangeAndFreesTheWindow() {
    WindowFixture f;
    ClickRadio(f.form.RadioButton2);
    // 500 to 400 is a reversed range. The run must end with a message, no rows and a window ready
    // for another start.
    f.form.Edit3->setText(QStringLiteral("500"));
    f.form.Edit4->setText(QStringLiteral("400"));
    ClickStart(f.form);
    QCOMPARE(f.form.StatusPanel1->text(), QStringLiteral("Начало диапазона больше конца"));
    QCOMPARE(f.form.ResultRows()->rowCount(), 0);
    QVERIFY(f.form.Button1->isEnabled());
    QVERIFY(!f.form.Panel3->isVisible());
  }

  // While a run goes on only Stop, "Отображать результат" and the result list respond.
  void optionsAreLockedDuringARun_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("search") << "RadioButton1";
    QTest::newRow("generator") << "RadioButton2";
  }

  void optionsAreLockedDuringARun() {
    QFETCH(QString, mode);
    WindowFixture f;
    f.UseList(MirrorList(5, 5));
    ClickRadio(qobject_cast<QAbstractButton*>(f.Control(mode)));
    const bool search = mode == QLatin1String("RadioButton1");
    const QStringList locked = {"RadioButton1",
                                "RadioButton2",
                                "RadioButton3",
                                "RadioButton4",
                                "RadioButton5",
                                "RadioButton6",
                                "RadioButton7",
                                "RadioButton8",
                                "RadioButton9",
                                "RadioButton10",
                                "RadioButton11",
                                "ComboBox1",
                                "ComboBox2",
                                "ComboBox3",
                                "ComboBox4",
                                "ComboBox5",
                                "ComboBox6",
                                "ComboBox7",
                                "Button1",
                                "Button3",
                                "Edit2",
                                "Edit3",
                                "Edit4",
                                "Label3",
                                "Label4",
                                "N1",
                                "N2"};
    const QStringList usable = {"Button2", "CheckBox1", "ListView1"};
    std::map<QString, bool> during;
    bool panel_shown = false;
    // Waiting for the panel skips the run's earlier pauses, at which the controls are not locked
    // yet.
    AtRunPause pause([&] { return f.form.Panel3->isVisible(); },
                     [&] {
                       // The states are only recorded here and checked after the run, because a
                       // failing QVERIFY inside the lambda would leave just the lambda and not the
                       // test.
                       panel_shown = f.form.Panel3->isVisible();
                       during = EnabledStates(f, locked + usable);
                     });
    ClickStart(f.form);
    // This must come before the loops: if the action never ran, the map would be empty and
    // during[name] would give false, which passes for every locked control.
    QVERIFY(pause.fired());
    QVERIFY(panel_shown);
    for (const QString& name : locked) QVERIFY2(!during[name], qPrintable(name));
    for (const QString& name : usable) QVERIFY2(during[name], qPrintable(name));

    QVERIFY(!f.form.Panel3->isVisible());
    const auto after = EnabledStates(f, locked + usable);
    const QString checked_variant = search ? "ComboBox1" : "ComboBox2";
    for (const QString& name : locked + usable) {
      // After the run only the combo box of the checked variant is enabled again. In generator
      // mode that is ComboBox2, while the other six stay disabled and controls that aren't combo
      // boxes are expected back, apart from the exception below.
      bool expected = !name.startsWith(QLatin1String("ComboBox")) || name == checked_variant;
      if (name == QLatin1String("RadioButton3")) expected = search;  // no pairs in Generator mode
      QVERIFY2(after.at(name) == expected, qPrintable(name));
    }
  }

  // A Stop is seen at the run's next look at its flag: what the stages finished stays.
  void stopInsideARun_data() {
    QTest::addColumn<QString>("phase");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("filesWritten");
    QTest::addColumn<QString>("status");
    // The phase column is compared with the text of Label1 to choose the stage to stop in. A Stop
    // during loading leaves the status empty, and one during the scan leaves the count of loaded
    // numbers, 250 + 50 = 300. By the display stage the files are already written, so a Stop there
    // cuts only the rows: 0 to 100 make 101 of 250.
    QTest::newRow("loading, Stop button") << "Загрузка" << false << 0 << false << "";
    QTest::newRow("scan, Stop button") << "Поиск" << false << 0 << false << "Загружено 300 номеров";
    QTest::newRow("scan, Escape") << "Поиск" << true << 0 << false << "Загружено 300 номеров";
    // With "Fast" rows pause every 100: the Stop at row 0 is seen after row 100.
    QTest::newRow("display, Stop button")
        << "Оформление результата" << false << 101 << true << "Найдено 250 номеров";
  }

  void stopInsideARun() {
    QFETCH(QString, phase);
    QFETCH(bool, byEscape);
    QFETCH(int, rows);
    QFETCH(bool, filesWritten);
    QFETCH(QString, status);
    WindowFixture f;
    f.UseList(MirrorList(250, 50));
    ClickRadio(f.form.RadioButton4);
    // Key input belongs to the active window, so the Escape case waits for activation before the
    // run starts.
    if (byEscape) QVERIFY(QTest::qWaitForWindowActive(&f.form));
    AtRunPause pause([&] { return f.form.Panel3->isVisible() && f.form.Label1->text() == phase; },
                     [&] {
                       if (byEscape) {
                         QTest::keyClick(&f.form, Qt::Key_Escape);
                       } else {
                         QTest::mouseClick(f.form.Button2, Qt::LeftButton);
                       }
                     });
    ClickStart(f.form);
    QVERIFY(pause.fired());
    QCOMPARE(f.form.ResultRows()->rowCount(), rows);
    QCOMPARE(QFile::exists(f.ResultFile("good.txt")), filesWritten);
    QCOMPARE(f.form.StatusPanel1->text(), status);
    QVERIFY(f.form.Button1->isEnabled());
  }

  void closingDuringARunEndsAfterIt() {
    WindowFixture f;
    f.UseList(MirrorList(20, 20));
    ClickRadio(f.form.RadioButton4);
    bool visible_after_close = false;
    AtRunPause pause([&] { return f.form.Panel3->isVisible(); },
                     [&] {
                       // Closing during a run must only be noted: the window stays, all 20 rows
                       // and the file are still produced, and the window goes away once the run is
                       // over.
                       f.form.close();
                       // Visibility is read right after close(), because by the time ClickStart
                       // returns the window is already gone.
                       visible_after_close = f.form.isVisible();
                     });
    ClickStart(f.form);
    QVERIFY(pause.fired());
    QVERIFY2(visible_after_close, "the window stays while the run goes on");
    QCOMPARE(f.form.ResultRows()->rowCount(), 20);
    QVERIFY2(QFile::exists(f.ResultFile("good.txt")), "the run went on to its end");
    QVERIFY(!f.form.isVisible());
  }

  // Start is still enabled at the run's first pauses, before the lock.
  void secondClickBeforeTheLockStartsNoRunInsideTheRun() {
    WindowFixture f;
    f.UseList(MirrorList(3, 3));
    ClickRadio(f.form.RadioButton4);
    ShowCounter progress_panel(f.form.Panel3);
    // The condition is the reverse of the other tests': it picks a pause before the panel appears,
    // when a click on Start still gets through.
    AtRunPause pause([&] { return !f.form.Panel3->isVisible(); }, [&] { ClickStart(f.form); });
    ClickStart(f.form);
    QVERIFY(pause.fired());
    // A run nested in the first would show the panel again and make this 2. The row count alone
    // says less, since both runs would read the same list.
    QCOMPARE(progress_panel.shown, 1);
    QCOMPARE(f.form.ResultRows()->rowCount(), 3);
  }

  void enterStartsARun() {
    WindowFixture f;
    f.UseList(MirrorList(4, 1));
    ClickRadio(f.form.RadioButton4);
    // The key goes to a combo box and not to the button, so Return must start a run while the
    // focus is elsewhere in the window.
    QTest::keyClick(f.form.ComboBox2, Qt::Key_Return);
    QCOMPARE(f.form.StatusPanel1->text(), QStringLiteral("Найдено 4 номеров"));
  }

  void errorDuringARunIsShownAfterTheWindowIsFreed() {
    WindowFixture f;
    f.UseList(MirrorList(2, 2));
    ClickRadio(f.form.RadioButton4);
    // The folder doesn't exist, so opening good.txt for writing fails in the middle of the run.
    // encodeName turns the path into the bytes used for file names, as the field takes a
    // std::string.
    f.form.State().ResultDir = QFile::encodeName(f.dir.filePath("absent/folder")).toStdString();
    QStringList reports;
    bool freed_before_report = false;
    // Replacing the handler lets the test keep the message and read the window's state at the
    // moment of the report. After ClickStart it would be too late to tell which came first.
    f.form.ShowRunError = [&](const QString& message) {
      reports << message;
      freed_before_report = f.form.Button1->isEnabled() && !f.form.Panel3->isVisible();
    };
    ClickStart(f.form);
    QCOMPARE(reports.size(), 1);
    // The report must name the file that failed.
    QVERIFY2(reports.first().contains(QLatin1String("good.txt")), qPrintable(reports.first()));
    QVERIFY(freed_before_report);
    QVERIFY(f.form.N1->menuAction()->isEnabled());
  }

  // The scan had set "Найдено 2 номеров" when writing good.txt failed: the status bar read as if
  // the run had gone well.
  void statusBarSaysThatAFailedRunFailed() {
    WindowFixture f;
    f.UseList(MirrorList(2, 2));
    ClickRadio(f.form.RadioButton4);
    f.form.State().ResultDir = QFile::encodeName(f.dir.filePath("absent/folder")).toStdString();
    QString status_while_reported;
    // The status is sampled during the report and again after the run, so the failure text must be
    // set before the user is told and must not be overwritten later.
    f.form.ShowRunError = [&](const QString&) {
      status_while_reported = f.form.StatusPanel1->text();
    };
    ClickStart(f.form);
    QCOMPARE(status_while_reported, QStringLiteral("Ошибка файла: результат не записан"));
    QCOMPARE(f.form.StatusPanel1->text(), QStringLiteral("Ошибка файла: результат не записан"));
  }

  void secondRunClearsTheRowsOfTheFirst() {
    WindowFixture f;
    // The first argument of MirrorList is the number of mirrors and the second the number of other
    // entries, so this list gives 3 rows.
    f.UseList(MirrorList(3, 0));
    ClickRadio(f.form.RadioButton4);
    ClickStart(f.form);
    QCOMPARE(f.form.ResultRows()->rowCount(), 3);
    f.UseList(MirrorList(1, 4), QStringLiteral("second.txt"));
    ClickStart(f.form);
    // The second list holds one mirror, 1000000001. Rows left over from the first run would make
    // four.
    QCOMPARE(ShownRows(*f.form.ResultRows()), QStringList({"1000000001"}));
  }
};

}  // namespace orbisk::ui::testing

QTEST_MAIN(orbisk::ui::testing::RunTest)
#include "run_test.moc"
