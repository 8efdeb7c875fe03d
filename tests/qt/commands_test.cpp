// The result list commands in the Qt window: copies reaching the system clipboard from both
// menus and the keyboard, the copy entries as their menus open, the file dialog, dropped files,
// the Result folder and the About window.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <utility>

#include "qt/result_model.h"
#include "qt/russian_texts.h"
#include "qt/window_look.h"
#include "tests/qt/window_fixture.h"

namespace orbisk::qt::testing {
namespace {

using C = window::Control;

// Drives the main window through its menus, buttons, keys and drag events, then checks what
// reached the clipboard, the fields, the dialogs and the form behind them. Each test builds its
// own WindowFixture, so no window state passes from one to the next, though the clipboard is
// shared. Where a call opens a modal window and returns only once it closes, the test first queues
// a zero timer that inspects and closes that window. What the timer saw is kept in local variables
// and compared after the call returns.
void AddRows(MainWindow& form, const QList<QByteArray>& rows) {
  for (const QByteArray& row : rows) form.Form().AppendRow(row.toStdString());
  // Published once, after the whole batch has been appended.
  form.Form().PublishRows();
}

// Adds to the present selection and doesn't clear it, so {2, 0} leaves both rows selected. A test
// that needs exactly these rows must clear the selection first.
void SelectRows(MainWindow& form, const QList<int>& rows) {
  QItemSelectionModel* selection = form.ListView1()->selectionModel();
  for (int row : rows) {
    selection->select(form.ListModel()->index(row, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

// Opens the menu the way the user does, which runs its enabling, and closes it again.
void OpenAndClose(QMenu* menu) {
  // popup() returns at once, where exec() would wait for the user and hang the test.
  menu->popup(QPoint(10, 10));
  menu->hide();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests, and a failure here stops them all. The Russian texts must be
  // loaded first because fileDialog compares labels of Qt's own dialog, such as "Отмена".
  void initTestCase() {
    QVERIFY2(UseRussianQtTexts(), "qtbase_ru.qm of qt6-translations-l10n");
    UseWindowLook();
  }

  // Column names and types must match the QFETCH lines in copy(). The menu entry travels as an int
  // and is cast back there. Each expected line ends in \r\n, the last one included.
  void copy_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("all, popup") << int(C::N3) << QList<int>() << "11111\r\nПривет\r\n33333\r\n";
    QTest::newRow("all, main menu") << int(C::N7) << QList<int>() << "11111\r\nПривет\r\n33333\r\n";
    // Row 2 is selected before row 0, yet 11111 must come first.
    QTest::newRow("selected in list order, popup")
        << int(C::N4) << QList<int>({2, 0}) << "11111\r\n33333\r\n";
    QTest::newRow("selected, main menu") << int(C::N8) << QList<int>({1}) << "Привет\r\n";
  }

  void copy() {
    QFETCH(int, entry);
    QFETCH(QList<int>, selected);
    QFETCH(QString, clipboard);
    WindowFixture f;
    // A marker text: if the command copies nothing, the comparison sees "earlier" and fails,
    // whatever a previous test left on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    // The middle row is given as Windows-1251 bytes and must reach the clipboard as the Unicode
    // text "Привет".
    AddRows(f.form, {"11111", "\xCF\xF0\xE8\xE2\xE5\xF2", "33333"});
    SelectRows(f.form, selected);
    // Both menus are opened after the rows and the selection are set, so that their enabling sees
    // them. Triggering a disabled action does nothing.
    OpenAndClose(f.form.Menu(C::PopupMenu1));
    OpenAndClose(f.form.Menu(C::N1));
    f.form.Action(static_cast<C>(entry))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  // The keys copy what "Копировать выделенное" copies, never Qt's own copy of the current cell
  // (one number, no line end).
  void keysInTheList_data() {
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Ctrl+A, Ctrl+C") << true << QList<int>() << "11111\r\nПривет\r\n33333\r\n";
    QTest::newRow("Ctrl+C, the current row among two selected")
        << false << QList<int>({2, 0}) << "11111\r\n33333\r\n";
    QTest::newRow("Ctrl+C, one row") << false << QList<int>({1}) << "Привет\r\n";
  }

  void keysInTheList() {
    QFETCH(bool, selectAll);
    QFETCH(QList<int>, selected);
    QFETCH(QString, clipboard);
    WindowFixture f;
    AddRows(f.form, {"11111", "\xCF\xF0\xE8\xE2\xE5\xF2", "33333"});
    // The list can hold the keyboard focus only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QTableView* list = f.form.ListView1();
    list->setFocus();
    // Making a row current also selects it, so the selection is cleared next, which leaves the
    // current row in place. With {2, 0}, row 2 is current and both rows end up selected, so a copy
    // of the current cell alone would give just 33333.
    list->setCurrentIndex(f.form.ListModel()->index(selected.isEmpty() ? 0 : selected.first(), 0));
    list->clearSelection();
    SelectRows(f.form, selected);
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    if (selectAll) QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  // Enabling is worked out when a menu opens, so each menu is opened again after the list changes
  // and before its entries are checked. The first opening, with no rows, must leave "copy all"
  // disabled.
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

  // An empty chosen string stands for a cancelled dialog, after which the earlier file must
  // remain. The paths are only passed along as names; the test creates no files there.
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
    // Stands in for the dialog and puts a first file in place, so that the cancelled row has
    // something to keep.
    f.form.ChooseListFile = [](const window::ListFileQuestion&) {
      return QStringLiteral("/lists/old.txt");
    };
    QTest::mouseClick(f.Control(C::Button3), Qt::LeftButton);
    int asked = 0;
    // Replaced only after the first click, so asked counts just the question under test.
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
    // The field and the form keep the name separately, so both are compared.
    QCOMPARE(QString::fromStdU16String(f.form.Form().ListFile().u16string()), shown);
  }

  // Enter on a focused "..." asks for the list file, as its click does, and starts no run.
  void enterOnTheFocusedFileButtonAsksForAFile() {
    WindowFixture f;
    // A list is ready, so a run started by mistake would have input to work on and could show in
    // the status panel.
    f.UseList("12321\r\n");
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    int asked = 0;
    f.form.ChooseListFile = [&](const window::ListFileQuestion&) {
      ++asked;
      return QString();
    };
    f.Control(C::Button3)->setFocus();
    QTest::keyClick(f.Control(C::Button3), Qt::Key_Return);
    QCOMPARE(asked, 1);
    QCOMPARE(f.form.StatusPanel1()->text(), QString());
  }

  // The dialog takes what the rules' question allows: any name, or only an existing file.
  void fileDialogMode_data() {
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<int>("mode");
    QTest::newRow("any name") << false << int(QFileDialog::AnyFile);
    QTest::newRow("an existing file") << true << int(QFileDialog::ExistingFile);
  }

  void fileDialogMode() {
    QFETCH(bool, mustExist);
    QFETCH(int, mode);
    WindowFixture f;
    // Stays -1 if no file dialog came up, which matches neither expected mode.
    int shown = -1;
    // Queued before PickListFile, whose dialog runs its own event loop. The timer fires inside
    // that loop, reads the mode and rejects the dialog, so the call returns without a name.
    QTimer::singleShot(0, &f.form, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shown = int(dialog->fileMode());
      dialog->reject();
    });
    const window::FileFilter filters[] = {{"Все файлы", ""}};
    const auto chosen = f.form.PickListFile(
        {.folder = f.dir.path().toStdU16String(), .filters = filters, .must_exist = mustExist});
    QCOMPARE(shown, mode);
    QVERIFY(!chosen);
  }

  // A message box bears the caption and the text the rules give it.
  void messageBoxShowsTheRulesCaptionAndText() {
    WindowFixture f;
    // A plain file takes the place of the parent folder, so creating file/Result fails whatever
    // rights the user running the test has.
    QFile not_a_folder(f.dir.filePath(QStringLiteral("file")));
    QVERIFY(not_a_folder.open(QIODevice::WriteOnly));
    not_a_folder.close();
    f.form.Form().State().ResultDir =
        f.dir.filePath(QStringLiteral("file/Result")).toStdU16String();
    QString caption, text;
    // Copies the texts before accept() closes the box. If no box appears, both strings stay empty
    // and the comparisons fail.
    QTimer::singleShot(0, &f.form, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      caption = box->windowTitle();
      text = box->text();
      box->accept();
    });
    f.form.Action(C::N12)->trigger();
    QCOMPARE(caption, QStringLiteral("Orbisk"));
    QVERIFY2(text.startsWith(QLatin1String("Cannot create folder")), qPrintable(text));
  }

  // The real dialog: where it opens, what it offers, in Russian, and the name it gives back.
  void fileDialog_data() {
    QTest::addColumn<QString>("listBefore");  // in the test's folder; empty for none
    QTest::addColumn<QString>("opensIn");
    QTest::newRow("first time, at the program's folder") << ""
                                                         << "";
    QTest::newRow("at the folder of the list chosen before") << "Списки/old.txt"
                                                             << "Списки";
  }

  void fileDialog() {
    QFETCH(QString, listBefore);
    QFETCH(QString, opensIn);
    WindowFixture f;
    // Made for both rows, so the first one shows that the dialog stays in the outer folder even
    // when a subfolder exists.
    QDir(f.dir.path()).mkpath(QStringLiteral("Списки"));
    if (!listBefore.isEmpty()) f.UseList("12345\r\n", listBefore);
    QString folder, look_in, cancel;
    QStringList filters;
    // Starts at a mode the test doesn't expect, so a dialog that was never seen can't pass the
    // check on it.
    QFileDialog::FileMode mode = QFileDialog::Directory;
    QTimer::singleShot(0, &f.form, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      folder = dialog->directory().absolutePath();
      mode = dialog->fileMode();
      filters = dialog->nameFilters();
      // These object names belong to the widgets of Qt's own file dialog. A native dialog of the
      // platform has no such children, so the test depends on Qt's being used.
      look_in = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
      cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("Новый.txt");
      // accept() is protected in QFileDialog and public in QDialog. The call is virtual, so the
      // file dialog's own version still runs and checks the typed name.
      static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    });
    QTest::mouseClick(f.Control(C::Button3), Qt::LeftButton);
    const QString expected = QDir(f.dir.path()).filePath(opensIn);
    QCOMPARE(folder, QDir(expected).absolutePath());
    QCOMPARE(filters, QStringList({"Текстовые файлы (*.txt)", "Все файлы (*)"}));
    QCOMPARE(look_in, QStringLiteral("Перейти к:"));
    QCOMPARE(cancel, QStringLiteral("Отмена"));
    QCOMPARE(mode, QFileDialog::AnyFile);
    // The typed name is joined to the folder the dialog opened in: the second row gives
    // Списки/Новый.txt inside the fixture's folder. The file doesn't exist, which AnyFile permits.
    QCOMPARE(f.As<QLineEdit>(C::Edit2)->text(), QDir(expected).filePath("Новый.txt"));
  }

  // A drop that would be taken is shown as one while dragging; the options stay as they were.
  void drop_data() {
    QTest::addColumn<bool>("generator");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one file") << false << QStringList({"Список.txt"}) << true;
    QTest::newRow("two files") << false << QStringList({"a.txt", "b.txt"}) << false;
    QTest::newRow("one file in Generator mode") << true << QStringList({"Список.txt"}) << false;
  }

  // Sends the drag and drop events straight to the window, with no real mouse drag. The dropped
  // files are never created; only their URLs matter here.
  void drop() {
    QFETCH(bool, generator);
    QFETCH(QStringList, names);
    QFETCH(bool, taken);
    WindowFixture f;
    // Sets the option that the drop must leave alone: RadioButton2 for Generator mode, otherwise
    // RadioButton5.
    ClickRadio(f.Control(generator ? C::RadioButton2 : C::RadioButton5));
    QList<QUrl> urls;
    for (const QString& name : names) urls << QUrl::fromLocalFile(f.dir.filePath(name));
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(200, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.form, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    // Sent even when the drag was refused, so the drop handler has to turn down two files, or
    // Generator mode, by itself.
    QDropEvent drop(QPointF(200, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.form, &drop);
    QCOMPARE(f.As<QLineEdit>(C::Edit2)->text(), taken ? f.dir.filePath(names.first()) : QString());
    // In Generator mode RadioButton4 and RadioButton2 must both be checked, so the two don't
    // exclude each other.
    QVERIFY(f.As<QAbstractButton>(generator ? C::RadioButton4 : C::RadioButton5)->isChecked());
    QCOMPARE(f.As<QAbstractButton>(C::RadioButton2)->isChecked(), generator);
  }

  void openResultFolder() {
    WindowFixture f;
    QStringList opened;
    // Replaces the call to the file manager and records the folder. Comparing the whole list also
    // proves that it was asked exactly once.
    f.form.OpenInFileManager = [&](const QString& folder) {
      opened << folder;
      return true;
    };
    OpenAndClose(f.form.Menu(C::N1));
    QCOMPARE(f.form.Action(C::N12)->text(), QStringLiteral("&Открыть папку Result"));
    QVERIFY(f.form.Action(C::N12)->isEnabled());
    f.form.Action(C::N12)->trigger();
    QCOMPARE(opened, QStringList({f.dir.filePath(QStringLiteral("Result"))}));
  }

  // Disabled while a run goes on: the whole menu is, and the entry itself too.
  void openResultFolderIsLockedDuringARun() {
    WindowFixture f;
    f.UseList(MirrorList(5, 5));
    bool locked = false;
    // Set up before the click that starts the run. Once Panel3 is visible, the second function
    // notes whether the entry is disabled.
    AtRunPause pause([&] { return f.Control(C::Panel3)->isVisible(); },
                     [&] { locked = !f.form.Action(C::N12)->isEnabled(); });
    QTest::mouseClick(f.Control(C::Button1), Qt::LeftButton);
    // Tells a run that never paused from one that paused with the entry still enabled.
    QVERIFY(pause.fired());
    QVERIFY(locked);
    QVERIFY(f.form.Action(C::N12)->isEnabled());
  }

  void aboutWindowOpensAndClosesWithOk() {
    WindowFixture f;
    QVERIFY(!f.about.isVisible());
    QVERIFY(!(f.about.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(f.about.Image1->pixmap().size(), QSize(32, 32));
    // The second round shows that the same window object can be opened again after it was closed.
    for (int time = 0; time < 2; ++time) {
      bool shown = false;
      QString version;
      // Clicks OK from inside the modal loop; without this the trigger below would never return.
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

  // By default a QDialog answers Escape with Rejected, so the check for Accepted is what proves
  // that it acts as OK.
  void escapeClosesTheAboutWindowLikeOk() {
    WindowFixture f;
    bool shown = false;
    QTimer::singleShot(0, &f.about, [&] {
      shown = f.about.isVisible();
      QTest::keyClick(&f.about, Qt::Key_Escape);
    });
    f.form.Action(C::N11)->trigger();
    QVERIFY(shown);
    QVERIFY(!f.about.isVisible());
    QCOMPARE(f.about.result(), int(QDialog::Accepted));
  }

  // Alt and the letter marked in a menu's caption open that menu, as on Windows.
  void altAndTheMarkedLetterOpenTheMenu() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    const std::pair<C, char16_t> menus[] = {{C::N1, u'М'}, {C::N2, u'П'}};
    for (const auto& [menu, letter] : menus) {
      // The key as a Russian keyboard gives it: QTest::keyClick takes Latin keys alone.
      const QString text = QChar(letter);
      // Qt's key codes for letters match the Unicode values of the capitals, so the Cyrillic
      // letter can be cast to Qt::Key. The text is passed along with it, as a keyboard would.
      QTest::sendKeyEvent(QTest::Press, &f.form, Qt::Key(letter), text, Qt::AltModifier);
      QTest::sendKeyEvent(QTest::Release, &f.form, Qt::Key(letter), text, Qt::AltModifier);
      // Polls for a while, since the menu may open only after further events are handled.
      QTRY_VERIFY(f.form.Menu(menu)->isVisible());
      // An open menu takes the keyboard, so it is closed before the next letter is sent.
      f.form.Menu(menu)->hide();
    }
  }
};

}  // namespace orbisk::qt::testing

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(orbisk::qt::testing::CommandsTest)
#include "commands_test.moc"
