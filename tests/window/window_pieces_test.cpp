// The pieces under the rules: Windows-1251 text, the row store, the bar's scale, the refresh
// throttle of the run's sink, the window's centring, the tooltips and the layout's own marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "tests/support/file_bytes.h"
#include "tests/support/recording_view.h"
#include "window/cp1251_text.h"
#include "window/main_layout.h"
#include "window/window_sink.h"

namespace orbisk::window::testing {
namespace {

using C = Control;

// Parameterised suites compare pure functions with rows of expected values, the tooltip and layout
// tests walk the program's own tables, and the Throttle tests push updates through a WindowSink
// into a recording view. A new value case needs only a new row, and a control added to the walked
// tables is checked as well. Each Throttle test gets a fresh form, sink and hand-moved clock. The
// order of its calls matters, because an earlier ProcessMessages decides whether a later one gets
// through.
struct TypedCase {
  std::string name;
  std::string typed;
  std::string bytes;
};

class TypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, EncodesToWindows1251) {
  EXPECT_EQ(Cp1251FromTyped(GetParam().typed), GetParam().bytes);
}

// The last argument turns each row's name into the test's suffix, so names must be unique and free
// of spaces and punctuation. The emoji row guards against replacing per byte or per UTF-16 unit:
// four UTF-8 bytes, or two units, must still give a single '?'.
INSTANTIATE_TEST_SUITE_P(Cases, TypedText,
                         ::testing::Values(TypedCase{"DigitsAndLetters", "x12yz", "x12yz"},
                                           TypedCase{"Cyrillic", "Жж", "\xC6\xE6"},
                                           TypedCase{"EuroSignOfTheCodePage", "€", "\x88"},
                                           TypedCase{"OutsideTheCodePageKeepsItsPlace", "1中2",
                                                     "1?2"},
                                           TypedCase{"BeyondTheBmpIsOneCharacter", "7😀7", "7?7"},
                                           TypedCase{"Empty", "", ""}),
                         [](const auto& row) { return row.param.name; });

TEST(RowText, EveryByteDecodesAndSurvivesTheWayBack) {
  std::string all;
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::u16string shown = Utf16FromCp1251(all);
  // Stops the test here on a wrong length, since the checks below index up to 0xC0.
  ASSERT_EQ(shown.size(), 256u);
  EXPECT_EQ(shown[0xC0], u'\u0410');
  EXPECT_EQ(shown[0xB9], u'\u2116');
  // Byte 0x98 has no character in Windows-1251, so it maps to the control code of the same value.
  // Without that the way back could not restore it.
  EXPECT_EQ(shown[0x98], u'\u0098');
  // Back through UTF-8, as a typed text would come.
  std::string utf8;
  for (char16_t c : shown) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two-byte form: U+0410 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Three-byte form: U+2116 gives 0xE2, 0x84, 0x96.
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  EXPECT_EQ(Cp1251FromTyped(utf8), all);
}

struct BarCase {
  std::string name;
  std::int64_t minimum;
  std::int64_t maximum;
  std::int64_t position;
  int step;
};

class BarSteps : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarSteps, ScaleAnyRangeToTheBar) {
  const BarCase& c = GetParam();
  EXPECT_EQ(BarStep(c.minimum, c.maximum, c.position), c.step);
}

// As both maximum and position this must still give a full bar. Multiplying it by a step count
// above 1 overflows 64 bits, so a plain "position * steps / range" would fail that row.
constexpr std::int64_t kHuge = INT64_MAX;

// Ranges without any length (0 to 0, and 0 to -1) must give step 0 rather than a division by zero,
// and positions outside the range are held to its ends: 5 in 10..20 gives 0, 25 gives kBarSteps.
// 2,500,000,000 of 10,000,000,000 does not fit a 32-bit int and must still give a quarter.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarSteps,
    ::testing::Values(BarCase{"Middle", 0, 100, 50, kBarSteps / 2},
                      BarCase{"End", 0, 100, 100, kBarSteps}, BarCase{"EmptyRange", 0, 0, 0, 0},
                      BarCase{"RangeOfOneRowShownAt0", 0, -1, 0, 0},
                      BarCase{"BelowTheRange", 10, 20, 5, 0},
                      BarCase{"AboveTheRange", 10, 20, 25, kBarSteps},
                      BarCase{"BeyondInt", 0, 10'000'000'000, 2'500'000'000, kBarSteps / 4},
                      BarCase{"Whole64BitRange", 0, kHuge, kHuge, kBarSteps}),
    [](const auto& row) { return row.param.name; });

