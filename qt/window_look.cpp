// The window font and style: the captions' widths are those of the classic UI font, so that they
// fit the fixed layout.
#include "qt/window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QStyleFactory>

namespace orbisk::qt {

QFont WindowFont() {
  QFont font;
  // The built-in font is found first; the others have the same widths.
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  font.setPixelSize(11);
  return font;
}

void UseWindowLook() {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
  }
  // A desktop may lack it: with DejaVu Sans alone, some 15 % wider, "Генератор" and
  // "Комбинация" would be clipped. The font carries its licence (SIL OFL 1.1) in its name table.
  QFontDatabase::addApplicationFont(QStringLiteral(":/orbisk/fonts/LiberationSans-Regular.ttf"));
}

}  // namespace orbisk::qt
