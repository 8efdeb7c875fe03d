// Runs started from the window's rules: the lock while a run goes on, Stop, closing and a second
// Start during a run, the message after an error, and the rows and status a run leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/run_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/form_in_folder.h"
#include "tests/support/mirror_list.h"
#include "window/main_layout.h"

namespace orbisk::window::testing {
namespace {

using C = Control;
using orbisk::testing::MirrorList;
using orbisk::testing::ReadBytes;

class RunRules : public FormInFolder {
 protected:
  // Runs `action` once, at the first pause of a run at which `when` holds.
  void AtPause(std::function<bool()> when, std::function<void()> action) {
    w.view.on_process = [this, when, action](int) {
      if (fired || !when()) return;
      fired = true;
      action();
    };
  }
  bool RunVisible() const { return w.view.Of(C::Panel3).visible; }
  std::string Result(std::string_view name) const { return ReadBytes(dir / "Result" / name); }
  bool ResultExists(std::string_view name) const {
    return std::filesystem::exists(dir / "Result" / name);
  }

  bool fired = false;
};

TEST_F(RunRules, MirrorsRunShowsRowsWritesFilesAndFreesTheWindow) {
  UseList("12321;a\r\n12345;b\r\n55555\r\n");
  w.form.RadioChecked(C::RadioButton4);
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.ShownRows(), (std::vector<std::string>{"12321", "55555"}));
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Найдено 2 номеров");
  EXPECT_EQ(Result("good.txt"), "12321;a\r\n55555\r\n");
  EXPECT_EQ(Result("bad.txt"), "12345;b\r\n");
  EXPECT_FALSE(RunVisible());
  EXPECT_TRUE(w.view.Of(C::N7).enabled) << "the end of a run refreshes the main menu's entries";
  EXPECT_TRUE(w.view.messages.empty());
}

// Enter presses the focused button that the layout lets it press ("..." here, Stop in
// StopInsideARun) and Start from anywhere else.
struct EnterCase {
  std::string name;
  std::optional<Control> focused;
  bool starts;
  bool asks_for_a_file;
};

class Enter : public RunRules, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(Enter, PressesTheFocusedButtonItMayPressOrStart) {
  const EnterCase& c = GetParam();
  UseList(MirrorList(4, 1));
  w.form.RadioChecked(C::RadioButton4);
  w.view.file_to_pick = std::nullopt;
  const int picks = w.view.picks;
  w.form.EnterPressed(c.focused);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, c.starts ? "Найдено 4 номеров" : "");
  EXPECT_EQ(w.view.picks - picks, c.asks_for_a_file ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, Enter,
    ::testing::Values(EnterCase{"NothingFocusedStarts", std::nullopt, true, false},
                      EnterCase{"StartFocusedStarts", C::Button1, true, false},
                      EnterCase{"VariantFocusedStarts", C::ComboBox2, true, false},
                      EnterCase{"CheckBoxFocusedStarts", C::CheckBox1, true, false},
                      EnterCase{"ListFocusedStarts", C::ListView1, true, false},
                      EnterCase{"FileButtonFocusedAsksForAFile", C::Button3, false, true}),
    [](const auto& row) { return row.param.name; });

TEST_F(RunRules, UncheckedShowResultsLeavesTheListAndTheCopyEntriesEmpty) {
  UseList(MirrorList(3, 2));
  w.form.RadioChecked(C::RadioButton4);
  // Hiding the rows must not change the count: the status still says 3, though no row is shown and
  // N7 stays disabled for want of anything to copy.
  w.Toggle(C::CheckBox1, false);
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.view.row_count, 0u);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Найдено 3 номеров");
  EXPECT_FALSE(w.view.Of(C::N7).enabled);
}

TEST_F(RunRules, CheckingShowResultsDuringTheScanShowsTheRows) {
  UseList(MirrorList(3, 2));
  w.form.RadioChecked(C::RadioButton4);
  w.Toggle(C::CheckBox1, false);
  // The run starts with the box unticked and the tick comes while it scans. All three rows are
  // expected, so the choice has to be read after the scan and not once at the start.
  AtPause([&] { return w.view.Of(C::Label1).text == "Поиск"; },
          [&] { w.Toggle(C::CheckBox1, true); });
  w.form.Clicked(C::Button1);
  EXPECT_TRUE(fired);
  EXPECT_EQ(w.view.row_count, 3u);
}

