// orbisk: the window program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orbisk");
  QMainWindow window;
  window.setWindowTitle("Orbisk 2.0");
  window.setFixedSize(479, 555);
  window.show();
  return QApplication::exec();
}
