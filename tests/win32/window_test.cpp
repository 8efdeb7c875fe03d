// The real Win32 main window in this process, driven by messages as a user's input would drive
// it: a search end to end with the files beside the program, Stop, an error box, the copy
// commands, the keyboard and the focus, dropped files, the Result folder, the tooltips, and every
// control at its place with its caption whole, the progress panel with its bevel.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>
#include <oleacc.h>
#include <shlobj.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/program_file.h"
#include "engine/run_search.h"
#include "tests/support/file_bytes.h"
#include "tests/support/mirror_list.h"
#include "tests/win32/window_driver.h"
#include "tests/win32/window_state.h"
#include "win32/dpi.h"
#include "win32/main_window.h"
#include "window/cp1251_text.h"
#include "window/window_fit.h"
#include "window/window_sink.h"

namespace orbisk::win32::testing {
namespace {

using C = window::Control;
using Strings = std::vector<std::string>;
using orbisk::testing::MirrorList;
using orbisk::testing::ReadBytes;
using orbisk::testing::WriteBytes;

class Win32Window : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // for the accessibility services
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES |
                                                           ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterWindowClasses(GetModuleHandleW(nullptr));
  }

  // The window of the program, whose Result folder lies beside this test program.
  Win32Window() {
    std::filesystem::remove_all(ResultDir());
    window_ = std::make_unique<MainWindow>(
        GetModuleHandleW(nullptr),
        MainWindow::Options{ProgramFile(), false,
                            [this](HWND, const std::filesystem::path& folder) {
                              opened_folders_.push_back(folder);
                              return true;
                            }});
    window_->ShowCentred(SW_SHOWNORMAL);
    PumpUntil([] { return false; }, 0.05);
  }
  ~Win32Window() override {
    window_.reset();
    PumpUntil([] { return false; }, 0.02);
  }

  static std::filesystem::path ProgramDir() { return ProgramFile().parent_path(); }
  static std::filesystem::path ResultDir() { return ProgramDir() / "Result"; }

  HWND H(C control) const { return window_->Handle(control); }

  // Writes a list beside the program and gives it to the window as the command line does.
  std::filesystem::path UseList(std::string_view lines) {
    const auto list = ProgramDir() / u8"список для теста.txt";
    WriteBytes(list, lines);
    window_->Form().ListFileGiven(list);
    return list;
  }

  void Click(C control) { SendMessageW(H(control), BM_CLICK, 0, 0); }
  void Choose(C drop_down, int item) {
    SendMessageW(H(drop_down), CB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageW(GetParent(H(drop_down)), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(H(drop_down)), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(H(drop_down)));
  }
  void Command(C entry) {
    PostMessageW(window_->Handle(), WM_COMMAND, MAKEWPARAM(IdOf(entry), 0), 0);
  }
  bool Idle() const { return !window_->Form().InRun() && !IsWindowVisible(H(C::Panel3)); }
  // Clicks Start; the click returns when the run has ended, as it runs inside the click.
  void RunAndWait() {
    SendMessageW(H(C::Button1), BM_CLICK, 0, 0);
    EXPECT_TRUE(Idle());
  }
  void SelectRows(const std::vector<int>& rows) {
    for (int row : rows) {
      LVITEMW state = {};
      state.stateMask = LVIS_SELECTED;
      state.state = LVIS_SELECTED;
      SendMessageW(H(C::ListView1), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&state));
    }
  }

  // The tooltip a control shows.
  std::string ToolTipOf(C control) const {
    wchar_t text[512] = {};
    TOOLINFOW tool = {};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window_->Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(H(control));
    tool.lpszText = text;
    SendMessageW(window_->ToolTips(), TTM_GETTEXTW, std::size(text),
                 reinterpret_cast<LPARAM>(&tool));
    return Utf8(text);
  }
  std::string Focused() const {
    const int id = GetDlgCtrlID(GetFocus());
    if (id < kFirstId || id >= kFirstId + static_cast<int>(window::kControlCount)) return "none";
    return std::string(window::DesignerName(static_cast<C>(id - kFirstId)));
  }

  std::vector<std::filesystem::path> opened_folders_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(Win32Window, SearchOfASmallListEndToEnd) {
  UseList("12321;a\r\n12345;b\r\n55555\r\n");
  Click(C::RadioButton4);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox2)) != FALSE; }));
  Choose(C::ComboBox2, 0);
  RunAndWait();
  EXPECT_EQ(ListRows(H(C::ListView1)), (Strings{"12321", "55555"}));
  EXPECT_EQ(StatusText(H(C::StatusBar1)), "Найдено 2 номеров");
  EXPECT_EQ(ReadBytes(ResultDir() / "good.txt"), "12321;a\r\n55555\r\n");
  EXPECT_EQ(ReadBytes(ResultDir() / "bad.txt"), "12345;b\r\n");
  EXPECT_EQ(DifferencesFromTheRules(*window_), Strings{});
  EXPECT_NE(IsWindowEnabled(H(C::Button1)), FALSE);
}

// The headings of the list's columns and the order mark on each, as the header shows them.
struct Heading {
  std::string caption;
  int width;
  int mark;  // HDF_SORTUP, HDF_SORTDOWN or 0
  bool operator==(const Heading&) const = default;
};