TEST_F(RunRules, GeneratorFindsTheSixDigitMirrorsOfTheDefaultRange) {
  w.form.RadioChecked(C::RadioButton2);
  w.form.Clicked(C::Button1);
  // A six-digit mirror is fixed by its first three digits, 100 to 999, which makes 900 of them,
  // from 100001 on. The assertion stops the test here on a wrong count, before Row(0) is read from
  // a list that may be empty.
  ASSERT_EQ(w.view.row_count, 900u);
  EXPECT_EQ(w.form.Rows().Row(0), "100001");
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Найдено 900 номеров");
  EXPECT_FALSE(ResultExists("good.txt"));
}

TEST_F(RunRules, MissingListFileIsReportedAndFreesTheWindow) {
  // Set by hand because UseList would create the file. Picking an absent file is accepted; the
  // failure comes with Start and goes to the status bar, without a message box.
  w.view.file_to_pick = dir / "absent.txt";
  w.form.Clicked(C::Button3);
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Ошибка открытия файла");
  EXPECT_TRUE(w.view.Of(C::Button1).enabled);
  EXPECT_TRUE(w.view.messages.empty());
}

// While a run goes on only Stop, "Отображать результат" and the result list respond; after it,
// all is free again but the variant controls of the unchecked categories, and "Пары" in Generator
// mode.
class LockDuringARun : public RunRules, public ::testing::WithParamInterface<Control> {};

TEST_P(LockDuringARun, LocksTheOptionsAndFreesThemAfter) {
  const Control mode = GetParam();
  const bool search = mode == C::RadioButton1;
  UseList(MirrorList(5, 5));
  w.form.RadioChecked(mode);
  const std::vector<Control> locked = {
      C::RadioButton1,  C::RadioButton2,  C::RadioButton3, C::RadioButton4, C::RadioButton5,
      C::RadioButton6,  C::RadioButton7,  C::RadioButton8, C::RadioButton9, C::RadioButton12,
      C::RadioButton10, C::RadioButton11, C::ComboBox1,    C::ComboBox2,    C::ComboBox3,
      C::ComboBox4,     C::ComboBox5,     C::ComboBox6,    C::ComboBox7,    C::ComboBox8,
      C::Button1,       C::Button3,       C::Edit2,        C::Edit3,        C::Edit4,
      C::Label3,        C::Label4,        C::N1,           C::N2,           C::N12};
  const std::vector<Control> usable = {C::Button2, C::CheckBox1, C::ListView1, C::PopupMenu1};
  // Filled in the pause and compared after the run, when the view already shows the freed state
  // and could no longer tell what was locked.
  std::vector<bool> locked_during, usable_during;
  AtPause([&] { return RunVisible(); },
          [&] {
            for (Control c : locked) locked_during.push_back(w.view.Of(c).enabled);
            for (Control c : usable) usable_during.push_back(w.view.Of(c).enabled);
          });
  w.form.Clicked(C::Button1);
  // Without the pause both vectors would be empty and the loops below would read past their ends,
  // so this has to be an assertion that leaves the test.
  ASSERT_TRUE(fired);
  for (std::size_t i = 0; i < locked.size(); ++i) {
    EXPECT_FALSE(locked_during[i]) << DesignerName(locked[i]);
  }
  for (std::size_t i = 0; i < usable.size(); ++i) {
    EXPECT_TRUE(usable_during[i]) << DesignerName(usable[i]);
  }

  EXPECT_FALSE(RunVisible());
  const Control checked_variant = search ? C::ComboBox1 : C::ComboBox2;
  for (Control c : locked) {
    // The later lines override this one. Drop-downs and text boxes are expected disabled, the rest
    // enabled; then the checked category's drop-down is expected enabled, and RadioButton3 follows
    // the mode. In Generator mode that leaves ComboBox2 enabled and ComboBox1 and RadioButton3
    // disabled.
    bool expected = LayoutOf(c).kind != Kind::DropDown && LayoutOf(c).kind != Kind::TextBox;
    if (c == checked_variant) expected = true;
    if (c == C::RadioButton3) expected = search;
    EXPECT_EQ(w.view.Of(c).enabled, expected) << DesignerName(c);
  }
}

