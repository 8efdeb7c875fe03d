// The main window on a screen too small for it: how much the result list gives up so that the
// whole window fits its screen's work area, and where the window then stands.
#pragma once

#include "window/controls.h"
#include "window/main_layout.h"

namespace orbisk::window {

// The result list keeps at least this many rows in view, however small the screen: below its
// column header (kListHeaderHeight) and within its sunken edge, each row kListRowHeight high, in
// pixels at 96 DPI.
inline constexpr int kListRowsKept = 5;
inline constexpr int kListHeaderHeight = 21;
inline constexpr int kListRowHeight = 17;

// What the list can give up at most: its height but that of the rows it keeps.
int MostListShortening();

// A length of the layout (pixels at 96 DPI) on a screen of `dpi`, rounded to the nearest pixel.
int ScaledLength(int pixels, int dpi);

struct WindowFit {
  int shortening = 0;  // layout pixels the result list gives up; all beneath it moves up as much
  Place window;        // the window's outer place, in the work area's pixels
};

// The window fitted into `work_area`: the list shortened by as little as lets the whole window fit
// (the layout's own height when it fits already), centred in the area. `frame_width` and
// `frame_height` are what the window adds around its client area (frame, caption and menu bar) in
// the area's pixels; `dpi` scales the layout to them (96 for a toolkit whose pixels scale
// themselves). A window that does not fit even then keeps its top-left corner in the area, so
// that its caption bar stays within reach.
WindowFit FitToWorkArea(Place work_area, int frame_width, int frame_height, int dpi);

// `window` moved by as little as keeps it within `area` (a window moved to another screen);
// one larger than the area keeps its top-left corner in it.
Place KeptIn(Place area, Place window);

// The place of a control (as in the layout: in its parent, at 96 DPI) once the list gave up
// `shortening` pixels: the list, its group box, the client area and the status bar are as much
// shorter or higher, and the progress panel stays over the list.
Place ShortenedPlace(Control control, int shortening);

}  // namespace orbisk::window
