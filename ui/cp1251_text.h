// Windows-1251 bytes to and from Qt text: the UI is the one place where list bytes are decoded.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace orbisk::ui {

// Decodes raw Windows-1251 bytes for display; every byte has a character, so nothing is lost.
QString TextFromCp1251(std::string_view bytes);

// Encodes typed text to Windows-1251. A character the code page lacks becomes '?', as it does in
// a single-byte edit field, so a mask or combination keeps its length and position of each letter.
std::string Cp1251FromText(const QString& text);

}  // namespace orbisk::ui
