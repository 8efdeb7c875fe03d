// Bad input and file faults, each driven through the engine's run and through orbisk-cli alike.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include "engine/run_search.h"
#include "tests/faults/mapped_bytes.h"
#include "tests/faults/system_call_seams.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/recording_sink.h"

namespace orbisk {
namespace {

using testing::MappedBytes;
using testing::ReadBytes;
using testing::RecordingSink;
using testing::TempDir;
using testing::WriteBytes;

constexpr const char* kEarlierGood = "earlier good\r\n";
constexpr const char* kEarlierBad = "earlier bad\r\n";

// What a fault must leave behind, whichever way the run was started.
struct Expected {
  RunEnd end = RunEnd::Completed;
  int exit_status = 0;
  std::string message;              // shown to the user: the last status text or the error
  std::string good = kEarlierGood;  // good.txt afterwards
  std::string bad = kEarlierBad;    // nothing to read when a folder stands in its place
  std::optional<std::filesystem::perms> good_perms = std::nullopt;  // good.txt's afterwards
  std::string notice = "";  // the line that says a set left half in place was made whole
  // Why orbisk-cli could not open a list that is not loaded (RunEnd::NoSuchFile).
  std::string cli_reason = "no such file";
};

// One row: how to set the fault up in a fresh folder, and what it must give.
struct Fault {
  std::string name;
  // Prepares the folder; gives the list file's path and fills in the expectation.
  std::function<std::filesystem::path(const TempDir&, Expected&)> prepare;
  Category category = Category::Mirrors;
  int variant = 0;
  // A limit on the process: RLIMIT_FSIZE in bytes, or RLIMIT_AS as bytes beyond what the test
  // process already maps. The command-line run gets it through the shell's `ulimit`.
  int limit = -1;
  rlim_t limit_bytes = 0;
  std::function<void(const TempDir&)> cleanup = nullptr;
  // How many threads may start (AllowThreadStarts); -1: all. The command-line run gets it through
  // the seams' library.
  long thread_starts = -1;
  // The file system has no hard links; the first rename onto a file of this name fails (EIO).
  // The command-line run gets them through the seams' library.
  bool no_hard_links = false;
  std::string failing_rename = "";
};

// The seams' library loaded into orbisk-cli, with `variables` set.
std::string WithSeams(const std::string& variables) {
  // AddressSanitizer wants its library loaded first; the seams come first here, by design.
  return "export LD_PRELOAD=" + testing::QuoteArgument(ORBISK_SEAMS) + " " + variables +
         " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";
}

// The command-line run's set-up for the fault: a limit, or the seams in LD_PRELOAD.
std::string ShellSetUp(const Fault& fault) {
  // POSIX sh counts file sizes in blocks of 512 bytes, memory in kilobytes.
  if (fault.limit == RLIMIT_FSIZE) return "ulimit -f " + std::to_string(fault.limit_bytes / 512);
  if (fault.limit == RLIMIT_AS) return "ulimit -v " + std::to_string(fault.limit_bytes / 1024);
  if (fault.thread_starts >= 0)
    return WithSeams("ORBISK_THREAD_STARTS=" + std::to_string(fault.thread_starts));
  if (fault.no_hard_links) {
    return WithSeams("ORBISK_FAIL_LINKS=1 ORBISK_FAIL_RENAME_ONTO=" +
                     testing::QuoteArgument(fault.failing_rename));
  }
  return "";
}

// The mode bits a new file gets here: the usual ones less the umask.
std::filesystem::perms DefaultPerms() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<std::filesystem::perms>(0666 & ~mask);
}

// Runs the engine under the fault's process limit, as the command line runs under ulimit.
RunOutcome RunLimited(const Fault& fault, RunState& state, const RunSettings& settings,
                      RecordingSink& sink) {
  if (fault.thread_starts >= 0 || fault.no_hard_links) {
    // Every thread may start again, and links work, however the run ends, an exception escaping
    // it included.
    struct AllowAllOnExit {
      ~AllowAllOnExit() {
        testing::AllowThreadStarts(-1);
        testing::FailLinks(false);
        testing::FailRenameOnto("");
      }
    } allow_all_on_exit;
    testing::AllowThreadStarts(fault.thread_starts);
    testing::FailLinks(fault.no_hard_links);
    testing::FailRenameOnto(fault.failing_rename);
    return RunSearch(state, settings, sink);
  }
  if (fault.limit < 0) return RunSearch(state, settings, sink);
  rlimit old{};
  getrlimit(fault.limit, &old);
  rlimit limited = old;
  limited.rlim_cur =
      fault.limit == RLIMIT_AS ? MappedBytes() + fault.limit_bytes : fault.limit_bytes;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(fault.limit, &limited);
  auto outcome = RunSearch(state, settings, sink);
  setrlimit(fault.limit, &old);
  std::signal(SIGXFSZ, old_handler);
  return outcome;
}

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

std::filesystem::path ResultDir(const TempDir& dir) {
  return dir / "Result";
}

void WriteEarlierResults(const TempDir& dir) {
  WriteBytes(ResultDir(dir) / "good.txt", kEarlierGood);
  WriteBytes(ResultDir(dir) / "bad.txt", kEarlierBad);
}

void ExpectResults(const TempDir& dir, const Expected& expected, const std::string& way) {
  // Compared by equality first: a 50 MB mismatch printed whole would drown the report.
  for (const auto& [name, bytes] :
       {std::pair{"good.txt", &expected.good}, {"bad.txt", &expected.bad}}) {
    const auto file = ResultDir(dir) / name;
    const std::string found = std::filesystem::is_directory(file) ? "" : ReadBytes(file);
    EXPECT_TRUE(found == *bytes) << way << ": " << name << " holds " << found.size()
                                 << " bytes: " << found.substr(0, 200);
  }
  if (expected.good_perms) {
    const auto perms = std::filesystem::status(ResultDir(dir) / "good.txt").permissions();
    EXPECT_EQ(perms, *expected.good_perms) << way;
  }
  for (const auto& entry : std::filesystem::directory_iterator(ResultDir(dir))) {
    const auto name = entry.path().filename().string();
    EXPECT_TRUE(name == "good.txt" || name == "bad.txt") << way << ": left behind " << name;
  }
}

class FaultMatrixTest : public ::testing::TestWithParam<Fault> {};

TEST_P(FaultMatrixTest, EngineAndCommandLineAgree) {
  const Fault& fault = GetParam();
  {
    SCOPED_TRACE("engine");
    TempDir dir;
    Expected expected;
    std::filesystem::create_directory(ResultDir(dir));
    WriteEarlierResults(dir);
    RunSettings settings;
    settings.category = fault.category;
    settings.variant = fault.variant;
    settings.list_file = fault.prepare(dir, expected);
    if (IsSkipped()) return;
    RunState state;
    InitRunState(state, dir / "orbisk");
    // The folder named, as --out names it below: were Result beside the program blocked, the
    // results would go to the user's own folder instead.
    state.ResultDir = ResultDir(dir);
    RecordingSink sink;
    const auto outcome = RunLimited(fault, state, settings, sink);
    EXPECT_EQ(outcome.end, expected.end);
    const std::string shown = outcome.end == RunEnd::Failed ? outcome.message : sink.status;
    EXPECT_NE(shown.find(expected.message), std::string::npos) << shown;
    EXPECT_FALSE(state.Running);
    EXPECT_EQ(sink.calls.back(), "enabled:1");
    EXPECT_EQ(sink.Of("notice"),
              expected.notice.empty() ? std::vector<std::string>() : std::vector{expected.notice});
    if (std::filesystem::is_directory(ResultDir(dir))) ExpectResults(dir, expected, "engine");
    if (fault.cleanup) fault.cleanup(dir);
  }
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer reserves terabytes of address space at start: under `ulimit -v` the
  // program cannot even begin. The engine's run above covers the row in this build.
  if (fault.limit == RLIMIT_AS) return;
#endif
  {
    SCOPED_TRACE("orbisk-cli");
    TempDir dir;
    Expected expected;
    std::filesystem::create_directory(ResultDir(dir));
    WriteEarlierResults(dir);
    const auto list = fault.prepare(dir, expected);
    if (IsSkipped()) return;
    const auto run = testing::RunProgram(
        ORBISK_CLI,
        {"--category", std::string(CategoryOf(fault.category).name), "--variant",
         std::to_string(fault.variant), "--out", ResultDir(dir).string(), list.string()},
        dir / "stderr.txt", ShellSetUp(fault));
    EXPECT_EQ(run.status, expected.exit_status);
    if (expected.end == RunEnd::NoSuchFile) {
      EXPECT_NE(run.err.find(expected.message + "\n"), std::string::npos) << run.err;
      EXPECT_EQ(run.LastErrorLine(),
                "Cannot open file \"" + list.string() + "\": " + expected.cli_reason);
    } else if (expected.end == RunEnd::Completed) {
      // A run that wrote its files names their folder after its last status text.
      EXPECT_TRUE(run.err.ends_with(expected.message + "\nWritten into \"" +
                                    ResultDir(dir).string() + "\"\n"))
          << run.err;
    } else {
      EXPECT_NE(run.LastErrorLine().find(expected.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(run.err.find(expected.notice.empty() ? "Прерванная запись" : expected.notice + "\n"),
              expected.notice.empty() ? std::string::npos : 0)
        << run.err;
    if (std::filesystem::is_directory(ResultDir(dir))) ExpectResults(dir, expected, "cli");
    if (fault.cleanup) fault.cleanup(dir);
  }
}

Expected NoSuchFile() {
  return {RunEnd::NoSuchFile, 3, "Ошибка открытия файла"};
}

// A list of every byte but the line-end ones, ";" and Ctrl+Z in numbers and tails: the numbers
// are mirrors built around each byte, so every line lands in good.txt exactly as it was.
std::string AllBytesList(std::string& good) {
  std::string list;
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\r' || b == ';' || b == 26) continue;
    const char c = static_cast<char>(b);
    const std::string line = std::string("12") + c + "21;" + c + "\xFF" + c;
    list += line + "\n";
    good += line + "\r\n";
  }
  return list;
}

// A list long enough to be read on a second thread, and its results.
// `lines` lines, every other one a mirror.
std::filesystem::path HalfMirrorList(const TempDir& dir, Expected& e, int lines) {
  std::string list;
  e = {RunEnd::Completed, 0, "Найдено " + std::to_string(lines / 2) + " номеров", "", ""};
  for (int i = 0; i < lines; ++i) {
    const std::string line =
        (i % 2 ? "12345;" : "12321;") + std::string(10, static_cast<char>('a' + i % 26));
    list += line + "\n";
    (i % 2 ? e.bad : e.good) += line + "\r\n";
  }
  return dir.Write("list.txt", list);
}

std::filesystem::path TwoMegabyteList(const TempDir& dir, Expected& e) {
  return HalfMirrorList(dir, e, 100'000);
}

// Large enough to be read and judged on threads of its own.
std::filesystem::path FourteenMegabyteList(const TempDir& dir, Expected& e) {
  return HalfMirrorList(dir, e, 800'000);
}

// The same list rated, every number kept: the full ladders 12345 (Эксклюзив) before the mirrors
// 12321 (Золото), each in list order.
std::filesystem::path RatedTwoMegabyteList(const TempDir& dir, Expected& e) {
  const std::filesystem::path list = TwoMegabyteList(dir, e);
  e.message = "Найдено 100000 номеров: Эксклюзив 50000, Золото 50000";
  e.good = std::exchange(e.bad, "") + e.good;
  return list;
}

void MountTinyDisk(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::string command = "mount -t tmpfs -o size=64k tmpfs " +
                              testing::QuoteArgument(folder.string()) + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) {
    GTEST_SKIP() << "no tmpfs here; the file size limit row stands in";
  }
}

const Fault kFaults[] = {
    {.name = "missing file",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = NoSuchFile();
           return dir / "none.txt";
         }},
    {.name = "empty name",
     .prepare =
         [](const TempDir&, Expected& e) {
           e = NoSuchFile();
           return std::filesystem::path();
         }},
    {.name = "a folder",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = NoSuchFile();
           e.cli_reason = "it is a folder";
           return ResultDir(dir);
         }},
    {.name = "a file that cannot be opened",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           // A socket exists and is no folder, yet nothing can open it for reading.
           const auto path = dir / "list.sock";
           const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
           sockaddr_un address{};
           address.sun_family = AF_UNIX;
           std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
           bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
           close(fd);
           e = {RunEnd::Failed, 5, "Cannot open file \"" + path.string() + "\""};
           return path;
         }},
    {.name = "a file that fails while being read",
     .prepare =
         [](const TempDir&, Expected& e) {
           e = {RunEnd::Failed, 5, "Cannot read file \"/proc/self/mem\": Input/output error"};
           return std::filesystem::path("/proc/self/mem");
         }},
    {.name = "every byte in numbers and tails",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = {RunEnd::Completed, 0, "Найдено 252 номеров", "", ""};
           return dir.Write("list.txt", AllBytesList(e.good));
         }},
    {.name = "a line of 50 MB with a semicolon",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           const std::string line = "12321;" + std::string(50 << 20, 'p');
           e = {RunEnd::Completed, 0, "Найдено 1 номеров", line + "\r\n", "12345;x\r\n"};
           return dir.Write("list.txt", "12345;x\r\n" + line + "\r\n");
         }},
    {.name = "a line of 50 MB without a semicolon",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           const std::string line = std::string(25 << 20, '1') + "2" + std::string(25 << 20, '1');
           e = {RunEnd::Completed, 0, "Найдено 1 номеров", line + "\r\n", ""};
           return dir.Write("list.txt", line);
         }},
    {.name = "ten million empty lines",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = {RunEnd::Completed, 0, "Найдено 0 номеров", "", ""};
           return dir.Write("list.txt", std::string(10'000'000, '\n'));
         }},
    {.name = "Ctrl+Z at the first byte",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = {RunEnd::Completed, 0, "Найдено 0 номеров", "", ""};
           return dir.Write("list.txt",
                            "\x1A"
                            "12321;a\r\n");
         }},
    {.name = "no Result folder, and none can be made",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::filesystem::remove_all(ResultDir(dir));
           WriteBytes(ResultDir(dir), "a file where the folder should be");
           e = {RunEnd::Failed, 5,
                "Cannot create folder \"" + ResultDir(dir).string() +
                    "\": " + std::make_error_code(std::errc::not_a_directory).message()};
           return dir.Write("list.txt", "12321\n");
         }},
    {.name = "good.txt read-only",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::filesystem::permissions(ResultDir(dir) / "good.txt",
                                        std::filesystem::perms::owner_read);
           e = {RunEnd::Failed, 5,
                "Cannot create file \"" + (ResultDir(dir) / "good.txt").string() +
                    "\": Permission denied"};
           return dir.Write("list.txt", "12321\n12345\n");
         }},
    {.name = "bad.txt read-only",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::filesystem::permissions(ResultDir(dir) / "bad.txt",
                                        std::filesystem::perms::owner_read);
           e = {RunEnd::Failed, 5, "bad.txt\": Permission denied"};
           return dir.Write("list.txt", "12321\n12345\n");
         }},
    {.name = "bad.txt is a folder",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::filesystem::remove(ResultDir(dir) / "bad.txt");
           std::filesystem::create_directory(ResultDir(dir) / "bad.txt");
           e = {RunEnd::Failed, 5, "bad.txt\": Is a directory", kEarlierGood, ""};
           return dir.Write("list.txt", "12321\n12345\n");
         }},
    {.name = "a full disk",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           const auto list = dir.Write("list.txt", std::string(100'000, '1') + "\n");
           MountTinyDisk(dir / "disk");
           std::filesystem::create_directory(dir / "disk" / "Result");
           std::filesystem::remove_all(ResultDir(dir));
           std::filesystem::create_directory_symlink(dir / "disk" / "Result", ResultDir(dir));
           WriteEarlierResults(dir);
           e = {RunEnd::Failed, 5, "good.txt\": No space left on device"};
           return list;
         },
     .cleanup =
         [](const TempDir& dir) {
           // A disk that will not unmount is left to the test folder's removal.
           [[maybe_unused]] const int unmounted =
               std::system(("umount " + testing::QuoteArgument((dir / "disk").string())).c_str());
         }},
    {.name = "a file size limit",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = {RunEnd::Failed, 5, "good.txt\": File too large"};
           return dir.Write("list.txt", std::string(200'000, '1') + "\n");
         },
     .limit = RLIMIT_FSIZE,
     .limit_bytes = 64 << 10},
    {.name = "a rating's good.txt beyond a file size limit",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           const std::filesystem::path list = RatedTwoMegabyteList(dir, e);
           e = {RunEnd::Failed, 5, "good.txt\": File too large"};
           return list;
         },
     .category = Category::Rating,
     .variant = 5,
     .limit = RLIMIT_FSIZE,
     .limit_bytes = 64 << 10},
    {.name = "good.txt as the list, and bad.txt beyond a file size limit",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           // Narrowing an earlier result: lines that do not match live only in the list.
           std::string list = "12321;a\r\n";
           for (int i = 0; i < 200'000; ++i) list += "12345;b\r\n";
           e = {RunEnd::Failed, 5, "bad.txt\": File too large", list};
           WriteBytes(ResultDir(dir) / "good.txt", list);
           return ResultDir(dir) / "good.txt";
         },
     .limit = RLIMIT_FSIZE,
     .limit_bytes = 1000 << 10},
    {.name = "leftovers of killed runs",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           for (const char* name :
                {"good.txt.~1234.tmp", "bad.txt.~98765.tmp", "generated.txt.~7.tmp"})
             WriteBytes(ResultDir(dir) / name, "half-written\r\n");
           e = {RunEnd::Completed, 0, "Найдено 1 номеров", "12321\r\n", "12345\r\n"};
           return dir.Write("list.txt", "12321\n12345\n");
         }},
    {.name = "good.txt readable by its owner only",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           using std::filesystem::perms;
           std::filesystem::permissions(ResultDir(dir) / "good.txt",
                                        perms::owner_read | perms::owner_write);
           e = {RunEnd::Completed,   0,
                "Найдено 1 номеров", "12321;secret\r\n",
                "12345;secret\r\n",  perms::owner_read | perms::owner_write};
           return dir.Write("list.txt", "12321;secret\n12345;secret\n");
         }},
    {.name = "no earlier results",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::filesystem::remove(ResultDir(dir) / "good.txt");
           std::filesystem::remove(ResultDir(dir) / "bad.txt");
           e = {RunEnd::Completed, 0,           "Найдено 1 номеров",
                "12321\r\n",       "12345\r\n", DefaultPerms()};
           return dir.Write("list.txt", "12321\n12345\n");
         }},
    {.name = "no thread can start",
     .prepare = [](const TempDir& dir, Expected& e) { return TwoMegabyteList(dir, e); },
     .thread_starts = 0},
    {.name = "a rating with no thread to start",
     .prepare = [](const TempDir& dir, Expected& e) { return RatedTwoMegabyteList(dir, e); },
     .category = Category::Rating,
     .variant = 5,
     .thread_starts = 0},
    {.name = "threads after the second cannot start",
     .prepare = [](const TempDir& dir, Expected& e) { return TwoMegabyteList(dir, e); },
     .thread_starts = 2},
    {.name = "a list to judge on threads, and no thread can start",
     .prepare = [](const TempDir& dir, Expected& e) { return FourteenMegabyteList(dir, e); },
     .thread_starts = 0},
    {.name = "a list to judge on threads, and only one thread starts",
     .prepare = [](const TempDir& dir, Expected& e) { return FourteenMegabyteList(dir, e); },
     .thread_starts = 1},
    {.name = "a list to judge on threads, and only two threads start",
     .prepare = [](const TempDir& dir, Expected& e) { return FourteenMegabyteList(dir, e); },
     .thread_starts = 2},
    {.name = "a non-digit in the middle of a long list",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::string list;
           for (int i = 0; i < 200'000; ++i)
             list += i == 100'000 ? "1\xE0"
                                    "2\xE0"
                                    "1;x\n"
                                  : "11311;x\n";
           e = {RunEnd::Failed, 4, "'а' is not a valid integer value"};
           return dir.Write("list.txt", list);
         },
     .variant = 1},
    {.name = "the previous run killed between the renames of its pair",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           // It left good.txt new and bad.txt as it was; this run then fails before it writes (a
           // non-digit for "Best only"), and the folder must hold the previous run's pair whole.
           const auto previous = dir.Write("previous.txt", "12321;new\n12345;new\n");
           const auto killed = testing::RunProgram(
               ORBISK_CLI,
               {"--category", "mirrors", "--out", ResultDir(dir).string(), previous.string()},
               dir / "stderr.txt", WithSeams("ORBISK_KILL_BEFORE_RENAME_ONTO=bad.txt"));
           EXPECT_EQ(killed.status, -1);
           e = {RunEnd::Failed, 4, "'а' is not a valid integer value", "12321;new\r\n",
                "12345;new\r\n"};
           e.notice = "Прерванная запись результатов завершена: good.txt, bad.txt";
           return dir.Write("list.txt",
                            "1\xE0"
                            "2\xE0"
                            "1;x\n");
         },
     .variant = 1},
    {.name = "no hard links",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           using std::filesystem::perms;
           std::filesystem::permissions(ResultDir(dir) / "good.txt",
                                        perms::owner_read | perms::owner_write);
           e = {RunEnd::Completed, 0,           "Найдено 1 номеров",
                "12321\r\n",       "12345\r\n", perms::owner_read | perms::owner_write};
           return dir.Write("list.txt", "12321\n12345\n");
         },
     .no_hard_links = true},
    {.name = "no hard links, and bad.txt cannot be replaced",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           e = {RunEnd::Failed, 5,
                "Cannot create file \"" + (ResultDir(dir) / "bad.txt").string() +
                    "\": Input/output error"};
           return dir.Write("list.txt", "12321\n12345\n");
         },
     .no_hard_links = true,
     .failing_rename = "bad.txt"},
    // A pair search holds the whole list; a single-number run streams it (memory_limit_test.cpp).
    {.name = "not enough memory for a pair search",
     .prepare =
         [](const TempDir& dir, Expected& e) {
           std::string list;
           for (int i = 0; i < 1'600'000; ++i)
             list += std::to_string(100'000'000 + i) + ";pass\r\n";
           const auto path = dir.Write("list.txt", list);
           e = {RunEnd::Failed, 5, "Not enough memory for the list \"" + path.string() + "\""};
           return path;
         },
     .category = Category::Pairs,
     .limit = RLIMIT_AS,
     .limit_bytes = 16 << 20},
};

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrixTest, ::testing::ValuesIn(kFaults),
                         [](const auto& row) {
                           std::string name;
                           for (char c : row.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace orbisk

namespace orbisk {
namespace {

// A list file another program changes while it loads: what was read is sorted, nothing crashes.
class ChangingListTest : public ::testing::Test {
 protected:
  ChangingListTest() {
    InitRunState(state_, dir_ / "orbisk");
    // More than three read chunks: a cut made while the first is packed must stop the third.
    for (int i = 0; i < 3'000'000; ++i) lines_.push_back(std::to_string(100'000'000 + i) + ";pass");
    std::string list;
    for (const auto& line : lines_) list += line + "\r\n";
    settings_.list_file = dir_.Write("list.txt", list);
    settings_.category = Category::Mirrors;
    settings_.fast = false;
  }
  // Every line of good.txt and bad.txt together, sorted: these lists are sorted already.
  std::vector<std::string> Written() const {
    std::vector<std::string> written;
    for (const char* name : {"good.txt", "bad.txt"}) {
      const std::string bytes = ReadBytes(dir_ / "Result" / name);
      for (std::size_t at = 0; at < bytes.size();) {
        const auto end = bytes.find("\r\n", at);
        written.push_back(bytes.substr(at, end - at));
        at = end + 2;
      }
    }
    std::sort(written.begin(), written.end());
    return written;
  }

  TempDir dir_;
  RunState state_;
  RunSettings settings_;
  RecordingSink sink_;
  std::vector<std::string> lines_;
};

TEST_F(ChangingListTest, AFileThatShrinksLoadsWhatWasRead) {
  sink_.on_process = [&](int n) {
    if (n == 10) std::filesystem::resize_file(settings_.list_file, 1000);
  };
  ASSERT_EQ(RunSearch(state_, settings_, sink_).end, RunEnd::Completed);
  const auto written = Written();
  ASSERT_GT(written.size(), 0u);
  ASSERT_LT(written.size(), lines_.size());
  // Whole lines up to where the reading stopped; the last one may be cut short.
  for (std::size_t i = 0; i + 1 < written.size(); ++i) ASSERT_EQ(written[i], lines_[i]);
  EXPECT_EQ(lines_[written.size() - 1].rfind(written.back(), 0), 0u) << written.back();
}

TEST_F(ChangingListTest, AFileThatDisappearsLoadsWhole) {
  sink_.on_process = [&](int n) {
    if (n == 10) std::filesystem::remove(settings_.list_file);
  };
  ASSERT_EQ(RunSearch(state_, settings_, sink_).end, RunEnd::Completed);
  EXPECT_EQ(Written(), lines_);
}

}  // namespace
}  // namespace orbisk
