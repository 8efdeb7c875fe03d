// The result list commands and the menus: what is copied, when the copy entries are enabled, the
// list file from the dialog, the command line or a drop, the Result folder, Exit and About.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/files/run_errors.h"
#include "tests/support/file_bytes.h"
#include "tests/support/form_in_folder.h"

namespace orbisk::window::testing {
namespace {

using C = Control;
using orbisk::testing::TempDir;

class CommandRules : public FormInFolder {
 protected:
  // Rows are appended one by one and published once at the end, so commands under test come after
  // this call.
  void AddRows(const std::vector<std::string>& rows) {
    for (const auto& row : rows) w.form.AppendRow(row);
    w.form.PublishRows();
  }
};

struct CopyCase {
  // Becomes part of the test's name, so it must be unique within the suite and hold only letters,
  // digits and underscores.
  std::string name;
  Control entry;
  std::vector<std::string> rows;
  // Ranges are zero-based and include both ends: {2, 3} in kFive means "33333" and "44444". They
  // may come in any order and may overlap.
  std::vector<RowRange> selected;
  std::u16string clipboard;
};

class Copy : public CommandRules, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Copy, PutsTheRowsInListOrderEachWithCrLf) {
  const CopyCase& c = GetParam();
  AddRows(c.rows);
  w.view.selection = c.selected;
  // Both menus are opened because entries get their enabled state at opening and a click on a
  // disabled one is dropped. This way one test body serves the popup's entries and the main
  // menu's.
  w.form.MenuOpening(C::PopupMenu1);
  w.form.MenuOpening(C::N1);
  w.form.Clicked(c.entry);
  // One command must put exactly one text on the clipboard. The assertion also stops the test
  // before it indexes an empty list.
  ASSERT_EQ(w.view.clipboard.size(), 1u);
  EXPECT_EQ(w.view.clipboard[0], c.clipboard);
}

const std::vector<std::string> kTwo = {"123456", "777777"};
// The second row is Привет in Windows-1251, one byte a letter. The bytes are not valid UTF-8, so
// the expected text appears only if the copy decodes by that code page.
const std::vector<std::string> kFive = {"11111", "\xCF\xF0\xE8\xE2\xE5\xF2", "33333", "44444",
                                        "55555"};

// The selected cases list their ranges backwards on purpose. With {4, 4}, {2, 3}, {2, 2} row 2 is
// covered twice and row 4 comes first, yet the text holds rows 2, 3 and 4 once each, in list
// order.
INSTANTIATE_TEST_SUITE_P(
    Entries, Copy,
    ::testing::Values(
        CopyCase{"AllFromThePopup", C::N3, kTwo, {}, u"123456\r\n777777\r\n"},
        CopyCase{"AllFromTheMainMenu", C::N7, kTwo, {}, u"123456\r\n777777\r\n"},
        CopyCase{"AllDecodedFromWindows1251",
                 C::N3,
                 kFive,
                 {},
                 u"11111\r\nПривет\r\n33333\r\n44444\r\n55555\r\n"},
        CopyCase{"SelectedInListOrder", C::N4, kFive, {{3, 3}, {1, 1}}, u"Привет\r\n44444\r\n"},
        CopyCase{"SelectedFromTheMainMenu", C::N8, kFive, {{3, 3}, {1, 1}}, u"Привет\r\n44444\r\n"},
        CopyCase{"SelectedRangesThatOverlap",
                 C::N4,
                 kFive,
                 {{4, 4}, {2, 3}, {2, 2}},
                 u"33333\r\n44444\r\n55555\r\n"}),
    [](const auto& row) { return row.param.name; });

// Six digits plus CR and LF make 8 characters a row, so two rows give 16; a terminating zero
// counted into the text would make it 17.
TEST_F(CommandRules, CopyAllOfTwoRowsIsSixteenCharacters) {
  AddRows(kTwo);
  w.form.N3Click();
  ASSERT_EQ(w.view.clipboard.size(), 1u);
  EXPECT_EQ(w.view.clipboard[0].size(), 16u);
}

// The handlers are called directly because the menus disable both entries for an empty list. Each
// still writes an empty text, so the old clipboard content does not survive.
TEST_F(CommandRules, CopyOfAnEmptyListEmptiesTheClipboard) {
  w.form.N3Click();
  w.form.N4Click();
  EXPECT_EQ(w.view.clipboard, (std::vector<std::u16string>{u"", u""}));
}

TEST_F(CommandRules, ClipboardHeldByAnotherProgramIsReported) {
  AddRows(kTwo);
  w.view.clipboard_opens = false;
  w.form.N3Click();
  EXPECT_EQ(w.view.messages, (std::vector<std::string>{"Cannot open clipboard"}));
}

// Every message box of the window bears the program's name, whatever it reports.
TEST_F(CommandRules, MessageBoxesAreCaptionedWithTheProgramsName) {
  AddRows(kTwo);
  w.view.clipboard_opens = false;
  w.form.N3Click();
  w.view.folder_opens = false;
  w.form.Clicked(C::N12);
  ASSERT_EQ(w.view.messages.size(), 2u);
  EXPECT_EQ(w.view.message_captions, (std::vector<std::string>{"Orbisk", "Orbisk"}));
}

struct EnablingCase {
  std::string name;
  std::size_t rows;
  std::vector<RowRange> selected;
  // Expected for N3 and N7, which need at least one row in the list.
  bool all;
  // Expected for N4 and N8, which need a selected row; rows alone are not enough.
  bool some;
};

class CopyEntries : public CommandRules, public ::testing::WithParamInterface<EnablingCase> {};

TEST_P(CopyEntries, FollowTheListWhenTheirMenuOpens) {
  const EnablingCase& c = GetParam();
  AddRows(std::vector<std::string>(c.rows, "12345"));
  w.view.selection = c.selected;
  // The popup's pair is checked before the main menu opens, so opening N1 cannot be what set it.
  w.form.MenuOpening(C::PopupMenu1);
  EXPECT_EQ(w.view.Of(C::N3).enabled, c.all);
  EXPECT_EQ(w.view.Of(C::N4).enabled, c.some);
  w.form.MenuOpening(C::N1);
  EXPECT_EQ(w.view.Of(C::N7).enabled, c.all);
  EXPECT_EQ(w.view.Of(C::N8).enabled, c.some);
}

INSTANTIATE_TEST_SUITE_P(Lists, CopyEntries,
                         ::testing::Values(EnablingCase{"EmptyList", 0, {}, false, false},
                                           EnablingCase{"RowsNoneSelected", 3, {}, true, false},
                                           EnablingCase{
                                               "RowsOneSelected", 3, {{2, 2}}, true, true}),
                         [](const auto& row) { return row.param.name; });

// There are rows but no selection, so N8 is disabled. The clipboard list stays empty, meaning no
// write at all, unlike the empty text a direct handler call writes.
TEST_F(CommandRules, DisabledCopyEntryCopiesNothing) {
  AddRows(kTwo);
  w.form.MenuOpening(C::N1);
  ASSERT_FALSE(w.view.Of(C::N8).enabled);
  w.form.Clicked(C::N8);
  EXPECT_TRUE(w.view.clipboard.empty());
}

// No menu is opened first: the keys work without the state that menu opening sets.
TEST_F(CommandRules, CtrlASelectsEveryRowAndCtrlCCopiesTheSelection) {
  AddRows(kFive);
  w.form.SelectAllKey();
  w.form.CopyKey();
  ASSERT_EQ(w.view.clipboard.size(), 1u);
  EXPECT_EQ(w.view.clipboard[0], u"11111\r\nПривет\r\n33333\r\n44444\r\n55555\r\n");
}

struct FileChoiceCase {
  std::string name;
  Control entry;
  bool chosen;
};

class FileChoice : public CommandRules, public ::testing::WithParamInterface<FileChoiceCase> {};

TEST_P(FileChoice, ReplacesThePathOnlyWhenAFileIsChosen) {
  const FileChoiceCase& c = GetParam();
  const auto old_file = dir / "old.txt";
  const auto new_file = dir / "Новый список.txt";
  w.PickList(old_file);
  w.view.file_to_pick = c.chosen ? std::optional(new_file) : std::nullopt;
  w.form.Clicked(c.entry);
  EXPECT_EQ(w.view.picks, 2);
  const auto expected = c.chosen ? new_file : old_file;
  EXPECT_EQ(w.form.ListFile(), expected);
  EXPECT_EQ(w.form.ReadRunSettings().list_file, expected);
  const auto text = expected.u8string();
  EXPECT_EQ(w.view.Of(C::Edit2).text, std::string(text.begin(), text.end()));
}

INSTANTIATE_TEST_SUITE_P(Entries, FileChoice,
                         ::testing::Values(FileChoiceCase{"ButtonChosen", C::Button3, true},
                                           FileChoiceCase{"ButtonCancelled", C::Button3, false},
                                           FileChoiceCase{"MenuChosen", C::N5, true},
                                           FileChoiceCase{"MenuCancelled", C::N5, false}),
                         [](const auto& row) { return row.param.name; });

// The dialog opens where the user last took a list from, however it was given.
struct DialogFolderCase {
  std::string name;
  // Steps that run before the dialog under test; they may open dialogs of their own.
  std::function<void(FormWithView&, const TempDir&)> before;
  std::filesystem::path folder;  // relative to the test's folder
};

class DialogFolder : public CommandRules, public ::testing::WithParamInterface<DialogFolderCase> {};

TEST_P(DialogFolder, OpensAtTheFolderOfTheListChosenBefore) {
  // The folder has to exist, since a missing one sends the dialog back to the program's folder.
  // The list files in it are never created.
  std::filesystem::create_directories(dir / "Списки");
  GetParam().before(w, dir);
  w.view.file_to_pick = std::nullopt;
  w.form.Clicked(C::Button3);
  // The number of dialogs differs by case, from 1 for a drop to 3 for a choice, a cancel and the
  // final opening, so it is compared with the view's own count. The last question is the one under
  // test.
  ASSERT_EQ(w.view.questions.size(), static_cast<std::size_t>(w.view.picks));
  const std::filesystem::path& folder = GetParam().folder;
  // Joining an empty path would add a trailing separator, and the result would no longer compare
  // equal to dir.path().
  EXPECT_EQ(w.view.questions.back().folder, folder.empty() ? dir.path() : dir.path() / folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogFolder,
    ::testing::Values(DialogFolderCase{"FirstTimeAtTheProgramsFolder",
                                       [](FormWithView&, const TempDir&) {}, ""},
                      DialogFolderCase{"AfterAChoice",
                                       [](FormWithView& w, const TempDir& d) {
                                         w.PickList(d / "Списки" / "a.txt");
                                       },
                                       "Списки"},
                      DialogFolderCase{"AfterACancelKeepsTheFolderOfTheChoiceBefore",
                                       [](FormWithView& w, const TempDir& d) {
                                         w.PickList(d / "Списки" / "a.txt");
                                         w.view.file_to_pick = std::nullopt;
                                         w.form.Clicked(C::N5);
                                       },
                                       "Списки"},
                      DialogFolderCase{"AfterADrop",
                                       [](FormWithView& w, const TempDir& d) {
                                         w.form.FilesDropped({d / "Списки" / "dropped.txt"});
                                       },
                                       "Списки"},
                      DialogFolderCase{"FolderGoneSinceGoesBackToTheProgramsFolder",
                                       [](FormWithView& w, const TempDir& d) {
                                         w.form.ListFileGiven(d / "gone" / "a.txt");
                                       },
                                       ""}),
    [](const auto& row) { return row.param.name; });

TEST_F(CommandRules, DialogOffersTextFilesFirstThenEveryFile) {
  w.form.Clicked(C::Button3);
  ASSERT_EQ(w.view.questions.size(), 1u);
  const auto& filters = w.view.questions[0].filters;
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].caption, "Текстовые файлы");
  EXPECT_EQ(filters[0].pattern, "*.txt");
  EXPECT_EQ(filters[1].caption, "Все файлы");
  EXPECT_EQ(filters[1].pattern, "") << "every file, spelt by each system";
}