std::vector<Heading> Headings(HWND list) {
  std::vector<Heading> headings;
  HWND header = ListView_GetHeader(list);
  for (int i = 0; i < Header_GetItemCount(header); ++i) {
    wchar_t text[64] = {};
    HDITEMW item = {};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    Header_GetItem(header, i, &item);
    headings.push_back({Utf8(text), item.cxy, item.fmt & (HDF_SORTUP | HDF_SORTDOWN)});
  }
  return headings;
}

std::string CellOf(HWND list, int row, int column) {
  wchar_t text[512] = {};
  LVITEMW item = {};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(std::size(text));
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return Utf8(text);
}

// A press and release of the left button on heading `column`, as the header window gets them.
void ClickHeading(HWND list, int column) {
  HWND header = ListView_GetHeader(list);
  RECT rect = {};
  Header_GetItemRect(header, column, &rect);
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(header, WM_LBUTTONUP, 0, at);
}

TEST_F(Win32Window, RatingRunShowsItsColumnsAndAHeadingClickSorts) {
  UseList(
      "513847000\r\n\xCF"
      "1234;t\r\n777777777\r\n");
  Click(C::RadioButton12);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox8)) != FALSE; }));
  Choose(C::ComboBox8, 5);  // "Все"
  RunAndWait();
  HWND list = H(C::ListView1);
  const int dpi = static_cast<int>(DpiOf(window_->Handle()));
  const auto width = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  EXPECT_EQ(Headings(list), (std::vector<Heading>{{"Номер", width(76), 0},
                                                  {"Класс", width(72), 0},
                                                  {"Баллы", width(64), 0},
                                                  {"Почему", width(229), 0}}));
  EXPECT_EQ(ListRows(list), (Strings{"777777777", "513847000", "П1234"}));
  EXPECT_EQ(CellOf(list, 1, 1), "Золото");
  EXPECT_EQ(CellOf(list, 1, 2), "62.0");
  EXPECT_EQ(CellOf(list, 1, 3), "три нуля в конце");

  SelectRows({0});
  ClickHeading(list, 0);
  EXPECT_EQ(ListRows(list), (Strings{"513847000", "777777777", "П1234"}));
  EXPECT_EQ(Headings(list)[0].mark, HDF_SORTUP);
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 0);
  ClickHeading(list, 0);
  EXPECT_EQ(ListRows(list), (Strings{"П1234", "777777777", "513847000"}));
  EXPECT_EQ(Headings(list)[0].mark, HDF_SORTDOWN);
  ClickHeading(list, 2);
  EXPECT_EQ(Headings(list)[0].mark, 0);
  EXPECT_EQ(Headings(list)[2].mark, HDF_SORTDOWN);

  Click(C::RadioButton4);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox2)) != FALSE; }));
  RunAndWait();
  EXPECT_EQ(Headings(list), (std::vector<Heading>{{"Результат", width(441), 0}}));
  EXPECT_EQ(ListRows(list), (Strings{"777777777"}));
}

TEST_F(Win32Window, ListGivenAsArgumentShowsInTheFileField) {
  const auto list = UseList("45654;q\r\n");
  EXPECT_EQ(TextOf(H(C::Edit2)), Utf8(list.wstring()));
  Click(C::RadioButton4);
  RunAndWait();
  EXPECT_EQ(ReadBytes(ResultDir() / "good.txt"), "45654;q\r\n");
}

// A file dropped from Explorer arrives as WM_DROPFILES with the names in UTF-16.
TEST_F(Win32Window, DroppedFileBecomesTheListFile) {
  const auto file = ProgramDir() / u8"брошенный список.txt";
  const std::wstring name = file.wstring();
  HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + (name.size() + 2) * sizeof(wchar_t));
  auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  std::copy(name.begin(), name.end(), reinterpret_cast<wchar_t*>(files + 1));
  GlobalUnlock(drop);
  SendMessageW(window_->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  EXPECT_EQ(TextOf(H(C::Edit2)), Utf8(name));
  EXPECT_EQ(window_->Form().ListFile(), file);
}

// The system's file dialog opens at the folder of the list taken before, offers text files first
// and every file second, and gives back a name typed in it within that folder.
TEST_F(Win32Window, FileDialogOpensAtTheFolderOfTheListBefore) {
  const auto folder = ProgramDir() / u8"Списки";
  std::filesystem::create_directories(folder);
  window_->Form().ListFileGiven(folder / "old.txt");
  Strings types;
  Every10Ms answer([&] {
    HWND dialog = MessageBoxOf(window_->Handle());
    if (dialog == nullptr) return false;
    HWND type_list = GetDlgItem(dialog, cmb1);
    for (LRESULT i = 0; i < SendMessageW(type_list, CB_GETCOUNT, 0, 0); ++i) {
      wchar_t text[128] = {};
      SendMessageW(type_list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      types.push_back(Utf8(text));
    }
    SetWindowTextW(GetDlgItem(dialog, edt1), L"Новый.txt");
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return true;
  });
  SendMessageW(H(C::Button3), BM_CLICK, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return answer.Done(); }, 10));
  EXPECT_EQ(types, (Strings{"Текстовые файлы (*.txt)", "Все файлы (*.*)"}));
  EXPECT_EQ(window_->Form().ListFile(), folder / u8"Новый.txt");
  EXPECT_EQ(TextOf(H(C::Edit2)), Utf8((folder / u8"Новый.txt").wstring()));
}