// GoogleTest accepts just letters, digits and underscores in a parameter's name and wants each
// name once, which the designer names used here satisfy.
INSTANTIATE_TEST_SUITE_P(Modes, LockDuringARun, ::testing::Values(C::RadioButton1, C::RadioButton2),
                         [](const auto& row) { return std::string(DesignerName(row.param)); });

// A Stop is seen at the run's next look at its flag: what the stages finished stays.
enum class StopBy { Click, Escape, EnterOnStop };

struct StopCase {
  std::string name;
  std::string phase;
  StopBy by;
  std::size_t rows;
  // Whether good.txt exists afterwards. The files are written between the scan and the display of
  // rows, so a Stop while scanning leaves none and a Stop while displaying leaves them.
  bool files_written;
  std::string status;
};

class StopInsideARun : public RunRules, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopInsideARun, KeepsWhatTheFinishedStagesLeft) {
  const StopCase& c = GetParam();
  UseList(MirrorList(250, 50));
  w.form.RadioChecked(C::RadioButton4);
  AtPause([&] { return RunVisible() && w.view.Of(C::Label1).text == c.phase; },
          [&] {
            switch (c.by) {
              case StopBy::Click:
                w.form.Clicked(C::Button2);
                break;
              case StopBy::Escape:
                w.form.EscapePressed();
                break;
              case StopBy::EnterOnStop:
                w.form.EnterPressed(C::Button2);
                break;
            }
          });
  w.form.Clicked(C::Button1);
  ASSERT_TRUE(fired);
  EXPECT_EQ(w.view.row_count, c.rows);
  EXPECT_EQ(ResultExists("good.txt"), c.files_written);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, c.status);
  EXPECT_TRUE(w.view.Of(C::Button1).enabled);
  EXPECT_FALSE(w.form.State().Running);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StopInsideARun,
    ::testing::Values(StopCase{"LoadingByStop", "Загрузка", StopBy::Click, 0, false, "Остановлено"},
                      StopCase{"ScanByStop", "Поиск", StopBy::Click, 0, false, "Остановлено"},
                      StopCase{"ScanByEscape", "Поиск", StopBy::Escape, 0, false, "Остановлено"},
                      StopCase{"ScanByEnterOnStop", "Поиск", StopBy::EnterOnStop, 0, false,
                               "Остановлено"},
                      // The files in place and the rows shown are this run's: its count stays.
                      // With "Fast" rows pause every 100: a Stop at row 0 is seen after row 100.
                      StopCase{"DisplayByStop", "Оформление результата", StopBy::Click, 101, true,
                               "Найдено 250 номеров"}),
    [](const auto& row) { return row.param.name; });

// Where the keyboard focus is while a run goes on and after it, by where the user had it.
struct FocusCase {
  std::string name;
  // Empty when no control has the focus; the rules must then still put it on Stop for the run and
  // on Start after it.
  std::optional<Control> before;
  Control during;
  Control after;
};

