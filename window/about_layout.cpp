// The About window's labels: the program's name, its version and the credits.
#include "window/about_layout.h"

#include "window/version.h"

namespace orbisk::window {
namespace {

constexpr AboutLabel kLabels[] = {
    {"Label1", 48, 8, "Orbisk"},
    {"Label2", 48, 24, kVersionText},
    {"Label3", 8, 48, "Сортировка списков UIN"},
    {"Label10", 8, 64, "по рисунку цифр."},
    {"Label4", 8, 88, "Пары, зеркала, лесенки,"},
    {"Label5", 8, 104, "повторы, маски и другое."},
    {"Label6", 8, 128, "Результаты сохраняются"},
    {"Label7", 8, 140, "в папку Result рядом"},
    {"Label8", 8, 155, "с программой."},
    {"Label9", 8, 168, "Настройки не сохраняются."},
};

}  // namespace

std::span<const AboutLabel> AboutLabels() {
  return kLabels;
}

}  // namespace orbisk::window