// A name typed for a file that does not exist is taken: the run says so when it opens the list.
TEST_F(CommandRules, DialogTakesTheNameOfAFileThatDoesNotExist) {
  const auto absent = dir / "Новый список.txt";
  w.view.file_to_pick = absent;
  w.form.Clicked(C::Button3);
  ASSERT_EQ(w.view.questions.size(), 1u);
  EXPECT_FALSE(w.view.questions[0].must_exist);
  EXPECT_EQ(w.form.ListFile(), absent);
}

struct GivenFilesCase {
  std::string name;
  bool dropped;  // or given as the program's arguments
  std::vector<std::filesystem::path> files;
  std::filesystem::path taken;  // empty for none
};

class GivenFiles : public CommandRules, public ::testing::WithParamInterface<GivenFilesCase> {};

// Whatever comes, the options stay as the user set them.
TEST_P(GivenFiles, OneFileBecomesTheListFileAndTheOptionsStay) {
  const GivenFilesCase& c = GetParam();
  w.form.RadioChecked(C::RadioButton4);
  w.Choose(C::ComboBox2, 2);
  if (c.dropped) {
    EXPECT_EQ(w.form.TakesFiles(c.files), !c.taken.empty());
  }
  c.dropped ? w.form.FilesDropped(c.files) : w.form.ProgramArguments(c.files);
  const auto taken = c.taken.empty() ? c.taken : std::filesystem::absolute(c.taken);
  EXPECT_EQ(w.form.ListFile(), taken);
  const auto text = taken.u8string();
  EXPECT_EQ(w.view.Of(C::Edit2).text, std::string(text.begin(), text.end()));
  EXPECT_TRUE(w.view.Of(C::RadioButton4).checked);
  EXPECT_EQ(w.view.Of(C::ComboBox2).item, 2);
  EXPECT_EQ(w.view.picks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GivenFiles,
    ::testing::Values(GivenFilesCase{"OneDropped", true, {"lists/a.txt"}, "lists/a.txt"},
                      GivenFilesCase{"SeveralDroppedAreRefused", true, {"a.txt", "b.txt"}, ""},
                      GivenFilesCase{"NoneDropped", true, {}, ""},
                      GivenFilesCase{"OneArgument", false, {"lists/a.txt"}, "lists/a.txt"},
                      GivenFilesCase{"FirstOfSeveralArguments", false, {"a.txt", "b.txt"}, "a.txt"},
                      GivenFilesCase{"EmptyArgument", false, {""}, ""},
                      GivenFilesCase{"NoArgument", false, {}, ""}),
    [](const auto& row) { return row.param.name; });

// The file does not exist; the path is completed against the current folder when given, so a later
// change of that folder cannot shift it.
TEST_F(CommandRules, GivenListFileIsTakenWithItsFullPath) {
  const auto relative = std::filesystem::path("lists") / "a.txt";
  w.form.ListFileGiven(relative);
  EXPECT_EQ(w.form.ListFile(), std::filesystem::absolute(relative));
  EXPECT_TRUE(w.form.ListFile().is_absolute());
  EXPECT_EQ(w.view.picks, 0);
}

TEST_F(CommandRules, GivenListFileIsRefusedWhereTheFieldIsLocked) {
  EXPECT_TRUE(w.form.TakesFiles({dir / "dropped.txt"}));
  w.form.RadioChecked(C::RadioButton2);
  EXPECT_FALSE(w.form.TakesFiles({dir / "dropped.txt"}));
  w.form.FilesDropped({dir / "dropped.txt"});
  EXPECT_TRUE(w.form.ListFile().empty());
  EXPECT_EQ(w.view.Of(C::Edit2).text, "");
  EXPECT_TRUE(w.view.Of(C::RadioButton2).checked);
}

// The folder is read from the run state at each click, not remembered from the first, and is
// created if missing before it is opened.
TEST_F(CommandRules, OpenResultFolderOpensTheFolderTheRunsWriteInto) {
  EXPECT_EQ(w.view.Of(C::N12).text, "&Открыть папку Result");
  w.form.Clicked(C::N12);
  EXPECT_EQ(w.view.opened_folders, std::vector<std::filesystem::path>{dir / "Result"});
  // Wherever the run state puts the results, the entry follows.
  w.form.State().ResultDir = dir / "elsewhere" / "Result";
  w.form.Clicked(C::N12);
  ASSERT_EQ(w.view.opened_folders.size(), 2u);
  EXPECT_EQ(w.view.opened_folders[1], dir / "elsewhere" / "Result");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "elsewhere" / "Result"))
      << "a folder gone since the start is made again, so that there is something to open";
  EXPECT_TRUE(w.view.messages.empty());
}

