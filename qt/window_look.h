// The look of the Qt windows, chosen for a layout drawn in pixels at 96 DPI.
#pragma once

#include <QFont>

namespace orbisk::qt {

// Liberation Sans at 11 pixels, the classic 8-point UI size: sized in pixels so the captions keep
// their fit whatever the screen's DPI, with Qt's high-DPI scaling enlarging layout and text
// together.
QFont WindowFont();

// Makes the application draw its controls in Qt's "Windows" style, whose group box captions sit on
// the frame line and whose compact metrics the fixed layout was drawn for, and adds the Liberation
// Sans built into the program, so that WindowFont() is that font on any system. Call before
// creating the windows.
void UseWindowLook();

}  // namespace orbisk::qt
