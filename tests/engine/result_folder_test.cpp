// The default Result folder: beside the program where its user can write, the user's own folder
// otherwise, and the folder's own reason when it cannot be made.
#include "engine/files/result_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/files/run_errors.h"
#include "tests/support/file_bytes.h"

namespace orbisk {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// Sets or clears one environment variable for the life of the object (on Windows through the
// wide environment, which the program reads).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::filesystem::path> value) : name_(name) {
#if defined(_WIN32)
    if (const wchar_t* old = _wgetenv(name_.wstring().c_str())) old_ = std::filesystem::path(old);
#else
    if (const char* old = std::getenv(name)) old_ = std::filesystem::path(old);
#endif
    Set(value);
  }
  ~ScopedVariable() {
    Set(old_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::filesystem::path>& value) {
#if defined(_WIN32)
    _wputenv_s(name_.wstring().c_str(), value ? value->wstring().c_str() : L"");
#else
    if (value) {
      setenv(name_.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
#endif
  }
  std::filesystem::path name_;
  std::optional<std::filesystem::path> old_;
};

TEST(ResultFolder, BesideAProgramInAFolderItsUserCanWriteToAndMadeThere) {
  TempDir dir;
  const auto chosen = DefaultResultDir(dir / "orbisk");
  EXPECT_EQ(chosen, dir / "Result");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Result"));
}

TEST(ResultFolder, MakingAFolderThatCannotBeMadeGivesTheFoldersOwnReason) {
  TempDir dir;
  dir.Write("file", "not a folder");
  const std::filesystem::path folders[] = {dir / "file", dir / "file" / "Result"};
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.string());
    try {
      MakeResultFolder(folder);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot create folder \"" + PrintableName(folder) +
                    "\": " + std::make_error_code(std::errc::not_a_directory).message());
    }
  }
  MakeResultFolder(dir / "a" / "b" / "Result");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b" / "Result"));
}

#if defined(_WIN32)

TEST(ResultFolder, PerUserOnWindowsIsInLocalAppData) {
  TempDir dir;
  ScopedVariable local("LOCALAPPDATA", dir / "Local");
  EXPECT_EQ(PerUserResultDir(), dir / "Local" / "Orbisk" / "Result");
  ScopedVariable none("LOCALAPPDATA", std::nullopt);
  EXPECT_EQ(PerUserResultDir(), std::filesystem::path());
}

TEST(ResultFolder, WhereResultBesideCannotBeAFolderTheUsersOwnIsMade) {
  TempDir dir;
  dir.Write("Result", "a file where the folder would be");
  ScopedVariable local("LOCALAPPDATA", dir / "Local");
  EXPECT_EQ(DefaultResultDir(dir / "orbisk.exe"), dir / "Local" / "Orbisk" / "Result");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Local" / "Orbisk" / "Result"));
}

#else

// Per case: the program's folder ("" for a fresh writable one), XDG_DATA_HOME and HOME
// ("@" stands for the test's folder), whether Result beside it is blocked by a file, whether an
// installer's marker lies beside the program, and the folder chosen.
struct Case {
  const char* name;
  const char* program_dir;
  std::optional<std::string> data_home;
  std::optional<std::string> home;
  bool result_is_a_file;
  const char* expected;
  bool installed_marker = false;
};

const Case kCases[] = {
    {"writable program folder", "", "@/data", "@/home", false, "@/program/Result"},
    {"Result beside is a file", "", "@/data", "@/home", true, "@/data/orbisk/Result"},
    {"no XDG_DATA_HOME", "", std::nullopt, "@/home", true, "@/home/.local/share/orbisk/Result"},
    {"relative XDG_DATA_HOME", "", "data", "@/home", true, "@/home/.local/share/orbisk/Result"},
    {"installed in /usr/bin", "/usr/bin", "@/data", "@/home", false, "@/data/orbisk/Result"},
    {"installed in /usr/local/bin", "/usr/local/bin", std::nullopt, "@/home", false,
     "@/home/.local/share/orbisk/Result"},
    // No folder is known: the run says so, the program's own folder is never taken instead.
    {"no home at all", "", std::nullopt, std::nullopt, true, ""},
    {"installed in /usr/bin, no home", "/usr/bin", std::nullopt, std::nullopt, false, ""},
    {"installed in /usr/bin, relative HOME", "/usr/bin", "data", "home", false, ""},
    {"installed where its user can write", "", "@/data", "@/home", false, "@/data/orbisk/Result",
     true},
};

std::string Expand(const std::string& text, const TempDir& dir) {
  return text.empty() || text[0] != '@' ? text : dir.path().string() + text.substr(1);
}

TEST(ResultFolder, BesideTheProgramOrTheUsersOwn) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path program_dir =
        *c.program_dir ? std::filesystem::path(c.program_dir) : dir / "program";
    std::filesystem::create_directories(dir / "program");
    if (c.result_is_a_file) WriteBytes(dir / "program" / "Result", "a file");
    if (c.installed_marker) WriteBytes(dir / "program" / std::string(kInstalledMarker), "");
    ScopedVariable data_home("XDG_DATA_HOME", c.data_home ? std::optional<std::filesystem::path>(
                                                                Expand(*c.data_home, dir))
                                                          : std::nullopt);
    ScopedVariable home(
        "HOME", c.home ? std::optional<std::filesystem::path>(Expand(*c.home, dir)) : std::nullopt);
    const std::filesystem::path chosen = DefaultResultDir(program_dir / "orbisk");
    EXPECT_EQ(chosen, std::filesystem::path(Expand(c.expected, dir)));
    // The choice is made, unless it is the blocked folder beside the program; nothing is made
    // among the system's programs.
    EXPECT_EQ(std::filesystem::is_directory(chosen),
              !chosen.empty() && (chosen != dir / "program" / "Result" || !c.result_is_a_file));
    if (*c.program_dir) {
      EXPECT_FALSE(std::filesystem::exists(program_dir / "Result"));
    }
  }
}

// An installed copy run by a user whose home cannot take the folder: the run must be able to
// say why, so the choice is still the folder under that home, and making it names it.
TEST(ResultFolder, AHomeThatCannotTakeTheFolderLeavesItToTheRunToReport) {
  TempDir dir;
  dir.Write("home", "a file where the home folder should be");
  ScopedVariable data_home("XDG_DATA_HOME", std::nullopt);
  ScopedVariable home("HOME", dir / "home");
  const auto chosen = DefaultResultDir("/usr/bin/orbisk-cli");
  EXPECT_EQ(chosen, dir / "home" / ".local" / "share" / "orbisk" / "Result");
  EXPECT_THROW(MakeResultFolder(chosen), FileError);
}

TEST(ResultFolder, NoFolderKnownIsTold) {
  try {
    MakeResultFolder({});
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot create folder \"~/.local/share/orbisk/Result\": HOME is not set to an "
                 "absolute folder");
  }
}

#endif

}  // namespace
}  // namespace orbisk
