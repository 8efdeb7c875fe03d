// Whether each caption of the Qt window fits its control in the font the window draws it with.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>

#include "tests/qt/window_fixture.h"

namespace orbisk::qt::testing {

// Width a control's caption needs, indicator included.
inline int NeededWidth(QWidget* widget) {
  const QFontMetrics metrics = widget->fontMetrics();
  QStyle* style = widget->style();
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
           metrics.horizontalAdvance(radio->text());
  }
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    return style->pixelMetric(QStyle::PM_IndicatorWidth) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) +
           metrics.horizontalAdvance(check->text());
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
           metrics.horizontalAdvance(button->text());
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    return 16 + metrics.horizontalAdvance(group->title());
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) return metrics.horizontalAdvance(label->text());
  return widget->sizeHint().width();
}

// The named controls whose caption is cut, as "RadioButton2 (78 > 73)", with the range fields and
// the progress panel shown and its labels at their longest texts.
inline QStringList ClippedCaptions(WindowFixture& f) {
  ClickRadio(f.Control(window::Control::RadioButton2));
  f.Control(window::Control::Panel3)->show();
  f.As<QLabel>(window::Control::Label1)->setText(QStringLiteral("Оформление результата"));
  f.As<QLabel>(window::Control::Label2)->setText(QStringLiteral("2147483647/2147483647"));
  QStringList clipped;
  for (QWidget* widget : f.form.findChildren<QWidget*>()) {
    const bool captioned = qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget);
    if (!captioned || widget->objectName().isEmpty()) continue;
    if (NeededWidth(widget) > widget->width()) {
      clipped << QStringLiteral("%1 (%2 > %3)")
                     .arg(widget->objectName())
                     .arg(NeededWidth(widget))
                     .arg(widget->width());
    }
  }
  return clipped;
}

}  // namespace orbisk::qt::testing
