// The About window: the program's icon, name, version and credits, closed with OK or Escape.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace orbisk::qt {

// Created hidden at start; shown modally and closed with OK, as often as the user likes, with the
// same content each time.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // Escape closes the window as OK does: it asks nothing that could be declined.
  void reject() override { accept(); }

  QLabel* Image1 = nullptr;
  std::vector<QLabel*> Labels;  // in the order of the About layout, Label1 first
  QPushButton* Button1 = nullptr;
};

}  // namespace orbisk::qt
