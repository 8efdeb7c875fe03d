// The Qt window on a desktop whose only font is DejaVu Sans (a fontconfig setup of the test's own):
// the captions that such a font clips are whole with the font built into the program.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyleFactory>
#include <QTest>

#include "qt/window_look.h"
#include "tests/qt/caption_fit.h"
#include "tests/qt/window_fixture.h"

namespace orbisk::qt::testing {

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows"))); }

  // What the test stands on: no other font, and the window's font falls back to DejaVu Sans,
  // which clips the captions the layout was drawn for in a narrower font.
  void withoutTheBuiltInFontCaptionsAreClipped() {
    // Qt adds the generic names ("Sans Serif", "Monospace"); each stands for DejaVu Sans here.
    for (const QString& family : QFontDatabase::families()) {
      QCOMPARE(QFontInfo(QFont(family)).family(), QStringLiteral("DejaVu Sans"));
    }
    QCOMPARE(QFontInfo(WindowFont()).family(), QStringLiteral("DejaVu Sans"));
    WindowFixture f;
    const QString clipped = ClippedCaptions(f).join(QStringLiteral(", "));
    for (const char* name : {"RadioButton2", "RadioButton7", "RadioButton9", "Label3"}) {
      QVERIFY2(clipped.contains(QLatin1String(name)), qPrintable(clipped));
    }
  }

  void withTheBuiltInFontEveryCaptionIsWhole() {
    UseWindowLook();
    QCOMPARE(QFontInfo(WindowFont()).family(), QStringLiteral("Liberation Sans"));
    WindowFixture f;
    QCOMPARE(QFontInfo(f.form.font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(ClippedCaptions(f), QStringList());
  }
};

}  // namespace orbisk::qt::testing

QTEST_MAIN(orbisk::qt::testing::FontsTest)
#include "fonts_test.moc"
