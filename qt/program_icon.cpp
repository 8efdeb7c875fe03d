// The program icon from its two PNGs (resources/make_icon.py draws them).
#include "qt/program_icon.h"

namespace orbisk::qt {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/orbisk/orbisk-32.png"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/orbisk/orbisk-16.png"), QSize(16, 16));
  return icon;
}

}  // namespace orbisk::qt
