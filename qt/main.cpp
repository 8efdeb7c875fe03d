// orbisk: the window program (Qt).
#include <QApplication>
#include <filesystem>
#include <vector>

#include "qt/about_window.h"
#include "qt/main_window.h"
#include "qt/russian_texts.h"
#include "qt/window_look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orbisk"));
  orbisk::qt::UseRussianQtTexts();
  orbisk::qt::UseWindowLook();
  // Paths through UTF-16, so that they are right whatever the system's 8-bit code page.
  // Never deleted: once the window has gone and any run has ended, its temporary files removed,
  // freeing a result of millions of rows would keep the program for seconds after the user asked
  // it to end. The application itself still ends in order, handing the clipboard on.
  auto& Form1 =
      *new orbisk::qt::MainWindow(QCoreApplication::applicationFilePath().toStdU16String());
  auto* Form2 = new orbisk::qt::AboutWindow(&Form1);
  Form1.SetAboutWindow(Form2);
  // `orbisk LIST`. QApplication has taken its own options out of argv; the rest are file names,
  // bytes as the system gave them.
  Form1.Form().ProgramArguments(std::vector<std::filesystem::path>(argv + 1, argv + argc));
  Form1.ShowCentred();
  return QApplication::exec();
}
