// orbisk: the window program (Qt).
#include <QApplication>
#include <QStringList>

#include "about_window.h"
#include "main_window.h"
#include "window_look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbisk"));
  orbisk::qt::UseWindowStyle();
  // Paths through UTF-16, so that they are right whatever the system's 8-bit code page.
  orbisk::qt::TForm1 Form1(QCoreApplication::applicationFilePath().toStdU16String());
  orbisk::qt::TForm2 Form2(&Form1);
  Form1.SetAboutWindow(&Form2);
  // `orbisk LIST`: the list file, as if chosen with "...".
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1) Form1.Form().ListFileGiven(args.at(1).toStdU16String());
  Form1.show();
  return QApplication::exec();
}
