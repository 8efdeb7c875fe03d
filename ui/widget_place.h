// Creating a control at its fixed place in a 96-DPI pixel layout, under its designer name.
#pragma once

#include <QString>
#include <QWidget>

namespace orbisk::ui {

// Creates a T child of `parent` named `name` at
// left, top, width × height pixels.
template <class T>
T* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* widget = new T(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

// The same for a control that shows a caption and is as wide as it needs (a label).
template <class T>
T* PlaceSized(QWidget* parent, const char* name, int left, int top, const QString& caption) {
  auto* widget = new T(caption, parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->move(left, top);
  widget->adjustSize();
  return widget;
}

}  // namespace orbisk::ui