// An installed copy whose user's own folder cannot be made (a home that is not writable): the
// folder's own reason, and nothing to open.
TEST_F(CommandRules, ResultFolderThatCannotBeMadeIsReportedWithItsReason) {
  // A plain file named "home" stands where a parent folder is needed, so creating Result below it
  // fails even for a user with full rights.
  w.form.State().ResultDir = dir.Write("home", "not a folder") / "Result";
  w.form.Clicked(C::N12);
  EXPECT_TRUE(w.view.opened_folders.empty());
  ASSERT_EQ(w.view.messages.size(), 1u);
  // The reason is asked of the standard library at run time, because its wording differs between
  // systems.
  EXPECT_EQ(w.view.messages[0],
            "Cannot create folder \"" + PrintableName(dir / "home" / "Result") +
                "\": " + std::make_error_code(std::errc::not_a_directory).message());
}

// Here the folder itself is fine and only the opening fails. The message must name Result; the
// rest of its wording is left free.
TEST_F(CommandRules, ResultFolderTheSystemCannotOpenIsReported) {
  w.view.folder_opens = false;
  w.form.Clicked(C::N12);
  ASSERT_EQ(w.view.messages.size(), 1u);
  EXPECT_NE(w.view.messages[0].find("Result"), std::string::npos) << w.view.messages[0];
}

