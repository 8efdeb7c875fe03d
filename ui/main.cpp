// orbisk: the window program.
#include <QApplication>

#include "about_window.h"
#include "main_window.h"
#include "window_look.h"

// Builds both windows after QApplication and runs the event loop; Form2 is destroyed before its
// parent Form1, so never deleted twice.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbisk"));
  orbisk::ui::UseWindowStyle();
  orbisk::ui::TForm1 Form1;
  orbisk::ui::TForm2 Form2(&Form1);
  Form1.SetAboutWindow(&Form2);
  Form1.show();
  return QApplication::exec();
}