class FocusThroughARun : public RunRules, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusThroughARun, StaysOnAButtonThatDoesSomething) {
  const FocusCase& c = GetParam();
  UseList(MirrorList(5, 5));
  w.form.RadioChecked(C::RadioButton4);
  // Set directly, as a user's click or Tab would leave it. The recording view never moves the
  // focus when a control is disabled, so a later change comes from the rules' calls to Focus.
  w.view.focus = c.before;
  // Empty until the pause, which equals no expected control, so a value left unset cannot pass the
  // comparison.
  std::optional<Control> during;
  AtPause([&] { return RunVisible(); }, [&] { during = w.view.focus; });
  w.form.Clicked(C::Button1);
  ASSERT_TRUE(fired);
  EXPECT_EQ(during, c.during);
  EXPECT_EQ(w.view.focus, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusThroughARun,
    ::testing::Values(FocusCase{"StartedWithTheButton", C::Button1, C::Button2, C::Button1},
                      FocusCase{"StartedWithEnterInAVariant", C::ComboBox2, C::Button2, C::Button1},
                      FocusCase{"NothingFocused", std::nullopt, C::Button2, C::Button1},
                      // Where a toolkit puts the focus when it disables Start: no Space may untick
                      // it after the run.
                      FocusCase{"OnTheCheckBox", C::CheckBox1, C::CheckBox1, C::Button1},
                      FocusCase{"ReadingTheList", C::ListView1, C::ListView1, C::ListView1}),
    [](const auto& row) { return row.param.name; });

// A refused range says why nothing ran; the next run that starts must not show that text as its
// own, through the run and after its Stop.
struct RefusalCase {
  std::string name;
  Control mode;
  // Typed into Edit3, with `end` going into Edit4. The Search case keeps "abc" here: that mode
  // does not refuse it, so the run gets as far as loading.
  std::string start;
  std::string end;
  bool stop;
  std::string status_during;  // at the first pause with the progress panel shown
  std::string status_after;
};

class AfterARefusedRange : public RunRules, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AfterARefusedRange, TheNextRunTakesTheRefusalAway) {
  const RefusalCase& c = GetParam();
  UseList(MirrorList(250, 50));
  w.form.RadioChecked(C::RadioButton2);
  w.Type(C::Edit3, "abc");
  w.form.Clicked(C::Button1);
  // Makes sure the old refusal really is in the status bar; otherwise its absence later would
  // prove nothing.
  ASSERT_EQ(w.view.Of(C::StatusBar1).text, "Начало диапазона должно быть целым числом от 0");

  w.form.RadioChecked(c.mode);
  w.Type(C::Edit3, c.start);
  w.Type(C::Edit4, c.end);
  // Differs from the empty text the cases expect, so a run that never pauses with its panel shown
  // fails instead of looking like a cleared status bar.
  std::string during = "no pause";
  AtPause([&] { return RunVisible(); },
          [&] {
            during = w.view.Of(C::StatusBar1).text;
            if (c.stop) w.form.Clicked(C::Button2);
          });
  w.form.Clicked(C::Button1);
  // Even the range 9 to 1 reaches a pause with an empty status: the panel is shown and the old
  // text cleared before the new range is refused. For 100 to 999 the finished run counts 9 × 10 =
  // 90 mirrors.
  EXPECT_EQ(during, c.status_during);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, c.status_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterARefusedRange,
                         ::testing::Values(RefusalCase{"GeneratorStopped", C::RadioButton2, "100",
                                                       "999", true, "", "Остановлено"},
                                           RefusalCase{"GeneratorDone", C::RadioButton2, "100",
                                                       "999", false, "", "Найдено 90 номеров"},
                                           RefusalCase{"SearchStoppedWhileLoading", C::RadioButton1,
                                                       "abc", "999", true, "", "Остановлено"},
                                           // The new reason replaces the old before the run ends.
                                           RefusalCase{"RefusedAgain", C::RadioButton2, "9", "1",
                                                       false, "", "Начало диапазона больше конца"}),
                         [](const auto& row) { return row.param.name; });

// A stopped run's status bar says it was stopped: the count of the search before it would read
// as this run's, beside its empty list.
TEST_F(RunRules, StoppedGeneratorRunAfterASearchSaysItWasStopped) {
  UseList(MirrorList(3, 2));
  w.form.RadioChecked(C::RadioButton4);
  w.form.Clicked(C::Button1);
  // The count has to be there first, since the test is about this very text not outliving the
  // stopped run.
  ASSERT_EQ(w.view.Of(C::StatusBar1).text, "Найдено 3 номеров");
  w.form.RadioChecked(C::RadioButton2);
  AtPause([&] { return w.view.Of(C::Label1).text == "Генерация"; },
          [&] { w.form.Clicked(C::Button2); });
  w.form.Clicked(C::Button1);
  ASSERT_TRUE(fired);
  EXPECT_EQ(w.view.row_count, 0u);
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, "Остановлено");
}

TEST_F(RunRules, EscapeOutsideARunStopsNothing) {
  UseList(MirrorList(2, 0));
  w.form.RadioChecked(C::RadioButton4);
  // A stop request kept from here would end the next run at its first look at the flag; both rows
  // appearing shows that nothing was kept.
  w.form.EscapePressed();
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.view.row_count, 2u);
}

