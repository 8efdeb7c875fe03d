// The About window's fixed layout and texts.
#include "about_window.h"

#include <QLabel>
#include <QPushButton>

#include "program_icon.h"
#include "widget_place.h"
#include "window_look.h"

namespace orbisk::ui {

// Builds a dialog of fixed size from top to bottom: icon, name and version, a table of text lines,
// then the OK button. The widgets are placed by pixel and have this window as parent, and the
// member pointers give access to them without owning them.
TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("О программе"));
  // A caption bar without any button: OK is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(WindowFont());
  setFixedSize(176, 211);

  Image1 = Place<QLabel>(this, "Image1", 8, 8, 32, 32);
  Image1->setPixmap(ProgramIcon().pixmap(32, 32));
  Image1->setAccessibleName(QStringLiteral("Orbisk"));
  Label1 = PlaceSized<QLabel>(this, "Label1", 48, 8, QStringLiteral("Orbisk"));
  Label2 = PlaceSized<QLabel>(this, "Label2", 48, 24, QStringLiteral("Версия 2.0"));

  // Holds the address of a member pointer, so that the loop can store each new label in its own
  // field.
  struct Credit {
    QLabel** label;
    const char* name;
    int top;
    const char* text;
  };
  const Credit credits[] = {
      {&Label3, "Label3", 48, "Сортировка списков UIN"},
      {&Label10, "Label10", 64, "по рисунку цифр."},
      {&Label4, "Label4", 88, "Пары, зеркала, лесенки,"},
      {&Label5, "Label5", 104, "повторы, маски и другое."},
      {&Label6, "Label6", 128, "Результаты сохраняются"},
      {&Label7, "Label7", 140, "в папку Result рядом"},
      {&Label8, "Label8", 155, "с программой."},
      {&Label9, "Label9", 168, "Настройки не сохраняются."},
  };
  for (const Credit& credit : credits) {
    *credit.label =
        PlaceSized<QLabel>(this, credit.name, 8, credit.top, QString::fromUtf8(credit.text));
  }

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // The bottom edge is 189 + 21 = 210, just inside the window's height of 211.
  Button1->setGeometry(48, 189, 81, 21);
  Button1->setDefault(true);
  // accept() hides the dialog without deleting it, so the same object can be shown again.
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orbisk::ui