struct CentringCase {
  std::string name;
  Place area;
  int width;
  int height;
  int left;
  int top;
};

class Centring : public ::testing::TestWithParam<CentringCase> {};

TEST_P(Centring, PutsTheWindowInTheMiddleOfTheWorkArea) {
  const CentringCase& c = GetParam();
  const Place place = CentredIn(c.area, c.width, c.height);
  EXPECT_EQ(place.left, c.left);
  EXPECT_EQ(place.top, c.top);
  EXPECT_EQ(place.width, c.width);
  EXPECT_EQ(place.height, c.height);
}

// Each offset is the area's origin plus half the spare room, rounded down: (1920 - 485) / 2 = 717,
// and -1280 + (1280 - 480) / 2 = -880. When the window is larger than the area the spare room is
// negative, and the area's own edge is used instead: (480 - 600) / 2 = -60 becomes top 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Centring,
    ::testing::Values(
        CentringCase{"FullHd", {0, 0, 1920, 1040}, 485, 600, 717, 220},
        // A task bar on the left or at the top moves the work area.
        CentringCase{"AreaNotAtTheOrigin", {60, 30, 1000, 700}, 400, 300, 360, 230},
        CentringCase{"SecondScreenLeftOfTheFirst", {-1280, 0, 1280, 1024}, 480, 600, -880, 212},
        CentringCase{"TallerThanTheAreaKeepsItsCaption", {0, 0, 800, 480}, 480, 600, 160, 0},
        CentringCase{"WiderThanTheArea", {10, 0, 320, 700}, 480, 600, 10, 50}),
    [](const auto& row) { return row.param.name; });

// Every item of every variant control has a tooltip of its own; other controls have none.
TEST(ToolTips, EveryVariantHasItsOwnLine) {
  // The index serves two tables, so kVariantControls and kCategoryTable must stay in the same
  // order.
  for (std::size_t i = 0; i < std::size(kVariantControls); ++i) {
    const Control control = kVariantControls[i];
    const auto items = ItemsOf(control);
    // A control without items has a single tip, taken from its category row and asked for as item
    // 0.
    if (items.empty()) {
      EXPECT_EQ(ToolTipOf(control, 0), kCategoryTable[i].tip);
      EXPECT_FALSE(ToolTipOf(control, 0).empty());
      continue;
    }
    for (std::size_t item = 0; item < items.size(); ++item) {
      const std::string_view tip = ToolTipOf(control, static_cast<int>(item));
      EXPECT_FALSE(tip.empty()) << DesignerName(control) << " " << item;
      EXPECT_EQ(tip.find('\n'), std::string_view::npos) << "one line";
      // Comparing with the earlier items only is enough to cover each pair once.
      for (std::size_t other = 0; other < item; ++other) {
        EXPECT_NE(tip, ToolTipOf(control, static_cast<int>(other))) << DesignerName(control);
      }
    }
    // One past the last item must give an empty text, not a read beyond the table.
    EXPECT_EQ(ToolTipOf(control, static_cast<int>(items.size())), "");
  }
  EXPECT_EQ(ToolTipOf(Control::RadioButton4, 0), "");
  EXPECT_EQ(ToolTipOf(Control::Button1, 0), "");
}

TEST(Layout, OnlyTheProgressPanelIsBevelled) {
  for (const ControlLayout& row : MainLayout()) {
    EXPECT_EQ(row.bevelled, row.id == Control::Panel3) << DesignerName(row.id);
  }
}

TEST(Layout, OpenResultFolderStandsInTheMenuAfterChoosingAFile) {
  std::vector<Control> entries;
  // Entries are gathered in table order, so the comparison below checks their order in the menu as
  // well as their presence.
  for (const ControlLayout& row : MainLayout()) {
    if (row.parent == Control::N1) entries.push_back(row.id);
  }
  EXPECT_EQ(entries, (std::vector<Control>{Control::N5, Control::N12, Control::N6, Control::N7,
                                           Control::N8, Control::N9, Control::N10}));
  EXPECT_EQ(LayoutOf(Control::N12).caption, "&Открыть папку Result");
  EXPECT_EQ(LayoutOf(Control::N12).kind, Kind::MenuItem);
}

