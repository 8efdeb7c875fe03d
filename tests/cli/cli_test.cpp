// What only the command line shows: usage errors, Generator mode's options, where Result lies, and
// names and texts in UTF-8 on every system. Runs that the engine gives alike are run cases.
#include <gtest/gtest.h>

#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using testing::ProgramRun;
using testing::ReadBytes;
using testing::TempDir;
using testing::Utf8;

class CliTest : public ::testing::Test {
 protected:
  ProgramRun Cli(const std::vector<std::string>& args) { return CliAt(ORBISK_CLI, args); }
  // Runs the program at `program`, a copy of orbisk-cli.
  ProgramRun CliAt(const std::filesystem::path& program, const std::vector<std::string>& args) {
    return testing::RunProgram(program, args, dir_ / "stderr");
  }
  std::string List(std::string_view bytes) { return Utf8(dir_.Write("list.txt", bytes)); }
  std::string Out() const { return Utf8(dir_ / "out"); }
  std::string Good() const { return ReadBytes(dir_ / "out" / "good.txt"); }
  std::string Bad() const { return ReadBytes(dir_ / "out" / "bad.txt"); }

  TempDir dir_;
};

// The folder's own reason, not a result file's "no such file".
TEST_F(CliTest, ResultFolderThatCannotBeMadeExitsFiveNamingTheFolderAndWhy) {
  const auto list = List("12321\n");
  const auto out = dir_ / "list.txt" / "x";
  const auto run = Cli({"--category", "mirrors", "--out", out.string(), list});
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.LastErrorLine(), "Cannot create folder \"" + out.string() + "\": " +
                                     std::make_error_code(std::errc::not_a_directory).message());
}

