#include <gtest/gtest.h>

#include "file_bytes.h"
#include "result_file.h"
#include "run_errors.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace orbisk {
namespace {

using testing::TempDir;

TEST(ResultFileTest, WritesEachEntryWithCrLfIncludingHugeOnes) {
  TempDir dir;
  const std::string huge(3 << 20, 'x');
  {
    ResultFile file(dir / "good.txt");
    file.Append("12345;a");
    file.Append("");
    file.Append(huge);
    file.Append("z");
    file.Commit();
  }
  EXPECT_FILE_BYTES(dir / "good.txt", "12345;a\r\n\r\n" + huge + "\r\nz\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ResultFileTest, PreviousFileStaysUntilCommit) {
  TempDir dir;
  testing::WriteBytes(dir / "good.txt", "old\r\n");
  {
    ResultFile file(dir / "good.txt");
    file.Append("new");
    EXPECT_FILE_BYTES(dir / "good.txt", "old\r\n");
  }
  EXPECT_FILE_BYTES(dir / "good.txt", "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ResultFileTest, MissingFolderThrowsNamingTheFile) {
  TempDir dir;
  try {
    ResultFile file(dir / "Result" / "good.txt");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("good.txt"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos);
  }
}

// Windows' plain rename refuses to replace an existing file; the result files are replaced on
// every run.
TEST(ResultFileTest, CommitReplacesThePreviousFile) {
  TempDir dir;
  testing::WriteBytes(dir / "good.txt", "old\r\n");
  ResultFile file(dir / "good.txt");
  file.Append("new");
  file.Commit();
  EXPECT_FILE_BYTES(dir / "good.txt", "new\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

#if defined(_WIN32)

// An editor or a spreadsheet holding the file open without sharing it.
TEST(ResultFileTest, FileHeldByAnotherProgramThrowsNamingItAndStaysAsItWas) {
  TempDir dir;
  const auto good = dir.path() / u8"Результат" / "good.txt";
  std::filesystem::create_directory(good.parent_path());
  testing::WriteBytes(good, "old\r\n");
  HANDLE held = CreateFileW(good.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::string message;
  try {
    ResultFile file(good);
    file.Append("new");
    file.Commit();
  } catch (const FileError& e) {
    message = e.what();
  }
  CloseHandle(held);
  const auto name = good.u8string();
  const std::string expected = "Cannot create file \"" + std::string(name.begin(), name.end());
  EXPECT_EQ(message.rfind(expected + "\": ", 0), 0) << message;
  EXPECT_GT(message.size(), message.rfind(": ") + 2) << "no reason given";
  EXPECT_FILE_BYTES(good, "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(good.parent_path()), {}), 1);
}

#endif

}  // namespace
}  // namespace orbisk
