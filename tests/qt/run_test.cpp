// Runs started with a real click on Start in the Qt window: rows and status as drawn, the widgets
// during a run, Stop by Escape, closing during a run, the focus, Enter, and the error box after
// freeing.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <chrono>

#include "qt/result_model.h"
#include "qt/window_look.h"
#include "tests/qt/widget_state.h"
#include "tests/qt/window_fixture.h"
#include "window/result_columns.h"
#include "window/window_sink.h"

namespace orbisk::qt::testing {
namespace {

using C = window::Control;

// A file that cannot be opened reads as empty bytes, the same as an empty file, so tests that need
// a file to be absent ask QFile::exists instead.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the first column only, through data(), so the texts come decoded and in the model's
// present order; after a sort the order changes with it.
QStringList ShownRows(const ResultModel& rows) {
  QStringList shown;
  for (int row = 0; row < rows.rowCount(); ++row) {
    shown << rows.data(rows.index(row, 0)).toString();
  }
  return shown;
}

// The whole run takes place inside this call, and the lines after it can check finished results at
// once. Whatever must happen during the run has to be set up before it with an AtRunPause, whose
// condition picks the moment and whose action then runs.
void ClickStart(WindowFixture& f) {
  QTest::mouseClick(f.Control(C::Button1), Qt::LeftButton);
}

// The progress panel is hidden at rest, so its being visible serves as the sign that a run is
// going on.
bool RunShown(WindowFixture& f) {
  return f.Control(C::Panel3)->isVisible();
}

}  // namespace

// Each test builds its own window and list, so only the look set in initTestCase is shared between
// them.
class RunTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseWindowLook(); }

  void mirrorsRunShowsDecodedRowsAndWritesFiles() {
    WindowFixture f;
    f.UseList("1221\xC6;x\r\n12345;b\r\n");
    ClickRadio(f.Control(C::RadioButton4));
    f.As<QComboBox>(C::ComboBox2)->setCurrentIndex(2);  // "Псевдо": a mirror but its last letter
    ClickStart(f);
    // C6 is "Ж" in Windows-1251. 1221Ж without its last letter is the mirror 1221, while 12345
    // gives neither 2345 nor 1234 as a mirror and goes to bad.txt. The list shows the number
    // alone; the files keep the whole line with its ";x" and its original bytes.
    QCOMPARE(ShownRows(*f.form.ListModel()), QStringList({"1221Ж"}));
    QCOMPARE(f.form.StatusPanel1()->text(), QStringLiteral("Найдено 1 номеров"));
    QCOMPARE(ReadAll(f.ResultFile("good.txt")), QByteArray("1221\xC6;x\r\n"));
    QCOMPARE(ReadAll(f.ResultFile("bad.txt")), QByteArray("12345;b\r\n"));
    QVERIFY(!f.Control(C::Panel3)->isVisible());
    QCOMPARE(DifferencesFromTheRules(f.form), QStringList());
  }

  // The lock reaches the widgets and the menu bar while the run processes events.
  // The rules' four columns as the table shows them, and a real click on a heading sorting the
  // rows it draws; the next run of another category has one column again.
  void ratingRunShowsItsColumnsAndAHeadingClickSorts() {
    WindowFixture f;
    const QSize size = f.form.size();
    // The second literal is split after \xCF because a hex escape takes in every hex digit that
    // follows: joined to 1234 it would no longer be the single byte for "П".
    f.UseList(
        "513847000\r\n\xCF"
        "1234;t\r\n777777777\r\n");
    ClickRadio(f.Control(C::RadioButton12));
    f.As<QComboBox>(C::ComboBox8)->setCurrentIndex(5);  // "Все"
    ClickStart(f);
    const ResultModel& rows = *f.form.ListModel();
    QHeaderView* headings = f.form.ListView1()->horizontalHeader();
    QCOMPARE(rows.columnCount(), 4);
    QStringList captions;
    for (int column = 0; column < rows.columnCount(); ++column) {
      captions << rows.headerData(column, Qt::Horizontal).toString();
      QCOMPARE(headings->sectionSize(column), window::kRatingColumns[column].width);
    }
    QCOMPARE(captions, QStringList({"Номер", "Класс", "Баллы", "Почему"}));
    // A status text longer than the bar, as a rating of a large list counts its classes, is cut.
    f.form.Form().SetText(C::StatusBar1,
                          "Найдено 524866 номеров: Эксклюзив 48831, Платина 54758, Золото "
                          "104046, Серебро 108246, Бронза 208985");
    // Lets a layout request posted by the new text take effect, so that a window about to grow has
    // done so before its size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(f.form.size(), size);
    QVERIFY(f.form.statusBar()->sizeHint().width() <= size.width());
    // The file held 513847000, П1234, 777777777, so this order comes from the run itself: no
    // heading has been clicked yet.
    QCOMPARE(ShownRows(rows), QStringList({"777777777", "513847000", "П1234"}));
    QCOMPARE(rows.data(rows.index(1, 1)).toString(), QStringLiteral("Золото"));
    QCOMPARE(rows.data(rows.index(1, 2)).toString(), QStringLiteral("62.0"));
    QCOMPARE(rows.data(rows.index(1, 3)).toString(), QStringLiteral("три нуля в конце"));

    // Selected only so that the check after the click can see the sort drop the selection.
    f.form.ListView1()->selectRow(0);
    // The position is in the coordinates of the header's viewport, so the clicks below are sent to
    // that viewport and not to the header itself.
    const QPoint number(headings->sectionViewportPosition(0) + 10, headings->height() / 2);
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, Qt::NoModifier, number);
    QCOMPARE(ShownRows(rows), QStringList({"513847000", "777777777", "П1234"}));
    QCOMPARE(headings->sortIndicatorSection(), 0);
    QCOMPARE(headings->sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(!f.form.ListView1()->selectionModel()->hasSelection());
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, Qt::NoModifier, number);
    QCOMPARE(ShownRows(rows), QStringList({"П1234", "777777777", "513847000"}));
    QCOMPARE(headings->sortIndicatorOrder(), Qt::DescendingOrder);

    ClickRadio(f.Control(C::RadioButton4));
    ClickStart(f);
    // The same model object serves both runs, so the reference taken above now sees the second
    // run's single column.
    QCOMPARE(rows.columnCount(), 1);
    QCOMPARE(headings->sectionSize(0), window::kResultColumnWidth);
    // Section -1 means that no column is marked as sorted: the earlier heading click leaves no
    // trace on the new run.
    QCOMPARE(headings->sortIndicatorSection(), -1);
    QCOMPARE(ShownRows(rows), QStringList({"777777777"}));
  }

  void widgetsShowTheLockDuringARun() {
    WindowFixture f;
    f.UseList(MirrorList(5, 5));
    // The callback only records what it sees. QCOMPARE and QVERIFY leave a failed test by
    // returning from the function they stand in, which inside the lambda would end the lambda
    // alone and let the run go on.
    QStringList differences;
    bool menu_locked = false;
    AtRunPause pause([&] { return RunShown(f); },
                     [&] {
                       differences = DifferencesFromTheRules(f.form);
                       menu_locked = !f.form.Action(C::N1)->isEnabled() &&
                                     !f.Control(C::Button1)->isEnabled();
                     });
    ClickStart(f);
    // The list of differences starts empty and would pass unchanged if the callback never ran;
    // this check rules that out.
    QVERIFY(pause.fired());
    QCOMPARE(differences, QStringList());
    QVERIFY(menu_locked);
    QCOMPARE(DifferencesFromTheRules(f.form), QStringList());
  }

  void escapeStopsARun() {
    WindowFixture f;
    f.UseList(MirrorList(250, 50));
    ClickRadio(f.Control(C::RadioButton4));
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    // Waiting for the caption "Поиск" puts the key press in the search, before the later stage
    // that fills the list.
    AtRunPause pause([&] { return RunShown(f) && f.As<QLabel>(C::Label1)->text() == "Поиск"; },
                     [&] { QTest::keyClick(&f.form, Qt::Key_Escape); });
    ClickStart(f);
    QVERIFY(pause.fired());
    // The list holds 250 mirrors, yet a run stopped in the search shows no rows and leaves no
    // good.txt.
    QCOMPARE(f.form.ListModel()->rowCount(), 0);
    QVERIFY(!QFile::exists(f.ResultFile("good.txt")));
    QCOMPARE(f.form.StatusPanel1()->text(), QStringLiteral("Остановлено"));
  }

  // The progress panel lies over the result list and stays whole while rows pour into it: its
  // face and Stop's are drawn over the rows.
  void progressPanelStaysWholeWhileRowsFillTheList() {
    WindowFixture f;
    f.UseList(MirrorList(200000, 0));
    ClickRadio(f.Control(C::RadioButton4));
    ClickRadio(f.Control(C::RadioButton10));  // "Normal": a pause every ten rows
    // Every pause refreshes the window, however fast this machine fills the list.
    auto now = std::chrono::steady_clock::now();
    // Each reading of this clock is one refresh interval later than the one before, so between two
    // readings the interval has always passed.
    f.form.Form().SetClock([&now] { return now += window::WindowSink::kRefreshInterval; });
    // Preset to a failure text: only the callback clears it, so an empty list at the end proves
    // that the pixels were looked at.
    QStringList covered = {"not seen"};
    AtRunPause pause(
        [&] {
          // More than a thousand rows are far more than the list has room for, so there are rows
          // behind the panel when the picture is taken.
          return RunShown(f) &&
                 f.As<QLabel>(C::Label1)->text() == QStringLiteral("Оформление результата") &&
                 f.form.ListModel()->rowCount() > 1000;
        },
        [&] {
          const QImage image = f.form.grab().toImage();
          QWidget* panel = f.Control(C::Panel3);
          QWidget* stop = f.Control(C::Button2);
          // The picture is of the whole form, so the panel and the button are both mapped to the
          // form's coordinates before their pixels are read.
          const QRect area(panel->mapTo(&f.form, QPoint(0, 0)), panel->size());
          const QRect button(stop->mapTo(&f.form, QPoint(0, 0)), stop->size());
          covered.clear();
          const auto expect = [&](int x, int y, const QColor& color, const char* where) {
            if (image.pixelColor(x, y) != color) {
              covered << QStringLiteral("%1 at %2,%3").arg(QLatin1String(where)).arg(x).arg(y);
            }
          };
          const QColor face = panel->palette().color(QPalette::Window);
          // Samples a line four pixels inside the top edge, then one inside the left edge. The
          // inset keeps clear of the bevel, whose lines lie on the outermost two pixels, so each
          // point must have exactly the face colour.
          for (int x = area.left() + 4; x < area.right() - 4; x += 3) {
            expect(x, area.top() + 4, face, "panel");
          }
          for (int y = area.top() + 4; y < area.bottom() - 4; y += 3) {
            expect(area.left() + 4, y, face, "panel");
          }
          const QColor button_face = stop->palette().color(QPalette::Button);
          // This column runs near the button's left edge, inside its border and away from the
          // caption in the middle.
          for (int y = button.top() + 6; y < button.bottom() - 6; y += 2) {
            expect(button.left() + 6, y, button_face, "Стоп");
          }
          // Ends the run here instead of letting it show all 200000 rows.
          QTest::mouseClick(stop, Qt::LeftButton);
        });
    ClickStart(f);
    QVERIFY(pause.fired());
    QCOMPARE(covered, QStringList());
  }

  void closingDuringARunEndsAfterIt() {
    WindowFixture f;
    f.UseList(MirrorList(20, 20));
    ClickRadio(f.Control(C::RadioButton4));
    bool visible_after_close = false;
    AtRunPause pause([&] { return RunShown(f); },
                     [&] {
                       // A close during a run is put off, not lost: the window stays visible here,
                       // the run still delivers all 20 rows, and the window is gone once
                       // ClickStart returns, with no second close.
                       f.form.close();
                       visible_after_close = f.form.isVisible();
                     });
    ClickStart(f);
    QVERIFY(pause.fired());
    QVERIFY2(visible_after_close, "the window stays while the run goes on");
    QCOMPARE(f.form.ListModel()->rowCount(), 20);
    QVERIFY(!f.form.isVisible());
  }

  // While a run goes on the keys reach Stop; after it, Start again, not "Отображать результат",
  // where Qt would put it and a Space would untick it.
  void focusStaysOnAButtonThroughARun() {
    WindowFixture f;
    f.UseList(MirrorList(4, 1));
    ClickRadio(f.Control(C::RadioButton4));
    // QApplication::focusWidget() is null while no window of the program is active, and the
    // callback and the checks below use its result directly.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.Control(C::Button1)->setFocus();
    QString during;
    AtRunPause pause([&] { return RunShown(f); },
                     [&] { during = QApplication::focusWidget()->objectName(); });
    // Started by a key on Start and not by ClickStart, because this test follows the keyboard
    // focus from button to button.
    QTest::keyClick(f.Control(C::Button1), Qt::Key_Space);
    QVERIFY(pause.fired());
    QCOMPARE(during, QStringLiteral("Button2"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    // The second Space goes to whatever holds the focus. It must start another run, and the box
    // must stay ticked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f.As<QCheckBox>(C::CheckBox1)->isChecked());
    // Four rows and not eight: a new run replaces the rows of the last one.
    QCOMPARE(f.form.ListModel()->rowCount(), 4);
  }

  // Enter on Stop, which holds the focus during a run, stops the run.
  void enterOnTheFocusedStopStopsTheRun() {
    WindowFixture f;
    f.UseList(MirrorList(250, 50));
    ClickRadio(f.Control(C::RadioButton4));
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QString focused;
    AtRunPause pause([&] { return RunShown(f) && f.As<QLabel>(C::Label1)->text() == "Поиск"; },
                     [&] {
                       // Noted before the key is sent, since stopping the run may move the focus.
                       focused = QApplication::focusWidget()->objectName();
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                     });
    ClickStart(f);
    QVERIFY(pause.fired());
    QCOMPARE(focused, QStringLiteral("Button2"));
    QCOMPARE(f.form.StatusPanel1()->text(), QStringLiteral("Остановлено"));
    QVERIFY(!QFile::exists(f.ResultFile("good.txt")));
  }

  void enterStartsARun() {
    WindowFixture f;
    f.UseList(MirrorList(4, 1));
    ClickRadio(f.Control(C::RadioButton4));
    // The key goes to the drop-down, not to Start, so Enter has to start the run from another
    // control.
    QTest::keyClick(f.Control(C::ComboBox2), Qt::Key_Return);
    QCOMPARE(f.form.StatusPanel1()->text(), QStringLiteral("Найдено 4 номеров"));
  }

  void errorBoxComesAfterTheWindowIsFreed() {
    WindowFixture f;
    f.UseList(MirrorList(2, 2));
    ClickRadio(f.Control(C::RadioButton4));
    // A plain file stands where the result path needs a folder: "file/folder" cannot be created
    // below it, which makes the run fail when it comes to write.
    QFile not_a_folder(f.dir.filePath(QStringLiteral("file")));
    QVERIFY(not_a_folder.open(QIODevice::WriteOnly));
    not_a_folder.close();
    f.form.Form().State().ResultDir =
        f.dir.filePath(QStringLiteral("file/folder")).toStdU16String();
    QStringList reports;
    bool freed_before_report = false;
    QString status_while_reported;
    // Takes the place of the error box and samples the window at the very moment of the report.
    // Looking after ClickStart would not tell whether the controls were freed before the message
    // or after it.
    f.form.ShowError = [&](const QString&, const QString& message) {
      reports << message;
      freed_before_report = f.Control(C::Button1)->isEnabled() && !RunShown(f);
      status_while_reported = f.form.StatusPanel1()->text();
    };
    ClickStart(f);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(QLatin1String("Cannot create folder")),
             qPrintable(reports.first()));
    QVERIFY(freed_before_report);
    // The status text is already the error when the message comes, so the user sees both together.
    QCOMPARE(status_while_reported, QStringLiteral("Ошибка файла: результат не записан"));
  }
};

}  // namespace orbisk::qt::testing

QTEST_MAIN(orbisk::qt::testing::RunTest)
#include "run_test.moc"
