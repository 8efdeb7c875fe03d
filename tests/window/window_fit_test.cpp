// The main window on a screen too small for it: the result list shortened by as little as lets the
// whole window fit its screen's work area, and what moves with it.
#include <gtest/gtest.h>

#include <string>

#include "window/window_fit.h"

namespace orbisk::window::testing {
namespace {

struct FitCase {
  std::string name;
  Place area;
  int frame_width;
  int frame_height;
  int dpi;
  int shortening;
  Place window;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, ShortensTheListByAsLittleAsLetsTheWindowFit) {
  const FitCase& c = GetParam();
  const WindowFit fit = FitToWorkArea(c.area, c.frame_width, c.frame_height, c.dpi);
  EXPECT_EQ(fit.shortening, c.shortening);
  EXPECT_EQ(fit.window.left, c.window.left);
  EXPECT_EQ(fit.window.top, c.window.top);
  EXPECT_EQ(fit.window.width, c.window.width);
  EXPECT_EQ(fit.window.height, c.window.height);
  // The window's height is its client area's, scaled, and the frame's.
  EXPECT_EQ(
      fit.window.height,
      ScaledLength(ShortenedPlace(Control::Form1, fit.shortening).height, c.dpi) + c.frame_height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fit,
    ::testing::Values(
        FitCase{"FitsAt96Dpi", {0, 0, 1024, 768}, 6, 42, 96, 0, {269, 85, 485, 597}},
        // 144 DPI on 1024 × 768: 833 pixels of client area alone; the list gives up 85 of its
        // 313 layout pixels (128 of the screen's), and the window fills the height.
        FitCase{"At144DpiOn768Pixels", {0, 0, 1024, 768}, 6, 63, 144, 85, {149, 0, 725, 768}},
        // A laptop of 1366 × 768 at 125 % with a task bar: 728 pixels of work area.
        FitCase{"At120DpiAboveATaskBar", {0, 0, 1366, 728}, 8, 53, 120, 15, {379, 0, 607, 728}},
        // A work area that begins below a task bar at the top, where the whole window fits.
        FitCase{"AreaNotAtTheOrigin", {0, 40, 1024, 728}, 6, 42, 96, 0, {269, 105, 485, 597}},
        FitCase{"SecondScreenLeftOfTheFirst",
                {-1280, 0, 1280, 1024},
                6,
                63,
                144,
                0,
                {-1003, 64, 725, 896}},
        // Even five rows are too many: the list keeps them, the caption bar stays in the area.
        FitCase{"TooSmallEvenThen", {0, 0, 800, 300}, 6, 63, 144, 203, {37, 0, 725, 591}}),
    [](const auto& row) { return row.param.name; });

TEST(Fit, WindowMovedToAnotherScreenIsKeptWithinItsWorkArea) {
  const Place area = {1920, 0, 1366, 728};
  const auto kept = [&](int left, int top, int width, int height) {
    const Place place = KeptIn(area, {left, top, width, height});
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " +
           std::to_string(place.width) + "x" + std::to_string(place.height);
  };
  EXPECT_EQ(kept(2000, 50, 607, 600), "2000,50 607x600") << "within: it stays";
  EXPECT_EQ(kept(3000, 200, 607, 600), "2679,128 607x600") << "past the right and bottom edges";
  EXPECT_EQ(kept(1800, -30, 607, 600), "1920,0 607x600") << "past the left and top edges";
  EXPECT_EQ(kept(2000, 50, 1400, 800), "1920,0 1400x800") << "larger: its caption in reach";
}

TEST(Fit, IsTheLeastShorteningThatFits) {
  for (const int height : {500, 600, 700, 728, 768, 800}) {
    for (const int dpi : {96, 120, 144, 192}) {
      const WindowFit fit = FitToWorkArea({0, 0, 1366, height}, 8, 60, dpi);
      const auto outer = [&](int shortening) {
        return ScaledLength(kClientArea.height - shortening, dpi) + 60;
      };
      if (fit.shortening < MostListShortening()) {
        EXPECT_LE(outer(fit.shortening), height) << height << " pixels at " << dpi << " DPI";
      }
      if (fit.shortening > 0) {
        EXPECT_GT(outer(fit.shortening - 1), height) << height << " pixels at " << dpi << " DPI";
      }
    }
  }
}

// However much the list gives up, it keeps five rows below its header, the progress panel lies
// over it, and the status bar still closes the client area.
TEST(Fit, ShortenedLayoutStaysWhole) {
  const int most = MostListShortening();
  ASSERT_GT(most, 0);
  for (int shortening = 0; shortening <= most; ++shortening) {
    const Place list = ShortenedPlace(Control::ListView1, shortening);
    const Place group = ShortenedPlace(Control::GroupBox4, shortening);
    const Place panel = ShortenedPlace(Control::Panel3, shortening);
    const Place status = ShortenedPlace(Control::StatusBar1, shortening);
    const Place client = ShortenedPlace(Control::Form1, shortening);
    EXPECT_GE(list.height - 4 - kListHeaderHeight, kListRowsKept * kListRowHeight) << shortening;
    EXPECT_GE(panel.top, list.top) << shortening;
    EXPECT_LE(panel.top + panel.height, list.top + list.height) << shortening;
    EXPECT_EQ(group.height - (list.top + list.height), 6) << shortening;  // list in the group
    EXPECT_EQ(status.top + status.height, client.height) << shortening;
    EXPECT_EQ(ShortenedPlace(Control::Button1, shortening).top,
              LayoutOf(Control::Button1).place.top);
  }
}

}  // namespace
}  // namespace orbisk::window::testing