// window/controls.h is committed text: each entry's comment quotes the control's caption from the
// layout table, and only a control without one (or a separator, or the window, whose caption
// holds the version) is described in words.
TEST(Layout, ControlsHeaderQuotesEachCaptionBesideItsEntry) {
  const std::string header =
      orbisk::testing::ReadBytes(std::filesystem::path(ORBISK_SOURCE_DIR) / "window/controls.h");
  ASSERT_FALSE(header.empty());
  for (const ControlLayout& row : MainLayout()) {
    const std::string entry = "\n  " + std::string(DesignerName(row.id)) + ",";
    const std::size_t at = header.find(entry);
    ASSERT_NE(at, std::string::npos) << DesignerName(row.id);
    const std::size_t line_end = header.find('\n', at + 1);
    const std::string line = header.substr(at + 1, line_end - at - 1);
    const std::size_t comment = line.find("// ");
    ASSERT_NE(comment, std::string::npos) << line;
    const std::string said = line.substr(comment + 3);
    const bool described =
        row.caption.empty() || row.kind == Kind::Separator || row.kind == Kind::Window;
    if (described) {
      EXPECT_NE(said.front(), '"') << line;
    } else {
      EXPECT_TRUE(said.starts_with("\"" + std::string(row.caption) + "\"")) << line;
    }
  }
}

// A menu caption as it reads on the screen, and the letter of its Alt key (after its "&" mark) as
// one upper-case Windows-1251 byte; no key when it has no mark.
struct ReadCaption {
  std::string text;
  std::string key;
};
// The mark itself is dropped, but its letter is both copied to the key and, on the next turn of
// the loop, added to the text. "&Открыть" therefore reads as "Открыть" with the key byte 0xCE.
ReadCaption Read(std::string_view caption) {
  ReadCaption read;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      read.text += caption[i];
      continue;
    }
    // The letter after the mark: one byte in ASCII, two for a Cyrillic one in UTF-8.
    const std::size_t length = static_cast<unsigned char>(caption[i + 1]) < 0x80 ? 1 : 2;
    std::string letter = Cp1251FromTyped(caption.substr(i + 1, length));
    // Viewed as unsigned, because where char is signed a Cyrillic byte is negative and would never
    // reach 0xE0.
    auto& byte = reinterpret_cast<unsigned char&>(letter[0]);
    // Lower case lies 0x20 above upper case in both alphabets: 0xE0 becomes 0xC0, and 'a' (0x61)
    // becomes 'A' (0x41). Folding the case makes "&в" and "&В" count as the same key.
    if (byte >= 0xE0) byte -= 0x20;  // а-я
    if (byte >= 'a' && byte <= 'z') byte -= 0x20;
    // Appending rather than assigning makes a second mark visible as a key of two bytes, which the
    // caller's size check rejects along with a caption that has no mark.
    read.key += letter;
  }
  return read;
}

// Every menu and menu entry has an Alt key as Windows programs have, one letter each within its
// menu, and reads as it always has.
TEST(Layout, EveryMenuEntryHasItsOwnAltKeyAndReadsAsBefore) {
  const std::vector<std::pair<Control, std::string>> entries = {
      {Control::N1, "Меню"},
      {Control::N5, "Выбрать файл"},
      {Control::N12, "Открыть папку Result"},
      {Control::N7, "Копировать все"},
      {Control::N8, "Копировать выделенное"},
      {Control::N10, "Выход"},
      {Control::N2, "Помощь"},
      {Control::N11, "О программе"},
      {Control::N3, "Копировать все"},
      {Control::N4, "Копировать выделенное"},
  };
  // Keys are grouped by parent, so the same letter may serve in two different menus but not twice
  // in one.
  std::map<Control, std::set<std::string>> keys_of_menu;
  for (const ControlLayout& row : MainLayout()) {
    if (row.kind != Kind::Menu && row.kind != Kind::MenuItem) continue;
    const auto expected = std::find_if(entries.begin(), entries.end(),
                                       [&](const auto& entry) { return entry.first == row.id; });
    // Ends the test before the end iterator could be dereferenced below.
    ASSERT_NE(expected, entries.end()) << DesignerName(row.id);
    const ReadCaption read = Read(row.caption);
    EXPECT_EQ(read.text, expected->second) << DesignerName(row.id);
    EXPECT_EQ(read.key.size(), 1u) << DesignerName(row.id) << ": " << row.caption;
    // insert() reports false in its second member when the letter is already in the set.
    EXPECT_TRUE(keys_of_menu[row.parent].insert(read.key).second)
        << DesignerName(row.id) << " takes " << read.key << " from another entry of its menu";
  }
  EXPECT_EQ(keys_of_menu.size(), 4u) << "the menu bar, its two menus and the list's menu";
}

