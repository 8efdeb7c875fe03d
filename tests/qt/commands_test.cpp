// The result list commands in the Qt window: copies reaching the system clipboard from both
// menus and the keyboard, the copy entries as their menus open, the file dialog, a dropped file
// and the About window.
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include "result_model.h"
#include "window_fixture.h"
#include "window_look.h"

namespace orbisk::qt::testing {
namespace {

using C = window::Control;

void AddRows(TForm1& form, const QList<QByteArray>& rows) {
  for (const QByteArray& row : rows) form.Form().AppendRow(row.toStdString());
  form.Form().PublishRows();
}

void SelectRows(TForm1& form, const QList<int>& rows) {
  QItemSelectionModel* selection = form.ListView1()->selectionModel();
  for (int row : rows) {
    selection->select(form.ResultRows()->index(row, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

// Opens the menu the way the user does, which runs its enabling, and closes it again.
void OpenAndClose(QMenu* menu) {
  menu->popup(QPoint(10, 10));
  menu->hide();
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseWindowLook(); }

  void copy_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("all, popup") << int(C::N3) << QList<int>() << "11111\r\nПривет\r\n33333\r\n";
    QTest::newRow("all, main menu") << int(C::N7) << QList<int>() << "11111\r\nПривет\r\n33333\r\n";
    QTest::newRow("selected in list order, popup")
        << int(C::N4) << QList<int>({2, 0}) << "11111\r\n33333\r\n";
    QTest::newRow("selected, main menu") << int(C::N8) << QList<int>({1}) << "Привет\r\n";
  }

  void copy() {
    QFETCH(int, entry);
    QFETCH(QList<int>, selected);
    QFETCH(QString, clipboard);
    WindowFixture f;
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    AddRows(f.form, {"11111", "\xCF\xF0\xE8\xE2\xE5\xF2", "33333"});
    SelectRows(f.form, selected);
    OpenAndClose(f.form.Menu(C::PopupMenu1));
    OpenAndClose(f.form.Menu(C::N1));
    f.form.Action(static_cast<C>(entry))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  void ctrlAThenCtrlCInTheListCopiesEveryRow() {
    WindowFixture f;
    AddRows(f.form, {"11111", "22222"});
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    f.form.ListView1()->setFocus();
    QTest::keyClick(f.form.ListView1(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.form.ListView1(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("11111\r\n22222\r\n"));
  }

  void copyEntriesFollowTheListAsTheirMenusOpen() {
    WindowFixture f;
    OpenAndClose(f.form.Menu(C::PopupMenu1));
    QVERIFY(!f.form.Action(C::N3)->isEnabled());
    AddRows(f.form, {"12345", "12345"});
    SelectRows(f.form, {1});
    OpenAndClose(f.form.Menu(C::PopupMenu1));
    QVERIFY(f.form.Action(C::N3)->isEnabled());
    QVERIFY(f.form.Action(C::N4)->isEnabled());
    OpenAndClose(f.form.Menu(C::N1));
    QVERIFY(f.form.Action(C::N7)->isEnabled());
    QVERIFY(f.form.Action(C::N8)->isEnabled());
  }

  void fileChoice_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::newRow("... chosen") << false << "/lists/Новый.txt"
                                << "/lists/Новый.txt";
    QTest::newRow("... cancelled") << false << ""
                                   << "/lists/old.txt";
    QTest::newRow("Выбрать файл chosen") << true << "/lists/Новый.txt"
                                         << "/lists/Новый.txt";
  }

  void fileChoice() {
    QFETCH(bool, byMenu);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    WindowFixture f;
    f.form.ChooseListFile = [](const window::ListFileQuestion&) {
      return QStringLiteral("/lists/old.txt");
    };
    QTest::mouseClick(f.Control(C::Button3), Qt::LeftButton);
    int asked = 0;
    f.form.ChooseListFile = [&](const window::ListFileQuestion&) {
      ++asked;
      return chosen;
    };
    if (byMenu) {
      f.form.Action(C::N5)->trigger();
    } else {
      QTest::mouseClick(f.Control(C::Button3), Qt::LeftButton);
    }
    QCOMPARE(asked, 1);
    QCOMPARE(f.As<QLineEdit>(C::Edit2)->text(), shown);
    QCOMPARE(QString::fromStdU16String(f.form.Form().ListFile().u16string()), shown);
  }

  void droppedFileBecomesTheListFile() {
    WindowFixture f;
    const QString path = f.dir.filePath(QStringLiteral("Список.txt"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(200, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.form, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(200, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.form, &drop);
    QCOMPARE(f.As<QLineEdit>(C::Edit2)->text(), path);
  }

  void aboutWindowOpensAndClosesWithOk() {
    WindowFixture f;
    QVERIFY(!f.about.isVisible());
    QVERIFY(!(f.about.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f.about.Image1->pixmap().size(), QSize(32, 32));
    for (int time = 0; time < 2; ++time) {
      bool shown = false;
      QString version;
      QTimer::singleShot(0, &f.about, [&] {
        shown = f.about.isVisible() && f.about.isModal();
        version = f.about.Labels.at(1)->text();
        QTest::mouseClick(f.about.Button1, Qt::LeftButton);
      });
      f.form.Action(C::N11)->trigger();
      QVERIFY(shown);
      QCOMPARE(version, QStringLiteral("Версия 2.0"));
      QVERIFY(!f.about.isVisible());
      QCOMPARE(f.about.result(), int(QDialog::Accepted));
    }
  }
};

}  // namespace orbisk::qt::testing

QTEST_MAIN(orbisk::qt::testing::CommandsTest)
#include "commands_test.moc"
