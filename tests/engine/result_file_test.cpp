#include <gtest/gtest.h>

#include "file_bytes.h"
#include "result_file.h"
#include "run_errors.h"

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

}  // namespace
}  // namespace orbisk
