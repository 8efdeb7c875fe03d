// Result files: written through a temporary file and put in place, alone or as a pair, and what
// is left when the system refuses one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/result_file.h"
#include "engine/files/run_errors.h"
#include "tests/support/file_bytes.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>  // FS_IOC_SETFLAGS, FS_IMMUTABLE_FL
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace orbisk {
namespace {

using testing::TempDir;

TEST(ResultFileTest, WritesEachEntryWithCrLfIncludingHugeOnes) {
  TempDir dir;
  // 3 << 20 is 3,145,728, so this single entry is 3 MiB long.
  const std::string huge(3 << 20, 'x');
  {
    ResultFile file(dir / "good.txt");
    file.Append("12345;a");
    // An empty entry still gets its own line end, hence the two CR LF pairs in a row in the
    // expected bytes.
    file.Append("");
    file.Append(huge);
    file.Append("z");
    file.Commit();
  }
  EXPECT_FILE_BYTES(dir / "good.txt", "12345;a\r\n\r\n" + huge + "\r\nz\r\n");
  // A default-constructed iterator is the end, so the distance is the number of entries in the
  // folder; 1 means no temporary file is left beside good.txt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ResultFileTest, PreviousFileStaysUntilCommit) {
  TempDir dir;
  testing::WriteBytes(dir / "good.txt", "old\r\n");
  {
    ResultFile file(dir / "good.txt");
    file.Append("new");
    // Read while the object is alive and holds an entry: appending must not touch the old file.
    // The check after the scope covers destruction without Commit.
    EXPECT_FILE_BYTES(dir / "good.txt", "old\r\n");
  }
  EXPECT_FILE_BYTES(dir / "good.txt", "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ResultFileTest, MissingFolderThrowsNamingTheFile) {
  TempDir dir;
  try {
    // The Result folder was never made, so construction itself has to throw, before any entry is
    // appended.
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
  // The object is still alive here, so Commit itself, not the destructor, must have removed the
  // temporary name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Directory iteration has no defined order, so the names are sorted to compare with a literal
// list. Subfolders are listed too.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One new entry in each file of a pair, both brought to the disk and ready to be put in place.
void CompleteWithNewEntries(ResultFile& good, ResultFile& bad) {
  good.Append("new good");
  bad.Append("new bad");
  good.Complete();
  bad.Complete();
}

TEST(ResultFileTest, APairWhoseFirstFileWasNewTakesItAwayAgain) {
  TempDir dir;
  {
    ResultFile good(dir / "good.txt");
    ResultFile bad(dir / "bad.txt");
    good.Complete();
    bad.Complete();
    // A file cannot be renamed over a directory. It is made only after both files are complete, so
    // PutInPlace is the step that meets it.
    std::filesystem::create_directory(dir / "bad.txt");
    EXPECT_THROW(PutInPlace({&good, &bad}), FileError);
  }
  // The one name left is the directory; good.txt had no earlier version, so undoing it means
  // removing it.
  EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"bad.txt"}));
}

TEST(ResultFileTest, APairIsPutInPlaceWhole) {
  TempDir dir;
  testing::WriteBytes(dir / "good.txt", "old good\r\n");
  {
    ResultFile good(dir / "good.txt");
    ResultFile bad(dir / "bad.txt");
    CompleteWithNewEntries(good, bad);
    PutInPlace({&good, &bad});
  }
  EXPECT_FILE_BYTES(dir / "good.txt", "new good\r\n");
  EXPECT_FILE_BYTES(dir / "bad.txt", "new bad\r\n");
  EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"bad.txt", "good.txt"}));
}

// Something that keeps a file from being replaced for as long as it lives.
class Refusal {
 public:
  virtual ~Refusal() = default;
};

// Read-only: the set checks for it before anything moves.
std::unique_ptr<Refusal> MakeReadOnly(const std::filesystem::path& file) {
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  return std::make_unique<Refusal>();
}

#if defined(__linux__)

