// The pieces under the window: Windows-1251 text, the result rows' model and the bar's scale.
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <limits>
#include <string>

#include "cp1251_text.h"
#include "result_model.h"
#include "window_sink.h"

namespace orbisk::ui::testing {

// Checks the conversion between QString and Windows-1251 bytes in both directions, the mapping of
// a 64-bit position to a bar step, and a list model that holds appended rows back until they are
// published. The functions ending in _data fill tables, and Qt Test runs the slot of the same name
// once per table row, where QFETCH reads the columns by name. The slots share no state: each
// builds the values or the model it needs.
class RowsAndTextTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTextToWindows1251_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("digits and letters") << "x12yz" << QByteArray("x12yz");
    QTest::newRow("Cyrillic") << "Жж" << QByteArray("\xC6\xE6");
    QTest::newRow("euro sign of the code page") << "€" << QByteArray("\x88");
    QTest::newRow("outside the code page keeps its place") << "1中2" << QByteArray("1?2");
    // The emoji takes two UTF-16 units in a QString but must give one "?", so the conversion has
    // to go by code points and not by QChar.
    QTest::newRow("beyond the BMP is one character") << "7😀7" << QByteArray("7?7");
    QTest::newRow("empty") << "" << QByteArray();
  }

  void typedTextToWindows1251() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(Cp1251FromText(typed)), bytes);
  }

  void everyByteSurvivesDisplayAndBack() {
    std::string all;
    // The counter is an int because a byte-sized one could never reach 256. The string starts with
    // byte 0, so its length must be carried along and not taken from a terminator.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString shown = TextFromCp1251(all);
    QCOMPARE(shown.size(), 256);
    QCOMPARE(shown.at(0xC0), QChar(0x0410));
    QCOMPARE(shown.at(0xB9), QChar(0x2116));
    QCOMPARE(QByteArray::fromStdString(Cp1251FromText(shown)), QByteArray::fromStdString(all));
  }

  void barStep_data() {
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<int>("step");
    const qint64 huge = std::numeric_limits<qint64>::max();
    QTest::newRow("middle") << qint64(0) << qint64(100) << qint64(50) << kBarSteps / 2;
    QTest::newRow("end") << qint64(0) << qint64(100) << qint64(100) << kBarSteps;
    QTest::newRow("empty range") << qint64(0) << qint64(0) << qint64(0) << 0;
    // An end below the start is legal input here: 0 to -1 must give step 0.
    QTest::newRow("range of one row shown at 0") << qint64(0) << qint64(-1) << qint64(0) << 0;
    QTest::newRow("below the range") << qint64(10) << qint64(20) << qint64(5) << 0;
    QTest::newRow("above the range") << qint64(10) << qint64(20) << qint64(25) << kBarSteps;
    // Both numbers exceed a 32-bit int, and 2.5 of 10 billion is a quarter of the bar.
    QTest::newRow("beyond int") << qint64(0) << qint64(10'000'000'000) << qint64(2'500'000'000)
                                << kBarSteps / 4;
    // Multiplying this position by a step count above 1 would overflow qint64, so the scaling must
    // avoid that and still reach the last step.
    QTest::newRow("whole 64-bit range") << qint64(0) << huge << huge << kBarSteps;
  }

  void barStep() {
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(qint64, position);
    QFETCH(int, step);
    QCOMPARE(BarStep(minimum, maximum, position), step);
  }

  // Rows reach the view in one insertion per batch, and only when published.
  void rowsArePublishedInBatches() {
    ResultModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.AppendRow("12345");
    model.AppendRow("\xCF\xF0\xE8");
    model.AppendRow("");
    QCOMPARE(model.rowCount(), 0);
    model.PublishRows();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(inserted.size(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row, so three rows in one batch
    // read as 0 and 2.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    // With nothing waiting, publishing must not announce an empty insertion.
    model.PublishRows();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("При"));
    QCOMPARE(model.data(model.index(2, 0)).toString(), QString());
    QCOMPARE(model.Row(0), std::string_view("12345"));
    QCOMPARE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());

    // Clear also drops rows that are appended but not yet published, so the later PublishRows has
    // nothing to show.
    model.AppendRow("55555");
    model.Clear();
    model.PublishRows();
    QCOMPARE(model.rowCount(), 0);
  }
};

}  // namespace orbisk::ui::testing

QTEST_MAIN(orbisk::ui::testing::RowsAndTextTest)
#include "rows_and_text_test.moc"