// Several files dropped at once are refused: it is not plain which the user meant.
TEST_F(Win32Window, SeveralDroppedFilesAreRefused) {
  const std::wstring names = (ProgramDir() / "a.txt").wstring() + L'\0' +
                             (ProgramDir() / "b.txt").wstring() + L'\0' + L'\0';
  HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(files + 1));
  GlobalUnlock(drop);
  SendMessageW(window_->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  EXPECT_EQ(TextOf(H(C::Edit2)), "");
  EXPECT_TRUE(window_->Form().ListFile().empty());
}

TEST_F(Win32Window, OpenResultFolderOpensTheFolderBesideTheProgram) {
  HMENU menu = GetSubMenu(GetMenu(window_->Handle()), 0);
  wchar_t caption[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(IdOf(C::N12)), caption, 64, MF_BYCOMMAND);
  EXPECT_EQ(Utf8(caption), "&Открыть папку Result");
  EXPECT_EQ(GetMenuItemID(menu, 1), static_cast<UINT>(IdOf(C::N12))) << "after Выбрать файл";
  Command(C::N12);
  ASSERT_TRUE(PumpUntil([&] { return !opened_folders_.empty(); }, 5));
  EXPECT_EQ(opened_folders_, std::vector<std::filesystem::path>{ResultDir()});
}

// What "Открыть папку Result" asks of the system: a folder window of Explorer, here Wine's.
TEST(SystemFileManager, OpensAFolderWindowAndRefusesAMissingFolder) {
  const auto folder = ProgramFile().parent_path() / u8"Папка для проводника";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(OpenInFileManager(nullptr, folder));
  HWND explorer = nullptr;
  EXPECT_TRUE(PumpUntil(
      [&] {
        explorer = FindWindowW(L"ExplorerWClass", folder.filename().wstring().c_str());
        return explorer != nullptr && IsWindowVisible(explorer);
      },
      20));
  if (explorer != nullptr) PostMessageW(explorer, WM_CLOSE, 0, 0);
  EXPECT_FALSE(OpenInFileManager(nullptr, folder / "absent"));
}

// The tooltip of a variant control says what the chosen variant selects.
TEST_F(Win32Window, VariantControlsSayWhatTheyChoose) {
  EXPECT_EQ(ToolTipOf(C::ComboBox6),
            "маска: цифра значит себя, x, y и z — одну цифру на всех своих местах, соседние "
            "буквы разные, другой знак — любой; пробел и «-» пропускаются (1xxyyz)");
  EXPECT_EQ(ToolTipOf(C::ComboBox4), "номера ровно из двух разных цифр (121122)");
  Click(C::RadioButton6);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox4)) != FALSE; }));
  Choose(C::ComboBox4, 2);
  EXPECT_EQ(ToolTipOf(C::ComboBox4), "только цифры, три разные, каждая одним блоком (1112233)");
}

// While a run goes on the keys reach Stop; after it, Start again, wherever a lock left them.
TEST_F(Win32Window, FocusStaysOnAButtonThroughARun) {
  UseList(MirrorList(250, 50));
  Click(C::RadioButton4);
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window_->Handle(); }, 5));
  for (C before : {C::Button1, C::CheckBox1}) {
    SetFocus(H(before));
    std::string during = "no pause";
    TextWatch phase(H(C::Label1), [&](const std::wstring& text) {
      if (text == L"Поиск") during = Focused();
    });
    // Enter, as the keyboard starts a run: a click would move the focus to Start first.
    SendMessageW(window_->Handle(), WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(during, before == C::Button1 ? "Button2" : "CheckBox1");
    EXPECT_EQ(Focused(), "Button1") << window::DesignerName(before);
  }
}

// Enter on Stop, which holds the focus during a run, stops the run.
TEST_F(Win32Window, EnterOnTheFocusedStopStopsTheRun) {
  UseList(MirrorList(250, 50));
  Click(C::RadioButton4);
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window_->Handle(); }, 5));
  SetFocus(H(C::Button1));
  std::string focused = "no pause";
  TextWatch phase(H(C::Label1), [&](const std::wstring& text) {
    if (text != L"Поиск") return;
    focused = Focused();
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  });
  RunAndWait();
  EXPECT_EQ(focused, "Button2");
  EXPECT_EQ(StatusText(H(C::StatusBar1)), "Остановлено");
  EXPECT_FALSE(std::filesystem::exists(ResultDir() / "good.txt"));
}