TEST_F(CliTest, UsageErrorsExitTwo) {
  const auto list = List("12321\n");
  for (const auto& args : std::vector<std::vector<std::string>>{
           {list},
           {"--category", "colours", list},
           {"--category", "mirrors", "--variant", "3", list},
           {"--category", "ladders", "--variant", "x", list},
           {"--category", "mirrors"},
           {"--category", "mirrors", "--speed", "slow", list},
           {"--category", "mirrors", "--frobnicate", "1", list},
           {"--category", "combination", "--combination", "\xFF", list},
       }) {
    const auto run = Cli(args);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
}

TEST_F(CliTest, GenerateWritesGeneratedTxtAndPrintsTheRows) {
  const auto run =
      Cli({"--generate", "9990", "10101", "--category", "mirrors", "--out", Out(), "--rows"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "9999\n10001\n10101\n");
  EXPECT_EQ(ReadBytes(dir_ / "out" / "generated.txt"), "9999\r\n10001\r\n10101\r\n");
  EXPECT_NE(run.err.find("Найдено 3 номеров\nWritten into \"" + Out() + "\"\n"), std::string::npos)
      << run.err;
}

TEST_F(CliTest, GenerateRefusesBadRangesAndPairs) {
  auto run = Cli({"--generate", "10", "9", "--category", "mirrors", "--out", Out()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.LastErrorLine(), "Начало диапазона больше конца");
  run = Cli({"--generate", "1", "9", "--category", "pairs", "--out", Out()});
  EXPECT_EQ(run.status, 2);
  run = Cli({"--generate", "1", "9", "--category", "mirrors", List("12321\n")});
  EXPECT_EQ(run.status, 2);
}

TEST_F(CliTest, DefaultOutputIsTheResultFolderBesideTheProgram) {
  const auto program_dir = std::filesystem::path(ORBISK_CLI).parent_path();
  const auto run = Cli({"--category", "mirrors", List("45654;q\n")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(program_dir / "Result" / "good.txt"), "45654;q\r\n");
}

// Names reach the program as UTF-16 on Windows and as bytes elsewhere; a narrow code page on the
// way turns Cyrillic letters into question marks.
TEST_F(CliTest, ListAndOutFolderNamedInCyrillicWithSpaces) {
  const auto folder = dir_.path() / u8"Мои списки";
  std::filesystem::create_directory(folder);
  const auto list = folder / u8"номера на продажу.txt";
  testing::WriteBytes(list, "12321;a\r\n12345;b\n");
  const auto out = dir_.path() / u8"Результат поиска";
  const auto run = Cli({"--category", "mirrors", "--out", Utf8(out), Utf8(list)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FILE_BYTES(out / "good.txt", "12321;a\r\n");
  EXPECT_FILE_BYTES(out / "bad.txt", "12345;b\r\n");
}

TEST_F(CliTest, FileErrorNamesTheFileInUtf8) {
  const auto not_a_folder = dir_.path() / u8"не папка";
  testing::WriteBytes(not_a_folder, "");
  const auto out = not_a_folder / "x";
  const auto run = Cli({"--category", "mirrors", "--out", Utf8(out), List("12321\n")});
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.LastErrorLine().find("\"" + Utf8(out) + "\": "), std::string::npos) << run.err;
}

TEST_F(CliTest, ResultFolderLiesBesideTheProgramWhereverItIsCopied) {
  const auto folder = dir_.path() / u8"Программа ICQ";
  std::filesystem::create_directory(folder);
  const auto program = folder / std::filesystem::path(ORBISK_CLI).filename();
  std::filesystem::copy_file(ORBISK_CLI, program);
  const auto run = CliAt(program, {"--category", "mirrors", List("45654;q\n")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FILE_BYTES(folder / "Result" / "good.txt", "45654;q\r\n");
}

// With --out, the folder beside the program stays as it was, even when the run is refused.
TEST_F(CliTest, OutFolderElsewhereMakesNothingBesideTheProgram) {
  const auto folder = dir_.path() / "program";
  std::filesystem::create_directory(folder);
  const auto program = folder / std::filesystem::path(ORBISK_CLI).filename();
  std::filesystem::copy_file(ORBISK_CLI, program);
  EXPECT_EQ(CliAt(program, {"--category", "mirrors", "--out", Out(), List("45654;q\n")}).status, 0);
  EXPECT_EQ(
      CliAt(program, {"--generate", "10", "9", "--category", "mirrors", "--out", Out()}).status, 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  EXPECT_EQ(Good(), "45654;q\r\n");
}

#if defined(_WIN32)

// An editor or a spreadsheet holding good.txt open without sharing it.
TEST_F(CliTest, HeldResultFileExitsFiveNamingItAndKeepsThePreviousFiles) {
  ASSERT_EQ(Cli({"--category", "mirrors", "--out", Out(), List("12321;old\n12345;old\n")}).status,
            0);
  const auto good = dir_ / "out" / "good.txt";
  HANDLE held = CreateFileW(good.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto run = Cli({"--category", "mirrors", "--out", Out(), List("45654;new\n45678;new\n")});
  CloseHandle(held);
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.LastErrorLine().find("\"" + Utf8(good) + "\": "), std::string::npos) << run.err;
  EXPECT_EQ(Good(), "12321;old\r\n");
  EXPECT_EQ(Bad(), "12345;old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "out"), {}), 2);
}

// A console shows UTF-16 text: UTF-8 bytes written to it as they are come out in its code page as
// letters of another alphabet.
TEST_F(CliTest, StatusTextsReadRightInAConsole) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE screen =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherit, CONSOLE_TEXTMODE_BUFFER, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE)
      << "needs a console: run from a terminal (make test-windows gives Wine one)";
  const auto run = testing::RunProgram(
      ORBISK_CLI, {"--category", "mirrors", "--out", Out(), List("12321\n12345\n")}, screen);
  EXPECT_EQ(run.status, 0);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen, &info);
  std::wstring shown(static_cast<std::size_t>(info.dwSize.X) * (info.dwCursorPosition.Y + 1), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(screen, shown.data(), static_cast<DWORD>(shown.size()), COORD{0, 0},
                              &read);
  CloseHandle(screen);
  EXPECT_NE(shown.find(L"Загружено 2 номеров"), std::wstring::npos) << Utf8(shown);
  EXPECT_NE(shown.find(L"Найдено 1 номеров"), std::wstring::npos) << Utf8(shown);
}

#else

// A copy that cannot write beside itself, as an installed one: the results go to the user's own
// folder, which --help and --json name; a home that cannot take it is named with its reason.
TEST_F(CliTest, ACopyThatCannotWriteBesideItselfWritesToTheUsersOwnFolder) {
  const auto folder = dir_.path() / "program";
  std::filesystem::create_directory(folder);
  const auto program = folder / std::filesystem::path(ORBISK_CLI).filename();
  std::filesystem::copy_file(ORBISK_CLI, program);
  // Root may write anywhere: a file named Result is what keeps this copy from its folder.
  testing::WriteBytes(folder / "Result", "not a folder");
  const auto home = dir_.path() / "home";
  const auto own = home / ".local" / "share" / "orbisk" / "Result";
  const auto in_home = [&](const std::filesystem::path& home_folder,
                           const std::vector<std::string>& args) {
    return testing::RunProgram(
        program, args, dir_ / "stderr",
        "unset XDG_DATA_HOME; export HOME=" + testing::QuoteArgument(home_folder.string()));
  };

  EXPECT_NE(
      in_home(home, {"--help"}).out.find("\nResult folder of this copy: " + own.string() + "\n"),
      std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(home)) << "--help makes nothing";
  const auto run = in_home(home, {"--json", "--category", "mirrors", List("45654;q\n")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FILE_BYTES(own / "good.txt", "45654;q\r\n");
  EXPECT_NE(run.out.find(R"("result_folder":")" + own.string() + "\""), std::string::npos)
      << run.out;

  const auto not_a_home = dir_.Write("not-a-home", "");
  const auto refused = in_home(not_a_home, {"--category", "mirrors", List("45654;q\n")});
  EXPECT_EQ(refused.status, 5);
  EXPECT_EQ(refused.LastErrorLine(),
            "Cannot create folder \"" +
                (not_a_home / ".local" / "share" / "orbisk" / "Result").string() +
                "\": " + std::make_error_code(std::errc::not_a_directory).message());
}

#endif

}  // namespace
}  // namespace orbisk
