// Qt's own texts in Russian, as the rest of the window is.
#pragma once

namespace orbisk::qt {

// Loads Qt's Russian translation (qtbase_ru.qm from Qt's translations folder) when it is there,
// so that the file dialog and the edit fields' menus speak Russian, and makes Russian the default
// locale for the dates and sizes they show. False when the translation is missing: Qt then speaks
// English.
bool UseRussianQtTexts();

}  // namespace orbisk::qt
