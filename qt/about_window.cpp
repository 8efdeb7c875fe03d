// The About window drawn with Qt, from the About layout.
#include "qt/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "qt/program_icon.h"
#include "qt/window_look.h"
#include "window/about_layout.h"

namespace orbisk::qt {
namespace {

// The constructor builds the whole dialog once: window settings first, then the icon, the labels
// and the button, with texts and places read from the About layout. Each widget is a child of the
// dialog, so Qt deletes it and the stored pointers own nothing.
QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void Place(QWidget* widget, window::Place place) {
  widget->setGeometry(place.left, place.top, place.width, place.height);
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(Text(window::kAboutCaption));
  // A caption bar without any button: OK is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(WindowFont());
  setFixedSize(window::kAboutClientArea.width, window::kAboutClientArea.height);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Place(Image1, window::kAboutIcon);
  Image1->setPixmap(ProgramIcon().pixmap(window::kAboutIcon.width, window::kAboutIcon.height));
  Image1->setAccessibleName(QStringLiteral("Orbisk"));

  for (const window::AboutLabel& text : window::AboutLabels()) {
    auto* label = new QLabel(Text(text.text), this);
    label->setObjectName(Text(text.name));
    label->move(text.left, text.top);
    label->adjustSize();
    Labels.push_back(label);
  }

  Button1 = new QPushButton(Text(window::kAboutOkCaption), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Place(Button1, window::kAboutOk);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orbisk::qt
