// The About window's fixed layout and texts, for both windows to draw.
#pragma once

#include <span>
#include <string_view>

#include "window/main_layout.h"

namespace orbisk::window {

// A label of the About window, as wide as its text needs.
struct AboutLabel {
  std::string_view name;  // designer name: "Label1", "Label3", ...
  int left = 0;
  int top = 0;
  std::string_view text;  // UTF-8
};

inline constexpr std::string_view kAboutCaption = "О программе";
inline constexpr Place kAboutClientArea = {0, 0, 176, 211};
// Image1: the program's icon at its 32 × 32 size.
inline constexpr Place kAboutIcon = {8, 8, 32, 32};
// Button1 "OK", the only control that closes the window.
inline constexpr Place kAboutOk = {48, 189, 81, 21};
inline constexpr std::string_view kAboutOkCaption = "OK";

// Name, version and the credits, top to bottom.
std::span<const AboutLabel> AboutLabels();

}  // namespace orbisk::window