// Enter on a focused "..." opens the file dialog, as its click does, and starts no run.
TEST_F(Win32Window, EnterOnTheFocusedFileButtonOpensTheFileDialog) {
  UseList(MirrorList(3, 1));
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window_->Handle(); }, 5));
  bool dialog_seen = false;
  Every10Ms cancel([&] {
    HWND dialog = MessageBoxOf(window_->Handle());
    if (dialog == nullptr) return false;
    dialog_seen = true;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  SetFocus(H(C::Button3));
  PostMessageW(H(C::Button3), WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(
      PumpUntil([&] { return cancel.Done() && MessageBoxOf(window_->Handle()) == nullptr; }, 10));
  EXPECT_TRUE(dialog_seen);
  EXPECT_EQ(StatusText(H(C::StatusBar1)), "");
}

// The window opens with the focus where the rules put it: on the mode.
TEST_F(Win32Window, OpensWithTheFocusOnTheMode) {
  EXPECT_EQ(Focused(), "RadioButton1");
}

// Where the rules hide the focused control, the focus goes where they say: to Start.
TEST_F(Win32Window, FocusInAHiddenPanelGoesWhereTheRulesSay) {
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == window_->Handle(); }, 5));
  SetFocus(H(C::Edit2));
  window_->Form().RadioChecked(C::RadioButton2);
  EXPECT_FALSE(IsWindowVisible(H(C::Panel2)));
  EXPECT_EQ(Focused(), "Button1");
}

// The progress panel: a raised outer line (light at the top and left, dark at the bottom and
// right) around a lowered inner one.
TEST_F(Win32Window, ProgressPanelHasARaisedOuterAndALoweredInnerBevel) {
  HWND panel = H(C::Panel3);
  ShowWindow(panel, SW_SHOWNA);
  UpdateWindow(panel);
  RECT client;
  GetClientRect(panel, &client);
  HDC dc = GetDC(panel);
  const auto gray = [&](int x, int y) {
    const COLORREF c = GetPixel(dc, x, y);
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
  };
  const COLORREF face_color = GetSysColor(COLOR_BTNFACE);
  const int face = GetRValue(face_color) + GetGValue(face_color) + GetBValue(face_color);
  const int w = client.right - 1;
  const int h = client.bottom - 1;
  const int left_outer = gray(0, h / 2), top_outer = gray(w / 2, 0);
  const int right_outer = gray(w, h / 2), bottom_outer = gray(w / 2, h);
  const int left_inner = gray(1, h / 2), top_inner = gray(w / 2, 1);
  const int right_inner = gray(w - 1, h / 2), bottom_inner = gray(w / 2, h - 1);
  ReleaseDC(panel, dc);
  ShowWindow(panel, SW_HIDE);
  EXPECT_GT(left_outer, face);
  EXPECT_GT(top_outer, face);
  EXPECT_LT(right_outer, face);
  EXPECT_LT(bottom_outer, face);
  EXPECT_LT(left_inner, face);
  EXPECT_LT(top_inner, face);
  EXPECT_GT(right_inner, face);
  EXPECT_GT(bottom_inner, face);
}

// The progress panel stays whole over the result list while rows pour in: the list, repainting
// beneath it, must leave the panel (and so its Stop button) alone.
TEST_F(Win32Window, ProgressPanelStaysWholeWhileRowsFillTheList) {
  UseList(MirrorList(200000, 0));
  Click(C::RadioButton4);
  Click(C::RadioButton10);  // "Normal": a pause every ten rows
  // Every pause refreshes the window, however fast this machine fills the list.
  auto now = std::chrono::steady_clock::now();
  window_->Form().SetClock([&now] { return now += window::WindowSink::kRefreshInterval; });
  HWND list = H(C::ListView1);
  HWND panel = H(C::Panel3);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  int rows_then = 0;
  Strings covered = {"not seen"};
  Every10Ms look([&] {
    const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    if (TextOf(H(C::Label1)) != "Оформление результата" || rows < 1000) return false;
    rows_then = rows;
    // What painting the list beneath the panel leaves on the screen, read from the main window.
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT area;
    GetClientRect(panel, &area);
    MapWindowPoints(panel, window_->Handle(), reinterpret_cast<POINT*>(&area), 2);
    const int inset = MulDiv(4, static_cast<int>(DpiOf(panel)), 96);
    HDC dc = GetDC(window_->Handle());
    covered.clear();
    const auto expect_face = [&](int x, int y) {
      if (GetPixel(dc, x, y) != face) {
        covered.push_back("panel at " + std::to_string(x) + "," + std::to_string(y));
      }
    };
    // The face between the bevel and what the panel holds, all round: where the list, had it
    // painted there, would have left its rows.
    for (int x = area.left + inset; x < area.right - inset; x += 3) {
      expect_face(x, area.top + inset);
      expect_face(x, area.bottom - inset);
    }
    for (int y = area.top + inset; y < area.bottom - inset; y += 3) {
      expect_face(area.left + inset, y);
      expect_face(area.right - inset, y);
    }
    ReleaseDC(window_->Handle(), dc);
    PostMessageW(H(C::Button2), BM_CLICK, 0, 0);
    return true;
  });
  RunAndWait();
  ASSERT_TRUE(look.Done()) << "the display stage went by unseen";
  EXPECT_GE(rows_then, 1000);
  EXPECT_EQ(covered, Strings{});
}

