// The About window: the program's icon, name, version and credits, closed with OK.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace orbisk::ui {

// Created hidden at start; shown modally and closed with OK, as often as the user likes, with the
// same content each time.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QPushButton* Button1 = nullptr;
};

}  // namespace orbisk::ui