// Appended rows stay hidden until Publish(), which returns true only when it had something new to
// show. An empty row counts as a row.
TEST(ResultRowsStore, ShowsRowsOnlyWhenPublished) {
  ResultRows rows;
  rows.Append("12345");
  rows.Append("\xCF\xF0\xE8");
  rows.Append("");
  EXPECT_EQ(rows.Shown(), 0u);
  EXPECT_TRUE(rows.Publish());
  EXPECT_EQ(rows.Shown(), 3u);
  EXPECT_FALSE(rows.Publish());
  EXPECT_EQ(rows.Row(0), "12345");
  EXPECT_EQ(rows.Row(1), "\xCF\xF0\xE8");
  EXPECT_EQ(rows.Row(2), "");
  // Clear() must drop the pending row along with the shown ones, otherwise the next Publish()
  // would bring "55555" back.
  rows.Append("55555");
  rows.Clear();
  EXPECT_FALSE(rows.Publish());
  EXPECT_EQ(rows.Shown(), 0u);
}

// The sink with a clock the test moves by hand.
class Throttle : public ::testing::Test {
 protected:
  // Members are built in declaration order, which the sink relies on, as it takes w.form. The
  // clock reads the fixture's current time at each call, so Wait() takes effect at once.
  Throttle() : w(dir / "orbisk"), sink(w.form) {
    w.form.SetClock([this] { return now; });
  }
  void Wait(std::chrono::milliseconds time) { now += time; }

  orbisk::testing::TempDir dir;
  FormWithView w;
  WindowSink sink;
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
};

// Time stands still except in Wait(), so the second pause passes only because of the new range.
// The next comes 19 ms later and is held back with its text and row; one more millisecond makes
// 20, the first value that passes, and the kept updates appear.
TEST_F(Throttle, FrequentUpdatesShowAtMostEveryTwentyMilliseconds) {
  sink.ProcessMessages();  // the first pause always gets through
  ASSERT_EQ(w.view.processed, 1);
  sink.SetCounterText("5");
  sink.SetBarRange(0, 100);
  sink.SetBarPosition(50);
  sink.AddResultRow("12321");
  sink.ProcessMessages();  // the range changed: shown at once
  EXPECT_EQ(w.view.processed, 2);
  EXPECT_EQ(w.view.Of(C::Label2).text, "5");
  EXPECT_EQ(w.view.bar_step, kBarSteps / 2);
  EXPECT_EQ(w.view.row_count, 1u);

  sink.SetCounterText("6");
  sink.AddResultRow("55555");
  Wait(std::chrono::milliseconds(19));
  sink.ProcessMessages();
  EXPECT_EQ(w.view.processed, 2);
  EXPECT_EQ(w.view.Of(C::Label2).text, "5");
  EXPECT_EQ(w.view.row_count, 1u);

  Wait(std::chrono::milliseconds(1));
  sink.ProcessMessages();
  EXPECT_EQ(w.view.processed, 3);
  EXPECT_EQ(w.view.Of(C::Label2).text, "6");
  EXPECT_EQ(w.view.row_count, 2u);
}

// Phase and status texts reach the view without a pause, and each lets the next ProcessMessages
// through although no time has passed: the count goes from 1 to 2 to 3.
TEST_F(Throttle, RareUpdatesShowAtOnceAndOpenTheNextPause) {
  sink.ProcessMessages();
  sink.SetPhaseText("Поиск");
  EXPECT_EQ(w.view.Of(C::Label1).text, "Поиск");
  sink.ProcessMessages();
  EXPECT_EQ(w.view.processed, 2);
  sink.SetStatusText("Загружено 3 номеров");
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Загружено 3 номеров");
  sink.ProcessMessages();
  EXPECT_EQ(w.view.processed, 3);
}

// The clock never moves here, so it is SetControlsEnabled(true) that brings out the waiting
// counter and row, and a run's last updates are not lost.
TEST_F(Throttle, FreeingShowsWhatWasKept) {
  sink.SetControlsEnabled(false);
  sink.ProcessMessages();
  sink.SetCounterText("21/25");
  sink.AddResultRow("12321");
  sink.SetControlsEnabled(true);
  EXPECT_EQ(w.view.Of(C::Label2).text, "21/25");
  EXPECT_EQ(w.view.row_count, 1u);
  EXPECT_FALSE(w.view.Of(C::Panel3).visible);
}

// The box starts checked, and the sink must follow a change made after it was created.
TEST_F(Throttle, ShowResultsFollowsTheCheckBox) {
  EXPECT_TRUE(sink.ShowResults());
  w.Toggle(C::CheckBox1, false);
  EXPECT_FALSE(sink.ShowResults());
}

}  // namespace
}  // namespace orbisk::window::testing