// F10 reaches the main menu the way Windows gives it to every program.
TEST_F(Win32Window, F10OpensTheMainMenu) {
  bool in_menu = false;
  Every10Ms look_and_close([&] {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    in_menu = (info.flags & GUI_INMENUMODE) != 0;
    EndMenu();
    return true;
  });
  PostMessageW(window_->Handle(), WM_SYSKEYDOWN, VK_F10, 0);
  PostMessageW(window_->Handle(), WM_SYSKEYUP, VK_F10, 0xC0000000);
  ASSERT_TRUE(PumpUntil([&] { return look_and_close.Done(); }, 5));
  EXPECT_TRUE(in_menu);
}

// The lock reaches every control while the run processes messages, and a Stop posted to the
// Stop button is taken there.
TEST_F(Win32Window, StopDuringTheScan) {
  UseList(MirrorList(250, 50));
  Click(C::RadioButton4);
  Strings differences_during_run = {"not seen"};
  bool panel_shown = false;
  TextWatch phase(H(C::Label1), [&](const std::wstring& text) {
    if (text != L"Поиск") return;
    differences_during_run = DifferencesFromTheRules(*window_);
    panel_shown = IsWindowVisible(H(C::Panel3)) != FALSE;
    PostMessageW(H(C::Button2), BM_CLICK, 0, 0);
  });
  RunAndWait();
  EXPECT_TRUE(panel_shown);
  EXPECT_EQ(differences_during_run, Strings{});
  EXPECT_EQ(SendMessageW(H(C::ListView1), LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(StatusText(H(C::StatusBar1)), "Остановлено");
  EXPECT_FALSE(std::filesystem::exists(ResultDir() / "good.txt"));
  EXPECT_EQ(DifferencesFromTheRules(*window_), Strings{});
}

TEST_F(Win32Window, EscapeStopsARun) {
  UseList(MirrorList(250, 50));
  Click(C::RadioButton4);
  TextWatch phase(H(C::Label1), [&](const std::wstring& text) {
    if (text == L"Поиск") PostMessageW(window_->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  });
  RunAndWait();
  EXPECT_EQ(StatusText(H(C::StatusBar1)), "Остановлено");
  EXPECT_FALSE(std::filesystem::exists(ResultDir() / "good.txt"));
}

// Closing the window during a run ends the program only once the run has ended.
TEST_F(Win32Window, ClosingDuringARunEndsAfterIt) {
  UseList(MirrorList(250, 50));
  Click(C::RadioButton4);
  HWND main = window_->Handle();
  bool open_after_close = false;
  TextWatch phase(H(C::Label1), [&](const std::wstring& text) {
    if (text != L"Поиск") return;
    SendMessageW(main, WM_CLOSE, 0, 0);
    open_after_close = IsWindow(main) && IsWindowVisible(main);
  });
  SendMessageW(H(C::Button1), BM_CLICK, 0, 0);
  EXPECT_TRUE(open_after_close);
  EXPECT_EQ(ReadBytes(ResultDir() / "good.txt"), MirrorList(250, 0))
      << "the run went on to its end";
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(main); }, 5));
}

TEST_F(Win32Window, EnterStartsARun) {
  UseList(MirrorList(3, 1));
  Click(C::RadioButton4);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox2)) != FALSE; }));
  SetFocus(H(C::ComboBox2));
  PostMessageW(H(C::ComboBox2), WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(PumpUntil([&] { return StatusText(H(C::StatusBar1)) == "Найдено 3 номеров"; }));
}

// The error box opens after the window is free again and shows the error's message.
TEST_F(Win32Window, ConversionErrorIsShownInAMessageBoxAfterTheWindowIsFreed) {
  UseList("11311\r\n1a2a1;x\r\n77777\r\n");
  Click(C::RadioButton4);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox2)) != FALSE; }));
  Choose(C::ComboBox2, 1);  // "Best only" reads the digits
  std::string message;
  std::string caption;
  bool freed_before_box = false;
  Every10Ms close_box([&] {
    HWND box = MessageBoxOf(window_->Handle());
    if (box == nullptr) return false;
    message = MessageBoxText(box);
    caption = TextOf(box);
    freed_before_box = !window_->Form().InRun() && !IsWindowVisible(H(C::Panel3)) &&
                       (GetWindowLongW(H(C::Button1), GWL_STYLE) & WS_DISABLED) == 0;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  RunAndWait();
  ASSERT_TRUE(PumpUntil([&] { return close_box.Done(); }, 10));
  EXPECT_EQ(message, "'a' is not a valid integer value");
  EXPECT_EQ(caption, "Orbisk");
  EXPECT_TRUE(freed_before_box);
  EXPECT_EQ(StatusText(H(C::StatusBar1)), FailureStatusText(RunError::Conversion));
  EXPECT_FALSE(std::filesystem::exists(ResultDir() / "good.txt"));
}

// A run that leaves the rows 1221Ж (a Windows-1251 byte), x12321 and 555556 in the list.
class Copy : public Win32Window {
 protected:
  Copy() {
    UseList("1221\xC6;b\r\nx12321\r\n555556\r\n12345\r\n");
    Click(C::RadioButton4);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(H(C::ComboBox2)) != FALSE; }));
    Choose(C::ComboBox2, 2);  // "Псевдо": a mirror once the first or the last letter is dropped
    RunAndWait();
  }
  static constexpr wchar_t kAllRows[] = L"1221Ж\r\nx12321\r\n555556\r\n";
};

