// The shape every single-number test shares, so a drop-down item can name one.
#pragma once

#include <string_view>

namespace orbisk {

// A pure test of one number part: raw bytes in, match or not out.
using NumberTest = bool (*)(std::string_view number);

}  // namespace orbisk