TEST_F(RunRules, ClosingDuringARunEndsTheProgramAfterIt) {
  UseList(MirrorList(20, 20));
  w.form.RadioChecked(C::RadioButton4);
  // Both start at values the expectations reject, true here and -1 below, so they pass just when
  // the action in the pause has set them.
  bool close_granted = true;
  int ended_during = -1;
  AtPause([&] { return RunVisible(); },
          [&] {
            close_granted = w.form.CloseQuery();
            ended_during = w.view.ended;
          });
  w.form.Clicked(C::Button1);
  ASSERT_TRUE(fired);
  EXPECT_FALSE(close_granted);
  EXPECT_EQ(ended_during, 0) << "the window stays while the run goes on";
  EXPECT_EQ(w.view.row_count, 20u) << "the run went on to its end";
  // The refused close is remembered and carried out once the run is over, and exactly once. With
  // no run going on, CloseQuery then grants a close at once.
  EXPECT_EQ(w.view.ended, 1);
  EXPECT_TRUE(w.form.CloseQuery());
}

TEST_F(RunRules, SecondStartBeforeTheLockStartsNoRunInsideTheRun) {
  UseList(MirrorList(3, 3));
  w.form.RadioChecked(C::RadioButton4);
  // Waits for a pause before the progress panel appears, the short time in which a run has begun
  // but a click on Start still gets through to the rules.
  AtPause([&] { return !RunVisible(); }, [&] { w.form.Clicked(C::Button1); });
  w.form.Clicked(C::Button1);
  ASSERT_TRUE(fired);
  int panel_shown = 0;
  for (const auto& call : w.view.calls) panel_shown += call == "visible:Panel3=1";
  // The view's record covers everything since the form was created, and each comparison adds 0 or
  // 1. A run nested in the first would show the panel a second time.
  EXPECT_EQ(panel_shown, 1);
  EXPECT_EQ(w.view.row_count, 3u);
}

TEST_F(RunRules, ErrorIsShownAfterTheWindowIsFreed) {
  UseList(MirrorList(2, 2));
  w.form.RadioChecked(C::RadioButton4);
  w.form.State().ResultDir = dir.Write("file", "not a folder") / "folder";
  bool freed_before_message = false;
  std::string status_at_message;
  w.view.on_message = [&] {
    freed_before_message = w.view.Of(C::Button1).enabled && !RunVisible() &&
                           w.view.Of(C::N1).enabled && !w.form.State().Running;
    status_at_message = w.view.Of(C::StatusBar1).text;
  };
  w.form.Clicked(C::Button1);
  ASSERT_EQ(w.view.messages.size(), 1u);
  EXPECT_NE(w.view.messages[0].find("Cannot create folder"), std::string::npos)
      << w.view.messages[0];
  EXPECT_TRUE(freed_before_message);
  EXPECT_EQ(w.view.message_captions, std::vector<std::string>{"Orbisk"});
  // Whatever the run had set before it failed, the status bar must not read as if it went well.
  EXPECT_EQ(status_at_message, "Ошибка файла: результат не записан");
}

TEST_F(RunRules, ConversionErrorIsShownWithTheErrorsMessage) {
  // "1a2a1" reads the same both ways but holds letters. With the variant chosen below the run
  // converts its characters to numbers and fails at 'a', so the whole run ends without good.txt,
  // although the other lines are all digits.
  UseList("11311\r\n1a2a1;x\r\n77777\r\n");
  w.form.RadioChecked(C::RadioButton4);
  w.Choose(C::ComboBox2, 1);
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.view.messages, (std::vector<std::string>{"'a' is not a valid integer value"}));
  EXPECT_EQ(w.view.Of(C::StatusBar1).text, FailureStatusText(RunError::Conversion));
  EXPECT_FALSE(ResultExists("good.txt"));
}

TEST_F(RunRules, SecondRunClearsTheRowsOfTheFirst) {
  UseList(MirrorList(3, 0));
  w.form.RadioChecked(C::RadioButton4);
  w.form.Clicked(C::Button1);
  ASSERT_EQ(w.view.row_count, 3u);
  UseList(MirrorList(1, 4), "second.txt");
  w.form.Clicked(C::Button1);
  EXPECT_EQ(w.ShownRows(), (std::vector<std::string>{"1000000001"}));
}

}  // namespace
}  // namespace orbisk::window::testing
