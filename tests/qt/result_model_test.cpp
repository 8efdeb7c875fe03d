// The result list's Qt model over the window's rules: rows decoded as drawn, inserted in batches.
#include <QSignalSpy>
#include <QTest>

#include "qt/result_model.h"
#include "tests/qt/window_fixture.h"

namespace orbisk::qt::testing {

// The model under test is a separate one, built over the form's own rules object, so the test
// decides when it hears of new rows and can count the signals it sends.
class ResultModelTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsAreInsertedInBatchesAndDecoded() {
    WindowFixture f;
    window::MainForm& rows = f.form.Form();
    ResultModel model(rows, nullptr);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    rows.AppendRow("12345");
    rows.AppendRow("\xCF\xF0\xE8");
    rows.AppendRow("");
    // Appended rows stay out of the model until they are published and ShowRows is given the new
    // count.
    QCOMPARE(model.rowCount(), 0);
    rows.PublishRows();
    model.ShowRows(rows.Rows().Shown());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(inserted.size(), 1);
    // rowsInserted carries parent, first and last, so arguments 1 and 2 say that one signal
    // covered rows 0 to 2, the empty row included.
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    // The same count again must not announce a second insertion.
    model.ShowRows(rows.Rows().Shown());
    QCOMPARE(inserted.size(), 1);
    // The bytes CF F0 E8 are "При" in Windows-1251.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("При"));
    QCOMPARE(model.data(model.index(2, 0)).toString(), QString());
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Результат"));
    QCOMPARE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());

    rows.ClearRows();
    model.ShowRows(0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.size(), 1);
  }
};

}  // namespace orbisk::qt::testing

QTEST_MAIN(orbisk::qt::testing::ResultModelTest)
#include "result_model_test.moc"
