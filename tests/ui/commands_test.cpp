// The result list commands: copying rows, enabling the copy entries of both menus, choosing the
// list file, and the About window.
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "result_model.h"
#include "window_fixture.h"
#include "window_look.h"

namespace orbisk::ui::testing {
namespace {

// Appends the raw bytes of each row and publishes once after the whole batch. Call it before
// SelectRows, which needs the rows to be in the model to take their indexes.
void AddRows(TForm1& form, const QList<QByteArray>& rows) {
  for (const QByteArray& row : rows) form.ResultRows()->AppendRow(row.toStdString());
  form.ResultRows()->PublishRows();
}

// Adds each row to the selection in the order given. The Select flag without Clear keeps the rows
// picked before, so {3, 1} leaves both selected, and an empty list changes nothing.
void SelectRows(TForm1& form, const QList<int>& rows) {
  QItemSelectionModel* selection = form.ListView1->selectionModel();
  for (int row : rows) {
    selection->select(form.ResultRows()->index(row, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

// Opens the menu the way the user does, which runs its enabling, and closes it again.
void OpenAndClose(QMenu* menu) {
  // popup() returns at once, where exec() would block the test until the menu closed. Hiding the
  // menu keeps it from catching the events of the next step.
  menu->popup(QPoint(10, 10));
  menu->hide();
}

}  // namespace

// Each test builds its own WindowFixture, so rows, selection and file name start afresh. The
// clipboard belongs to the whole process and carries over between tests.
class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseWindowStyle(); }

  void copy_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<QByteArray>>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("clipboard");
    const QList<QByteArray> two = {"123456", "777777"};
    // The second row holds the Windows-1251 bytes of "Привет": rows go in as bytes and must come
    // out of the clipboard as Unicode text.
    const QList<QByteArray> five = {"11111", "\xCF\xF0\xE8\xE2\xE5\xF2", "33333", "44444", "55555"};
    QTest::newRow("all, popup") << "N3" << two << QList<int>() << "123456\r\n777777\r\n";
    QTest::newRow("all, main menu") << "N7" << two << QList<int>() << "123456\r\n777777\r\n";
    QTest::newRow("all, Windows-1251 row decoded")
        << "N3" << five << QList<int>() << "11111\r\nПривет\r\n33333\r\n44444\r\n55555\r\n";
    // Indexes count from 0. Row 3 is selected before row 1, yet row 1 has to be copied first.
    QTest::newRow("selected in list order, popup")
        << "N4" << five << QList<int>({3, 1}) << "Привет\r\n44444\r\n";
    QTest::newRow("selected in list order, main menu")
        << "N8" << five << QList<int>({3, 1}) << "Привет\r\n44444\r\n";
    // Row 2 is selected twice and rows 2 to 4 adjoin; each must still be copied exactly once.
    QTest::newRow("selected rows that overlap")
        << "N4" << five << QList<int>({4, 2, 3, 2}) << "33333\r\n44444\r\n55555\r\n";
  }

  void copy() {
    QFETCH(QString, entry);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(QList<int>, selected);
    QFETCH(QString, clipboard);
    WindowFixture f;
    // A known text goes in first, so a command that copies nothing fails instead of passing on
    // what the previous data row left there.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    AddRows(f.form, rows);
    SelectRows(f.form, selected);
    // The menus are opened after the rows and the selection are in place, because opening them is
    // what sets the enabled state of their entries.
    OpenAndClose(f.form.PopupMenu1);
    OpenAndClose(f.form.N1);
    f.form.findChild<QAction*>(entry)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  void copyEntriesFollowTheList_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("some");
    QTest::newRow("empty list") << 0 << QList<int>() << false << false;
    QTest::newRow("rows, none selected") << 3 << QList<int>() << true << false;
    QTest::newRow("rows, one selected") << 3 << QList<int>({2}) << true << true;
  }

  void copyEntriesFollowTheList() {
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(bool, all);
    QFETCH(bool, some);
    WindowFixture f;
    AddRows(f.form, QList<QByteArray>(rows, QByteArray("12345")));
    SelectRows(f.form, selected);
    OpenAndClose(f.form.PopupMenu1);
    QCOMPARE(f.form.N3->isEnabled(), all);
    QCOMPARE(f.form.N4->isEnabled(), some);
    OpenAndClose(f.form.N1);
    QCOMPARE(f.form.N7->isEnabled(), all);
    QCOMPARE(f.form.N8->isEnabled(), some);
  }

  void fileChoice_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::newRow("... chosen") << false << "/lists/new.txt"
                                << "/lists/new.txt";
    QTest::newRow("... cancelled") << false << ""
                                   << "/lists/old.txt";
    QTest::newRow("Выбрать файл chosen") << true << "/lists/new.txt"
                                         << "/lists/new.txt";
    QTest::newRow("Выбрать файл cancelled") << true << ""
                                            << "/lists/old.txt";
  }

  void fileChoice() {
    QFETCH(bool, byMenu);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    WindowFixture f;
    f.form.Edit2->setText(QStringLiteral("/lists/old.txt"));
    int asked = 0;
    // Answers in place of a file dialog, which would wait for a user. An empty answer means the
    // choice was cancelled, and Edit2 must then keep the old path.
    f.form.ChooseListFile = [&] {
      ++asked;
      return chosen;
    };
    if (byMenu) {
      f.form.N5->trigger();
    } else {
      QTest::mouseClick(f.form.Button3, Qt::LeftButton);
    }
    QCOMPARE(asked, 1);
    QCOMPARE(f.form.Edit2->text(), shown);
  }

  void aboutWindowOpensAndClosesWithOk() {
    WindowFixture f;
    QVERIFY(!f.about.isVisible());
    QVERIFY(!(f.about.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f.about.Image1->pixmap().size(), QSize(32, 32));
    // The second pass shows that the window can be opened again after it was closed.
    for (int time = 0; time < 2; ++time) {
      bool shown = false;
      QString version;
      // Queued before the trigger, because opening the modal window holds up this function until
      // it closes. The lambda runs from the event loop meanwhile and stores what it sees in
      // locals: a failed QVERIFY inside it would only leave the lambda.
      QTimer::singleShot(0, &f.about, [&] {
        shown = f.about.isVisible() && f.about.isModal();
        version = f.about.Label2->text();
        QTest::mouseClick(f.about.Button1, Qt::LeftButton);
      });
      f.form.N11->trigger();
      QVERIFY(shown);
      QCOMPARE(version, QStringLiteral("Версия 2.0"));
      QVERIFY(!f.about.isVisible());
      // Accepted tells a close through OK from a rejected dialog.
      QCOMPARE(f.about.result(), int(QDialog::Accepted));
    }
  }
};

}  // namespace orbisk::ui::testing

QTEST_MAIN(orbisk::ui::testing::CommandsTest)
#include "commands_test.moc"