TEST_F(Copy, RowsAreShownDecodedFromWindows1251) {
  EXPECT_EQ(ListRows(H(C::ListView1)), (Strings{"1221Ж", "x12321", "555556"}));
}

TEST_F(Copy, AllRowsFromThePopupMenuAndTheMainMenu) {
  for (C entry : {C::N3, C::N7}) {
    PutOnClipboard(L"earlier");
    Command(entry);
    ASSERT_TRUE(PumpUntil([&] { return ClipboardText() != L"earlier"; }, 5));
    EXPECT_EQ(ClipboardText(), kAllRows) << window::DesignerName(entry);
  }
}

TEST_F(Copy, SelectedRowsInListOrder) {
  SelectRows({2, 0});
  PutOnClipboard(L"earlier");
  Command(C::N4);
  ASSERT_TRUE(PumpUntil([&] { return ClipboardText() != L"earlier"; }, 5));
  EXPECT_EQ(ClipboardText(), L"1221Ж\r\n555556\r\n");
}

// Ctrl+C alone copies the selected rows in list order, each with CR LF, as the menu entry does.
TEST_F(Copy, CtrlCCopiesTheSelectedRows) {
  SelectRows({2, 0});
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  PutOnClipboard(L"earlier");
  SendMessageW(H(C::ListView1), WM_KEYDOWN, 'C', 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(ClipboardText(), L"1221Ж\r\n555556\r\n");
}

TEST_F(Copy, CtrlAThenCtrlCInTheList) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  PutOnClipboard(L"earlier");
  SendMessageW(H(C::ListView1), WM_KEYDOWN, 'A', 0);
  SendMessageW(H(C::ListView1), WM_KEYDOWN, 'C', 0);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(SendMessageW(H(C::ListView1), LVM_GETSELECTEDCOUNT, 0, 0), 3);
  EXPECT_EQ(ClipboardText(), kAllRows);
}