// Marked immutable (as `chattr +i` does): nothing tells beforehand, so good.txt is already in
// place when the rename of bad.txt fails, and is taken back. Root only, and not on every file
// system.
class ImmutableFile : public Refusal {
 public:
  explicit ImmutableFile(const std::filesystem::path& file) : fd_(open(file.c_str(), O_RDONLY)) {
    int flags = 0;
    if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      made_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  ~ImmutableFile() override {
    int flags = 0;
    if (made_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) close(fd_);
  }
  bool made() const { return made_; }

 private:
  int fd_;
  bool made_ = false;
};

std::unique_ptr<Refusal> MakeImmutable(const std::filesystem::path& file) {
  auto immutable = std::make_unique<ImmutableFile>(file);
  if (!immutable->made()) return nullptr;
  return immutable;
}

#elif defined(_WIN32)

// Held open without sharing, as an editor or a spreadsheet holds it.
class HeldFile : public Refusal {
 public:
  explicit HeldFile(const std::filesystem::path& file)
      : held_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() override {
    if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
  }
  bool held() const { return held_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE held_;
};

std::unique_ptr<Refusal> HoldOpen(const std::filesystem::path& file) {
  auto held = std::make_unique<HeldFile>(file);
  EXPECT_TRUE(held->held()) << "cannot open " << file;
  return held;
}

#endif

struct RefusalCase {
  std::string name;
  // Makes `file` refuse to be replaced; nothing where this system cannot.
  std::unique_ptr<Refusal> (*make)(const std::filesystem::path& file);
};

class RefusedSecondFile : public ::testing::TestWithParam<RefusalCase> {};

// bad.txt refuses while the run goes on, once both files are written: good.txt, put in place
// first, must not be replaced either, so the pair stays the earlier run's.
TEST_P(RefusedSecondFile, APairWhoseSecondFileIsRefusedKeepsBothPreviousFiles) {
  TempDir dir;
  testing::WriteBytes(dir / "good.txt", "old good\r\n");
  testing::WriteBytes(dir / "bad.txt", "old bad\r\n");
  std::string message;
  {
    ResultFile good(dir / "good.txt");
    ResultFile bad(dir / "bad.txt");
    CompleteWithNewEntries(good, bad);
    const std::unique_ptr<Refusal> refusal = GetParam().make(dir / "bad.txt");
    if (!refusal) GTEST_SKIP() << "not on this system";
    try {
      PutInPlace({&good, &bad});
    } catch (const FileError& e) {
      message = e.what();
    }
  }
  EXPECT_NE(message.find("bad.txt\": "), std::string::npos) << message;
  EXPECT_FILE_BYTES(dir / "good.txt", "old good\r\n");
  EXPECT_FILE_BYTES(dir / "bad.txt", "old bad\r\n");
  EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"bad.txt", "good.txt"}));
}

const RefusalCase kRefusals[] = {
    {"MadeReadOnly", MakeReadOnly},
#if defined(__linux__)
    {"MarkedImmutable", MakeImmutable},
#elif defined(_WIN32)
    {"HeldByAnotherProgram", HoldOpen},
#endif
};

INSTANTIATE_TEST_SUITE_P(Ways, RefusedSecondFile, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return row.param.name; });

// Two runs writing into one folder: the second clears what killed runs left, never the first's
// temporary file, which it holds.
TEST(ResultFileTest, ClearingLeftoversSparesTheFileOfARunStillGoing) {
  TempDir dir;
  testing::WriteBytes(dir / "good.txt.~4242.tmp", "left by a killed run");
  ResultFile first(dir / "good.txt");
  first.Append("first");
  EXPECT_FALSE(std::filesystem::exists(dir / "good.txt.~4242.tmp"));
  {
    // Same target while the first is still open, so the two need different temporary names.
    ResultFile second(dir / "good.txt");
    second.Append("second");
    second.Commit();
  }
  EXPECT_FILE_BYTES(dir / "good.txt", "second\r\n");
  // Succeeds only if the first's temporary file survived both the clearing and the second's
  // Commit; the last to commit wins.
  first.Commit();
  EXPECT_FILE_BYTES(dir / "good.txt", "first\r\n");
  EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"good.txt"}));
}

TEST(ResultFileTest, OnlyTemporaryNamesCountAsLeftovers) {
  // A temporary name is a non-empty name, then ".~", one or more digits and a final ".tmp". So
  // "x.~9.tmp" counts, while ".~12.tmp" has nothing in front and "good.txt.~12a.tmp" has a letter
  // among the digits.
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {"good.txt.~1234567.tmp", true},
      {"generated.txt.~0.tmp", true},
      {"x.~9.tmp", true},
      {"good.txt", false},
      {".~12.tmp", false},
      {"good.txt.~.tmp", false},
      {"good.txt.~12a.tmp", false},
      {"good.txt.12.tmp", false},
      {"good.txt.~12.tmp2", false},
      {"notes.~draft.tmp", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTemporaryName(std::filesystem::path("Result") / c.name), c.temporary) << c.name;
  }
  // Ties the two functions together: a name that is made must also be recognised, or it could not
  // be told as a leftover.
  EXPECT_TRUE(IsTemporaryName(TemporaryNameFor(std::filesystem::path("Result") / "good.txt")));
}

#if defined(_WIN32)

// An editor or a spreadsheet holding the file open without sharing it.
TEST(ResultFileTest, FileHeldByAnotherProgramThrowsNamingItAndStaysAsItWas) {
  TempDir dir;
  const auto good = dir.path() / u8"Результат" / "good.txt";
  std::filesystem::create_directory(good.parent_path());
  testing::WriteBytes(good, "old\r\n");
  std::string message;
  {
    const HeldFile held(good);
    ASSERT_TRUE(held.held());
    try {
      ResultFile file(good);
      file.Append("new");
      file.Commit();
    } catch (const FileError& e) {
      message = e.what();
    }
  }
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
