// The main window fitted into its screen's work area by shortening the result list.
#include "window/window_fit.h"

#include <algorithm>

namespace orbisk::window {

int MostListShortening() {
  const int kept = kListHeaderHeight + kListRowsKept * kListRowHeight + 4;  // 2 + 2 for the edge
  return LayoutOf(Control::ListView1).place.height - kept;
}

int ScaledLength(int pixels, int dpi) {
  // As the system's MulDiv rounds: to the nearest, halves away from zero.
  const long long scaled = static_cast<long long>(pixels) * dpi;
  return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : (scaled - 48) / 96);
}

WindowFit FitToWorkArea(Place work_area, int frame_width, int frame_height, int dpi) {
  const int most = MostListShortening();
  int shortening = 0;
  while (shortening < most &&
         ScaledLength(kClientArea.height - shortening, dpi) + frame_height > work_area.height) {
    ++shortening;
  }
  const int width = ScaledLength(kClientArea.width, dpi) + frame_width;
  const int height = ScaledLength(kClientArea.height - shortening, dpi) + frame_height;
  return {shortening, CentredIn(work_area, width, height)};
}

Place KeptIn(Place area, Place window) {
  window.left = std::max(area.left, std::min(window.left, area.left + area.width - window.width));
  window.top = std::max(area.top, std::min(window.top, area.top + area.height - window.height));
  return window;
}

Place ShortenedPlace(Control control, int shortening) {
  Place place = LayoutOf(control).place;
  switch (control) {
    case Control::Form1:
    case Control::GroupBox4:
    case Control::ListView1:
      place.height -= shortening;
      break;
    case Control::StatusBar1:
      place.top -= shortening;
      break;
    case Control::Panel3:
      // Half as much higher, so that it keeps its place over the list's middle, and never above
      // the list's top.
      place.top = std::max(LayoutOf(Control::ListView1).place.top, place.top - shortening / 2);
      break;
    default:
      break;
  }
  return place;
}

}  // namespace orbisk::window
