// orbisk-cli killed at each system call that puts its result files in place (every link, rename,
// sync and removal in turn), then a fresh run in the folder: one whole set, no temporary file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/files/temporary_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using Files = std::map<std::string, std::string>;  // name: bytes
using Args = std::vector<std::string>;

Files FilesIn(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = testing::ReadBytes(entry.path());
  return files;
}

// The seams in the program, killing it at step `step`.
std::string KillAt(long step) {
  return "export LD_PRELOAD=" + testing::QuoteArgument(ORBISK_SEAMS) +
         " ORBISK_KILL_AT_STEP=" + std::to_string(step) +
         " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"";
}

struct SetKind {
  const char* name;
  Args run;   // what is killed, writing the set (before "--out DIR")
  Args next;  // a run that writes other files into the folder
  std::vector<std::string> next_files;
};

const Args kGenerate = {"--generate", "100", "200", "--category", "mirrors"};
const Args kSearch = {"--category", "mirrors"};

const SetKind kKinds[] = {
    {"a pair", kSearch, kGenerate, {"generated.txt"}},
    {"every variant", {"--all", "--combination", "2"}, kGenerate, {"generated.txt"}},
    {"generated.txt", kGenerate, kSearch, {"good.txt", "bad.txt"}},
};

// `args` writing into `folder`, with the list unless they generate.
Args Into(Args args, const std::filesystem::path& folder, const std::filesystem::path& list) {
  const bool generates = args.front() == "--generate";
  args.insert(args.end(), {"--out", folder.string()});
  if (!generates) args.push_back(list.string());
  return args;
}

// The folder's set after a run of `args` that ran through.
Files NewSet(const testing::TempDir& dir, const Args& args, const std::filesystem::path& list) {
  const auto folder = dir / "reference";
  std::filesystem::remove_all(folder);
  EXPECT_EQ(testing::RunProgram(ORBISK_CLI, Into(args, folder, list), dir / "stderr.txt").status,
            0);
  return FilesIn(folder);
}

TEST(KilledCommitTest, EveryStepLeavesAWholeSetToTheNextRun) {
  for (const SetKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    testing::TempDir dir;
    const auto list = dir.Write("list.txt", "12321;a\n12345;b\n23432;c\n");
    const Files fresh = NewSet(dir, kind.run, list);
    Files earlier;
    for (const auto& [name, bytes] : fresh) earlier[name] = "earlier\r\n";
    const auto folder = dir / "Result";
    int steps_killed = 0;
    for (long step = 1;; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      std::filesystem::remove_all(folder);
      std::filesystem::create_directory(folder);
      for (const auto& [name, bytes] : earlier) testing::WriteBytes(folder / name, bytes);
      const int status = testing::RunProgram(ORBISK_CLI, Into(kind.run, folder, list),
                                             dir / "stderr.txt", KillAt(step))
                             .status;
      ASSERT_TRUE(status == -1 || status == 0) << status;
      const bool recorded = std::filesystem::exists(folder / ".orbisk-commit") ||
                            std::filesystem::exists(folder / ".orbisk-undo");

      Args next = kind.next;
      next.push_back("--quiet");
      const auto after =
          testing::RunProgram(ORBISK_CLI, Into(next, folder, list), dir / "stderr.txt");
      ASSERT_EQ(after.status, 0) << after.err;
      // Said once, on standard error, --quiet or not; nothing else is printed.
      if (recorded) {
        EXPECT_NE(after.err.find("Прерванная запись результатов"), std::string::npos) << after.err;
        EXPECT_EQ(after.err.find('\n'), after.err.size() - 1) << after.err;
      } else {
        EXPECT_EQ(after.err, "");
      }
      Files found = FilesIn(folder);
      Files set;
      for (const auto& [name, bytes] : fresh) {
        const auto it = found.find(name);
        ASSERT_NE(it, found.end()) << name << " is missing";
        set.insert(found.extract(it));
      }
      EXPECT_TRUE(set == earlier || set == fresh) << "a mix of two runs";
      for (const auto& name : kind.next_files) found.erase(name);
      for (const auto& [name, bytes] : found) ADD_FAILURE() << "left behind: " << name;
      if (status == 0) break;
      ++steps_killed;
      ASSERT_LT(step, 500) << "the run never got through";
    }
    // At least every link, the record's write and sync, each rename and the folder's sync.
    EXPECT_GE(steps_killed, 2 * static_cast<int>(fresh.size()) + 3);
  }
}

}  // namespace
}  // namespace orbisk