// The view only counts the request to end, so the test can go on after Exit. Checking for 0 first
// shows that About does not end the program.
TEST_F(CommandRules, ExitEndsTheProgramAndAboutShowsTheAboutWindow) {
  w.form.Clicked(C::N11);
  w.form.Clicked(C::N11);
  EXPECT_EQ(w.view.about_shown, 2);
  EXPECT_EQ(w.view.ended, 0);
  w.form.Clicked(C::N10);
  EXPECT_EQ(w.view.ended, 1);
}

// The clicks are sent although the entries are locked, so the form itself must drop them. Any that
// got through would leave a count or an opened folder behind.
TEST_F(CommandRules, MainMenuIsOutOfReachWhileLocked) {
  w.form.SetControlsEnabled(false);
  EXPECT_FALSE(w.view.Of(C::N12).enabled);
  w.form.Clicked(C::N11);
  w.form.Clicked(C::N5);
  w.form.Clicked(C::N10);
  w.form.Clicked(C::N12);
  EXPECT_EQ(w.view.about_shown, 0);
  EXPECT_EQ(w.view.picks, 0);
  EXPECT_EQ(w.view.ended, 0);
  EXPECT_TRUE(w.view.opened_folders.empty());
}

}  // namespace
}  // namespace orbisk::window::testing