// "Меню" offers "Копировать выделенное" once rows are selected: it looks at the list each time
// it opens, which the system tells the window with WM_INITMENUPOPUP.
TEST_F(Copy, MainMenuLooksAtTheSelectionAsItOpens) {
  HMENU menu = GetSubMenu(GetMenu(window_->Handle()), 0);
  const auto state = [&] {
    return GetMenuState(menu, static_cast<UINT>(IdOf(C::N8)), MF_BYCOMMAND) & MF_GRAYED;
  };
  ASSERT_NE(state(), 0u) << "nothing selected after the run";
  SelectRows({1});
  SendMessageW(window_->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  EXPECT_EQ(state(), 0u);
}

// The context-menu key opens the list's menu with the copy entries enabled as the list allows.
TEST_F(Copy, ContextMenuKeyOpensThePopupMenu) {
  SelectRows({1});
  UINT all = MF_GRAYED;
  UINT selected = MF_GRAYED;
  Every10Ms look_and_close([&] {
    all = GetMenuState(window_->Menu(C::PopupMenu1), static_cast<UINT>(IdOf(C::N3)), MF_BYCOMMAND);
    selected =
        GetMenuState(window_->Menu(C::PopupMenu1), static_cast<UINT>(IdOf(C::N4)), MF_BYCOMMAND);
    EndMenu();
    return true;
  });
  SendMessageW(H(C::ListView1), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(H(C::ListView1)), -1);
  ASSERT_TRUE(PumpUntil([&] { return look_and_close.Done(); }, 5));
  EXPECT_EQ(all & MF_GRAYED, 0u);
  EXPECT_EQ(selected & MF_GRAYED, 0u);
}

TEST_F(Win32Window, ControlsMatchTheRulesAfterModeAndCategorySwitches) {
  EXPECT_EQ(DifferencesFromTheRules(*window_), Strings{});
  for (C radio : {C::RadioButton2, C::RadioButton7, C::RadioButton1, C::RadioButton9}) {
    Click(radio);
    ASSERT_TRUE(PumpUntil([&] { return window_->Form().StateOf(radio).checked; }, 5))
        << window::DesignerName(radio);
  }
  Type(H(C::ComboBox7), L"7Ж");
  ASSERT_TRUE(PumpUntil([&] { return window_->Form().StateOf(C::ComboBox7).text == "7Ж"; }, 5));
  EXPECT_EQ(window_->Form().ReadRunSettings().combination, "7\xC6");
  EXPECT_EQ(DifferencesFromTheRules(*window_), Strings{});
}

// Tab reaches the checked radio of each group, the one usable variant control, and the rest in
// reading order.
TEST_F(Win32Window, TabOrderFollowsReading) {
  Strings chain;
  HWND at = H(C::RadioButton1);
  for (int step = 0; step < 12; ++step) {
    const int id = GetDlgCtrlID(at);
    chain.emplace_back(window::DesignerName(static_cast<C>(id - kFirstId)));
    at = GetNextDlgTabItem(window_->Handle(), at, FALSE);
  }
  EXPECT_EQ(chain, (Strings{"RadioButton1", "RadioButton11", "RadioButton3", "ComboBox1", "Button1",
                            "Edit2", "Button3", "CheckBox1", "ListView1", "RadioButton1",
                            "RadioButton11", "RadioButton3"}));
}

// Every control at its place for the window's DPI, every caption whole in the window's font.
TEST_F(Win32Window, ControlsStandAtTheirPlacesWithCaptionsWhole) {
  const UINT dpi = DpiOf(window_->Handle());
  const int shortening = window_->ListShortening();
  RECT client;
  GetClientRect(window_->Handle(), &client);
  EXPECT_EQ(client.right, MulDiv(479, static_cast<int>(dpi), 96));
  EXPECT_EQ(client.bottom, MulDiv(555 - shortening, static_cast<int>(dpi), 96));
  // The longest texts the progress panel shows.
  SetWindowTextW(H(C::Label1), L"Оформление результата");
  SetWindowTextW(H(C::Label2), L"2147483647/2147483647");
  const int indicator = GetSystemMetrics(SM_CXMENUCHECK) + MulDiv(4, static_cast<int>(dpi), 96);
  for (const window::ControlLayout& row : window::MainLayout()) {
    HWND control = H(row.id);
    const bool captioned = row.kind == window::Kind::RadioButton ||
                           row.kind == window::Kind::CheckBox || row.kind == window::Kind::Button ||
                           row.kind == window::Kind::Label || row.kind == window::Kind::GroupBox;
    if (control == nullptr || !captioned) continue;
    RECT rect;
    GetWindowRect(control, &rect);
    // Edges are scaled where the control lies in its parent window: a pixel either way.
    EXPECT_NEAR(rect.right - rect.left, MulDiv(row.place.width, static_cast<int>(dpi), 96), 1)
        << window::DesignerName(row.id);
    const int height = window::ShortenedPlace(row.id, shortening).height;
    EXPECT_NEAR(rect.bottom - rect.top, MulDiv(height, static_cast<int>(dpi), 96), 1)
        << window::DesignerName(row.id);
    const std::wstring text = Wide(TextOf(control));
    HDC dc = GetDC(control);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    int needed = extent.cx;
    if (row.kind == window::Kind::RadioButton || row.kind == window::Kind::CheckBox) {
      // And a pixel either side for the focus rectangle, which must not touch the caption.
      needed += indicator + 2;
    }
    if (row.kind == window::Kind::Button || row.kind == window::Kind::GroupBox) needed += 8;
    if (row.kind == window::Kind::Label) needed += 3;  // glyphs reach past the measured width
    EXPECT_LE(needed, rect.right - rect.left) << window::DesignerName(row.id);
  }
  RECT column;
  ListView_GetSubItemRect(H(C::ListView1), 0, 0, LVIR_BOUNDS, &column);
  EXPECT_EQ(ListView_GetColumnWidth(H(C::ListView1), 0), MulDiv(441, static_cast<int>(dpi), 96));
}

// The whole window lies in its monitor's work area: where it would not, the result list gives up
// as little as lets it fit (at 144 DPI on a 768-pixel screen, a third of its height) and keeps
// five rows in view.
TEST_F(Win32Window, WindowFitsItsScreensWorkArea) {
  HWND main = window_->Handle();
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  RECT place;
  GetWindowRect(main, &place);
  EXPECT_GE(place.left, work.left);
  EXPECT_GE(place.top, work.top);
  EXPECT_LE(place.right, work.right);
  EXPECT_LE(place.bottom, work.bottom);
  RECT status;
  GetWindowRect(H(C::StatusBar1), &status);
  EXPECT_LE(status.bottom, work.bottom) << "the status bar with the result count is on screen";

  const int dpi = static_cast<int>(DpiOf(main));
  const int shortening = window_->ListShortening();
  // The window's height had the list given up `pixels` layout pixels.
  const auto height_with = [&](int pixels) {
    return place.bottom - place.top + MulDiv(555 - pixels, dpi, 96) -
           MulDiv(555 - shortening, dpi, 96);
  };
  if (shortening > 0) {
    EXPECT_GT(height_with(shortening - 1), work.bottom - work.top) << "shortened more than needed";
  }
  EXPECT_GE(ListView_GetCountPerPage(H(C::ListView1)), window::kListRowsKept);
  std::printf("work area %ldx%ld at %d DPI: window %ldx%ld, list %d layout pixels shorter\n",
              work.right - work.left, work.bottom - work.top, dpi, place.right - place.left,
              place.bottom - place.top, shortening);
}

TEST_F(Win32Window, ColumnCannotBeResized) {
  HWND list = H(C::ListView1);
  const int width = ListView_GetColumnWidth(list, 0);
  HWND header = ListView_GetHeader(list);
  HDITEMW item = {};
  item.mask = HDI_WIDTH;
  item.cxy = width + 50;
  SendMessageW(header, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(ListView_GetColumnWidth(list, 0), width);
  EXPECT_NE(GetWindowLongW(header, GWL_STYLE) & HDS_NOSIZING, 0);
}

TEST_F(Win32Window, AboutWindowOpensOverTheMainWindowAndClosesWithOk) {
  for (int time = 0; time < 2; ++time) {
    bool shown = false;
    bool owner_locked = false;
    bool labels_inside = true;
    std::string version;
    Every10Ms press_ok([&] {
      HWND about = window_->About().Handle();
      if (!IsWindowVisible(about)) return false;
      shown = true;
      owner_locked = IsWindowEnabled(window_->Handle()) == FALSE;
      version = TextOf(window_->About().Labels().at(1));
      RECT client;
      GetClientRect(about, &client);
      for (HWND label : window_->About().Labels()) {
        RECT place;
        GetWindowRect(label, &place);
        MapWindowPoints(nullptr, about, reinterpret_cast<POINT*>(&place), 2);
        labels_inside = labels_inside && place.right <= client.right;
      }
      PostMessageW(window_->About().Button1(), BM_CLICK, 0, 0);
      return true;
    });
    Command(C::N11);
    ASSERT_TRUE(PumpUntil(
        [&] { return press_ok.Done() && !IsWindowVisible(window_->About().Handle()); }, 5));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(owner_locked);
    EXPECT_EQ(version, "Версия 2.0");
    EXPECT_TRUE(labels_inside);
    EXPECT_NE(IsWindowEnabled(window_->Handle()), FALSE);
    EXPECT_EQ(GetWindowLongW(window_->About().Handle(), GWL_STYLE) & WS_SYSMENU, 0);
  }
}

TEST_F(Win32Window, EscapeClosesTheAboutWindowLikeOk) {
  bool shown = false;
  Every10Ms press_escape([&] {
    HWND about = window_->About().Handle();
    if (!IsWindowVisible(about)) return false;
    shown = true;
    // Where the keyboard's Escape arrives: the focused OK button.
    PostMessageW(window_->About().Button1(), WM_KEYDOWN, VK_ESCAPE, 0);
    return true;
  });
  Command(C::N11);
  ASSERT_TRUE(PumpUntil(
      [&] { return press_escape.Done() && !IsWindowVisible(window_->About().Handle()); }, 5));
  EXPECT_TRUE(shown);
  EXPECT_NE(IsWindowEnabled(window_->Handle()), FALSE);
}

// Alt and the letter marked in a menu's caption open that menu of the menu bar.
TEST_F(Win32Window, AltAndTheMarkedLetterOpenTheMenu) {
  const std::pair<int, wchar_t> menus[] = {{0, L'м'}, {1, L'п'}};
  for (const auto& [position, letter] : menus) {
    HMENU opened = nullptr;
    Every10Ms look_and_close([&] {
      HWND popup = FindWindowW(L"#32768", nullptr);
      if (popup == nullptr || !IsWindowVisible(popup)) return false;
      opened = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
      EndMenu();
      return true;
    });
    // What the keyboard sends for Alt and a letter: the letter as a system character.
    PostMessageW(window_->Handle(), WM_SYSCHAR, letter, LPARAM{1} << 29);
    ASSERT_TRUE(PumpUntil([&] { return look_and_close.Done(); }, 5)) << position;
    EXPECT_EQ(opened, GetSubMenu(GetMenu(window_->Handle()), position));
  }
}

// The name a screen reader is given for a control, as the system's accessibility layer answers.
std::wstring SpokenName(HWND control) {
  // Looked up at run time: oleacc's import library and uuid's both define IID_IAccessible.
  using FromWindow = HRESULT WINAPI(HWND, DWORD, REFIID, void**);
  static auto* const from_window = reinterpret_cast<FromWindow*>(reinterpret_cast<void*>(
      GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
  IAccessible* accessible = nullptr;
  if (from_window == nullptr ||
      from_window(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                  reinterpret_cast<void**>(&accessible)) != S_OK) {
    return L"<no accessible object>";
  }
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR spoken = nullptr;
  accessible->get_accName(self, &spoken);
  std::wstring name = spoken != nullptr ? spoken : L"";
  SysFreeString(spoken);
  accessible->Release();
  return name;
}

// Whether the system honours names set through Dynamic Annotation (Windows does, Wine does not).
bool AnnotationWorks(HWND parent) {
  HWND probe =
      CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
  IAccPropServices* services = nullptr;
  bool works = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    services->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                             L"probe");
    works = SpokenName(probe) == L"probe";
    services->Release();
  }
  DestroyWindow(probe);
  return works;
}

// Edits after a label are named by it, wherever they run.
TEST_F(Win32Window, RangeFieldsAreSpokenByTheirLabels) {
  EXPECT_EQ(SpokenName(H(C::Edit3)), L"Укажите диапазон: начало");
  EXPECT_EQ(SpokenName(H(C::Edit4)), L"конец");
}

// The controls without a caption or label get the names the layout gives them.
TEST_F(Win32Window, ControlsWithoutCaptionsHaveSpokenNames) {
  if (!AnnotationWorks(window_->Handle())) {
    GTEST_SKIP() << "this system ignores Dynamic Annotation (Wine): the names reach only Windows";
  }
  const std::pair<C, std::wstring> names[] = {
      {C::Edit2, L"Файл списка"}, {C::ComboBox6, L"Маска"},     {C::ComboBox7, L"Комбинация"},
      {C::ComboBox2, L"Зеркала"}, {C::ListView1, L"Результат"}, {C::Button3, L"Выбрать файл"}};
  for (const auto& [control, name] : names) {
    EXPECT_EQ(SpokenName(H(control)), name) << window::DesignerName(control);
  }
}

}  // namespace
}  // namespace orbisk::win32::testing
