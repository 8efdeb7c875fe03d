// The window font and style: metric-compatible families and compact classic controls, so that
// captions fit the fixed layout.
#include "window_look.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>

namespace orbisk::qt {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  font.setPixelSize(11);
  return font;
}

void UseWindowStyle() {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
  }
}

}  // namespace orbisk::qt
