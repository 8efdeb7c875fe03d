// The option rules of the main window, as scenarios of user steps against the state the window is
// told to show: the start, the mode and category switches, and events that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/recording_view.h"

namespace orbisk::window::testing {
namespace {

using C = Control;
using Step = std::function<void(FormWithView&)>;

// The arguments are captured by value because the scenario table is built before any window exists
// and the step runs later, in the test body. It calls the form without looking whether the radio
// is enabled, which is how a scenario can check RadioButton3 in generator mode and see it refused.
Step Check(Control radio) {
  return [radio](FormWithView& w) { w.form.RadioChecked(radio); };
}
Step Choose(Control drop_down, int item) {
  return [=](FormWithView& w) { w.Choose(drop_down, item); };
}
Step Type(Control edit, std::string text) {
  return [=](FormWithView& w) { w.Type(edit, text); };
}
Step Click(Control control) {
  return [control](FormWithView& w) { w.form.Clicked(control); };
}
// The user moves the keyboard focus, as the toolkit reports it.
Step FocusOn(Control control) {
  // Only the view's record changes here and the form is not called, so a handover to Button1 can
  // show only after a later step that disables or hides something.
  return [control](FormWithView& w) { w.view.focus = control; };
}

// The aspect decides which field of Expect counts: Enabled, Visible and Checked compare yes, Item
// compares item, Text and Tip compare text, and Focus needs nothing but the control.
enum class Aspect { Enabled, Visible, Checked, Item, Text, Tip, Focus };

struct Expect {
  Control control;
  Aspect aspect;
  bool yes = true;
  int item = 0;
  std::string text;
};

Expect Enabled(Control c) {
  return {c, Aspect::Enabled, true, 0, ""};
}
Expect Disabled(Control c) {
  return {c, Aspect::Enabled, false, 0, ""};
}
Expect Shown(Control c) {
  return {c, Aspect::Visible, true, 0, ""};
}
Expect Hidden(Control c) {
  return {c, Aspect::Visible, false, 0, ""};
}
Expect Checked(Control c) {
  return {c, Aspect::Checked, true, 0, ""};
}
Expect Unchecked(Control c) {
  return {c, Aspect::Checked, false, 0, ""};
}
Expect OnItem(Control c, int item) {
  return {c, Aspect::Item, true, item, ""};
}
Expect Reads(Control c, std::string text) {
  return {c, Aspect::Text, true, 0, std::move(text)};
}
Expect Tip(Control c, std::string text) {
  return {c, Aspect::Tip, true, 0, std::move(text)};
}
Expect Focused(Control c) {
  return {c, Aspect::Focus, true, 0, ""};
}

// Only the variant control of `radio`'s category is enabled.
std::vector<Expect> OnlyVariantOf(Control radio) {
  std::vector<Expect> expected;
  // The two arrays are read in step: the control at index i of kVariantControls must belong to the
  // radio at index i of kCategoryRadios. The other controls are expected disabled, so one left
  // enabled by the category before is caught too. A radio missing from kCategoryRadios would give
  // a list of Disabled only.
  for (std::size_t i = 0; i < std::size(kCategoryRadios); ++i) {
    expected.push_back(kCategoryRadios[i] == radio ? Enabled(kVariantControls[i])
                                                   : Disabled(kVariantControls[i]));
  }
  return expected;
}

std::vector<Expect> Join(std::vector<Expect> a, const std::vector<Expect>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Only the state after the last step is compared, and only in the aspects listed; anything else
// may change unnoticed. The name becomes part of the test's name, so GoogleTest needs it unique in
// the table and made of letters, digits and underscores.
struct Scenario {
  std::string name;
  std::vector<Step> steps;
  std::vector<Expect> expected;
};

std::vector<Scenario> Scenarios() {
  // The order of steps matters. FocusInTheRangeGoesToStartWhenSearchHidesIt, for example, checks
  // RadioButton2 so that Panel4 shows, puts the focus on Edit4 and only then checks RadioButton1,
  // which hides Panel4 and must leave the focus on Button1. SearchAfterGeneratorReturnsToPairs
  // moves to RadioButton7 in between, so that the return to RadioButton3 is tested from a category
  // other than the one the generator starts with.
  std::vector<Scenario> table = {
      {"AtStart",
       {},
       Join({Checked(C::RadioButton1),
             Unchecked(C::RadioButton2),
             Checked(C::RadioButton3),
             Checked(C::RadioButton11),
             Unchecked(C::RadioButton10),
             Checked(C::CheckBox1),
             Shown(C::Panel2),
             Hidden(C::Panel4),
             Hidden(C::Panel3),
             Reads(C::Edit2, ""),
             Reads(C::Edit3, "100000"),
             Reads(C::Edit4, "999999"),
             Reads(C::Label1, "Оброботка"),
             Reads(C::Label2, "0/0"),
             Reads(C::StatusBar1, ""),
             OnItem(C::ComboBox1, 0),
             Disabled(C::N7),
             Disabled(C::N8),
             Enabled(C::Button1),
             Enabled(C::N1),
             Enabled(C::N12),
             Tip(C::ComboBox1,
                 "пары номеров одной длины, различных не больше чем в одной позиции (123456 и "
                 "223456)"),
             Tip(C::ComboBox2, "номера, которые читаются одинаково с обоих концов (1234321)"),
             Tip(C::ComboBox6,
                 "маска: цифра значит себя, x, y и z — одну цифру на всех своих местах, соседние "
                 "буквы разные, другой знак — любой; пробел и «-» пропускаются (1xxyyz)"),
             Tip(C::ComboBox7, "номера, в которых где-нибудь есть набранный текст (777)"),
             Tip(C::ComboBox8,
                 "только эксклюзив: шесть и больше одинаковых цифр подряд, лучшие номера из двух "
                 "цифр и короткие номера со строгим узором"),
             Tip(C::Button1, ""),
             Focused(C::RadioButton1)},
            OnlyVariantOf(C::RadioButton3))},
      {"ChosenVariantSaysWhatItSelects",
       {Check(C::RadioButton6), Choose(C::ComboBox4, 2), Check(C::RadioButton4),
        Choose(C::ComboBox2, 2)},
       {Tip(C::ComboBox4, "только цифры, три разные, каждая одним блоком (1112233)"),
        Tip(C::ComboBox2, "не зеркала, но без первого или последнего знака зеркала (123214)")}},
      {"TypingLeavesTheMaskTip",
       {Check(C::RadioButton8), Type(C::ComboBox6, "1xxyyz")},
       {Tip(C::ComboBox6,
            "маска: цифра значит себя, x, y и z — одну цифру на всех своих местах, соседние "
            "буквы разные, другой знак — любой; пробел и «-» пропускаются (1xxyyz)")}},
      {"LaddersThenPairsKeepsTheChosenItem",
       {Choose(C::ComboBox1, 2), Check(C::RadioButton5), Check(C::RadioButton3)},
       Join({OnItem(C::ComboBox1, 2), Checked(C::RadioButton3), Unchecked(C::RadioButton5)},
            OnlyVariantOf(C::RadioButton3))},
      {"GeneratorShowsTheRangeAndLeavesMirrors",
       {Check(C::RadioButton2)},
       Join({Shown(C::Panel4), Hidden(C::Panel2), Disabled(C::RadioButton3),
             Unchecked(C::RadioButton3), Checked(C::RadioButton4), Unchecked(C::RadioButton1),
             Reads(C::Edit3, "100000"), Reads(C::Edit4, "999999")},
            OnlyVariantOf(C::RadioButton4))},
      {"GeneratorFromRepeatsStillLeavesMirrors",
       {Check(C::RadioButton7), Check(C::RadioButton2)},
       Join({Checked(C::RadioButton4), Unchecked(C::RadioButton7)},
            OnlyVariantOf(C::RadioButton4))},
      {"SearchAfterGeneratorReturnsToPairs",
       {Check(C::RadioButton2), Check(C::RadioButton7), Check(C::RadioButton1)},
       Join({Shown(C::Panel2), Hidden(C::Panel4), Enabled(C::RadioButton3),
             Checked(C::RadioButton3), Unchecked(C::RadioButton7), Unchecked(C::RadioButton4)},
            OnlyVariantOf(C::RadioButton3))},
      {"PairsCannotBeCheckedInGeneratorMode",
       {Check(C::RadioButton2), Check(C::RadioButton3)},
       Join({Unchecked(C::RadioButton3), Checked(C::RadioButton4)},
            OnlyVariantOf(C::RadioButton4))},
      {"RatingClassSaysWhatItKeeps",
       {Check(C::RadioButton12), Choose(C::ComboBox8, 2)},
       Join({OnItem(C::ComboBox8, 2),
             Tip(C::ComboBox8,
                 "золото и выше: четыре одинаковые цифры с края, нули в конце, зеркало, xyxyxy и "
                 "xxyyzz с края, повтор блока")},
            OnlyVariantOf(C::RadioButton12))},
      {"GeneratorOffersTheRating",
       {Check(C::RadioButton2), Check(C::RadioButton12), Choose(C::ComboBox8, 5)},
       Join({Checked(C::RadioButton12), Unchecked(C::RadioButton4), OnItem(C::ComboBox8, 5),
             Tip(C::ComboBox8, "все номера, лучшие первыми")},
            OnlyVariantOf(C::RadioButton12))},
      {"SearchAfterGeneratorLeavesTheRatingForPairs",
       {Check(C::RadioButton2), Check(C::RadioButton12), Check(C::RadioButton1)},
       Join({Checked(C::RadioButton3), Unchecked(C::RadioButton12)},
            OnlyVariantOf(C::RadioButton3))},
      {"SpeedRadiosUncheckEachOther",
       {Check(C::RadioButton10)},
       {Checked(C::RadioButton10), Unchecked(C::RadioButton11)}},
      {"StopOutsideARunIsNoClick", {Click(C::Button2)}, {Hidden(C::Panel3), Enabled(C::Button1)}},
      // A control that is disabled or hidden, or lies in one that is, while it holds the focus
      // hands it to Start: the keys go on reaching a button that does something.
      {"FocusOnARadioThatIsDisabledGoesToStart",
       {FocusOn(C::RadioButton3), Check(C::RadioButton2)},
       {Disabled(C::RadioButton3), Focused(C::Button1)}},
      {"FocusOnAVariantThatIsDisabledGoesToStart",
       {FocusOn(C::ComboBox1), Check(C::RadioButton5)},
       {Disabled(C::ComboBox1), Focused(C::Button1)}},
      {"FocusInAPanelThatIsHiddenGoesToStart",
       {FocusOn(C::Edit2), Check(C::RadioButton2)},
       {Hidden(C::Panel2), Focused(C::Button1)}},
      {"FocusInTheRangeGoesToStartWhenSearchHidesIt",
       {Check(C::RadioButton2), FocusOn(C::Edit4), Check(C::RadioButton1)},
       {Hidden(C::Panel4), Focused(C::Button1)}},
      {"FocusOnAControlThatStaysUsableStays",
       {FocusOn(C::RadioButton2), Check(C::RadioButton2)},
       {Disabled(C::RadioButton3), Hidden(C::Panel2), Focused(C::RadioButton2)}},
  };
  // Adds one scenario for each category radio, checked from the start state, so a category added
  // to kCategoryRadios is covered without a new row. The prefix keeps these names apart from the
  // ones written out above, none of which begins with it.
  for (std::size_t i = 0; i < std::size(kCategoryRadios); ++i) {
    table.push_back({"Category" + std::string(DesignerName(kCategoryRadios[i])),
                     {Check(kCategoryRadios[i])},
                     Join({Checked(kCategoryRadios[i])}, OnlyVariantOf(kCategoryRadios[i]))});
  }
  return table;
}

class OptionRules : public ::testing::TestWithParam<Scenario> {};

TEST_P(OptionRules, WindowShowsTheExpectedState) {
  // The directory is declared before the window and so is destroyed after it; the window is given
  // a path inside it, and each scenario gets a fresh pair of both.
  orbisk::testing::TempDir dir;
  FormWithView w(dir / "orbisk");
  for (const Step& step : GetParam().steps) step(w);
  for (const Expect& e : GetParam().expected) {
    // Read from the recording view, so this is what the window was told and not what the form
    // holds; the two are compared with each other in a test of their own below.
    const auto& shown = w.view.Of(e.control);
    const std::string name(DesignerName(e.control));
    // There is no default branch: a new Aspect needs its own case here, or its expectations would
    // be passed over without a comparison.
    switch (e.aspect) {
      case Aspect::Enabled:
        EXPECT_EQ(shown.enabled, e.yes) << name << " enabled";
        break;
      case Aspect::Visible:
        EXPECT_EQ(shown.visible, e.yes) << name << " visible";
        break;
      case Aspect::Checked:
        EXPECT_EQ(shown.checked, e.yes) << name << " checked";
        break;
      case Aspect::Item:
        EXPECT_EQ(shown.item, e.item) << name << " item";
        break;
      case Aspect::Text:
        EXPECT_EQ(shown.text, e.text) << name << " text";
        break;
      case Aspect::Tip:
        EXPECT_EQ(shown.tip, e.text) << name << " tooltip";
        break;
      case Aspect::Focus:
        EXPECT_EQ(w.view.focus, e.control) << name << " focused";
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, OptionRules, ::testing::ValuesIn(Scenarios()),
                         [](const auto& row) { return row.param.name; });

// The view always shows what the rules hold: nothing changes in the rules without the window
// being told.
TEST(OptionRulesView, EveryStateTheRulesHoldReachesTheWindow) {
  orbisk::testing::TempDir dir;
  FormWithView w(dir / "orbisk");
  // The braced list works as a loop range because Check and Choose both return Step; two different
  // lambda types would not form one initializer list.
  for (const Step& step : {Check(C::RadioButton2), Check(C::RadioButton6), Choose(C::ComboBox4, 5),
                           Check(C::RadioButton1), Check(C::RadioButton9)}) {
    step(w);
  }
  for (std::size_t i = 0; i < kControlCount; ++i) {
    // The cast visits every control on the condition that their values run from 0 to kControlCount
    // - 1 without gaps. Tips and focus are not part of this comparison.
    const auto control = static_cast<Control>(i);
    const ControlState& held = w.form.StateOf(control);
    const auto& shown = w.view.Of(control);
    const std::string name(DesignerName(control));
    EXPECT_EQ(shown.enabled, held.enabled) << name;
    EXPECT_EQ(shown.visible, held.visible) << name;
    EXPECT_EQ(shown.checked, held.checked) << name;
    EXPECT_EQ(shown.text, held.text) << name;
    EXPECT_EQ(shown.item, held.item) << name;
  }
}

// What no window can send: an item a drop-down lacks, typing into the read-only list file field.
TEST(OptionRulesView, ImpossibleInputIsRefused) {
  orbisk::testing::TempDir dir;
  FormWithView w(dir / "orbisk");
  // Item 1 goes in first so that a refusal can be told from a fall back to item 0. The scenarios
  // above choose item 2 of the same drop-down, so 3 is the first index past its end, and -1 covers
  // the other side.
  w.form.ItemChosen(C::ComboBox1, 1);
  w.form.ItemChosen(C::ComboBox1, 3);
  w.form.ItemChosen(C::ComboBox1, -1);
  w.form.TextTyped(C::Edit2, "typed.txt");
  EXPECT_EQ(w.form.StateOf(C::ComboBox1).item, 1);
  EXPECT_EQ(w.form.StateOf(C::Edit2).text, "");
  EXPECT_EQ(w.form.ReadRunSettings().list_file, std::filesystem::path());
}

TEST(OptionRulesView, CheckingTheCheckedRadioAgainChangesNothing) {
  orbisk::testing::TempDir dir;
  FormWithView w(dir / "orbisk");
  w.form.RadioChecked(C::RadioButton5);
  // The count is taken after one real change. Checking RadioButton5 again, and RadioButton1, which
  // is checked from the start, must then add no call at all; comparing states alone would miss a
  // call that repeats the same value.
  const auto calls = w.view.calls.size();
  w.form.RadioChecked(C::RadioButton5);
  w.form.RadioChecked(C::RadioButton1);
  EXPECT_EQ(w.view.calls.size(), calls);
}

// What ReadRunSettings must give after the steps. Mask and combination are expected in
// Windows-1251, one byte a character, and are empty in the cases of other categories.
struct SettingsCase {
  std::string name;
  std::vector<Step> steps;
  Category category;
  int variant;
  std::string mask;
  std::string combination;
};

class RunSettingsFromOptions : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(RunSettingsFromOptions, ReadAsTheRunNeedsThem) {
  orbisk::testing::TempDir dir;
  FormWithView w(dir / "orbisk");
  // The start state has RadioButton11 checked, which reads as fast. Checking RadioButton10 first
  // makes the EXPECT_FALSE below test a choice the user made and not a default.
  w.form.RadioChecked(C::RadioButton10);
  for (const Step& step : GetParam().steps) step(w);
  const RunSettings settings = w.form.ReadRunSettings();
  EXPECT_EQ(settings.category, GetParam().category);
  EXPECT_EQ(settings.variant, GetParam().variant);
  EXPECT_EQ(settings.mask, GetParam().mask);
  EXPECT_EQ(settings.combination, GetParam().combination);
  EXPECT_FALSE(settings.fast);
  EXPECT_EQ(settings.mode, Mode::Search);
}

// Typed text leaves as one byte a character: "x7Жy" gives x, 7, 0xC6, y. A character the code page
// lacks becomes one question mark however many bytes it took, so "1中2😀" gives "1?2?". In
// RepeatsIgnoresThePairItem the item 2 set in ComboBox1 must not show up; the variant is the 5 of
// ComboBox5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunSettingsFromOptions,
    ::testing::Values(
        SettingsCase{"PairsPro", {Choose(C::ComboBox1, 1)}, Category::Pairs, 1, "", ""},
        SettingsCase{"LaddersFullAbc",
                     {Check(C::RadioButton5), Choose(C::ComboBox3, 5)},
                     Category::Ladders,
                     5,
                     "",
                     ""},
        // A drop-down's item counts only for its own category.
        SettingsCase{"RepeatsIgnoresThePairItem",
                     {Choose(C::ComboBox1, 2), Check(C::RadioButton7), Choose(C::ComboBox5, 5)},
                     Category::Repeats,
                     5,
                     "",
                     ""},
        SettingsCase{"MaskInCyrillic",
                     {Check(C::RadioButton8), Type(C::ComboBox6, "x7Жy")},
                     Category::Mask,
                     0,
                     "x7\xC6y",
                     ""},
        SettingsCase{"CombinationOutsideTheCodePage",
                     {Check(C::RadioButton9), Type(C::ComboBox7, "1中2😀")},
                     Category::Combination,
                     0,
                     "",
                     "1?2?"}),
    [](const auto& row) { return row.param.name; });

// Checking RadioButton2 moves the category from RadioButton3 to RadioButton4, hence
// Category::Mirrors, and the speed is left at its start value, hence fast.
TEST(RunSettingsFromOptions, GeneratorCarriesTheRangeAsTyped) {
  orbisk::testing::TempDir dir;
  FormWithView w(dir / "orbisk");
  w.form.RadioChecked(C::RadioButton2);
  // The bounds stay text: four digits and twelve digits come through unchanged, with no padding,
  // no matching of lengths and no conversion to a number, for which 123456789012 would be too big
  // in 32 bits.
  w.Type(C::Edit3, "5000");
  w.Type(C::Edit4, "123456789012");
  const RunSettings settings = w.form.ReadRunSettings();
  EXPECT_EQ(settings.mode, Mode::Generator);
  EXPECT_EQ(settings.category, Category::Mirrors);
  EXPECT_EQ(settings.range_start, "5000");
  EXPECT_EQ(settings.range_end, "123456789012");
  EXPECT_TRUE(settings.fast);
}

}  // namespace
}  // namespace orbisk::window::testing
