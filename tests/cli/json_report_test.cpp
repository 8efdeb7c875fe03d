// What --json prints: one line of JSON, the last of standard output, for each way a run ends.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace orbisk {
namespace {

using testing::ProgramRun;
using testing::TempDir;
using testing::Utf8;

// Runs the command-line program once for each row of a table, in a temporary folder made for that
// row, and compares its exit status and standard output with the row's. Paths are not known until
// the folder exists, so rows hold placeholders, filled in as plain UTF-8 for arguments and as
// JSON-escaped text for expected output. The elapsed time differs from run to run, so it is
// replaced by a fixed letter before comparing. A row gives either the whole output or pieces of
// its last line. JsonString and JsonFileName are then tested directly against literal text,
// because the table's expected paths are themselves built with JsonFileName.
struct JsonCase {
  std::string name;
  // Written to list.txt even when empty, so a row that leaves it out still has an empty list file
  // on disk.
  std::string list{};  // the list file's bytes
  // "{LIST}" stands for the list file, "{OUT}" for the result folder, "{DIR}" for the test's own.
  std::vector<std::string> args;
  // The exit status expected of the process; rows whose JSON shows "exit_status" repeat the same
  // number there.
  int status = 0;
  // Standard output: "{JSON}" stands for the line of JSON, whose "seconds" are given as S and
  // whose file names as {OUT/name}, {DIR/name} or {LIST}.
  std::string out{};
  // Each piece is looked for on its own in the last line, so the order of the pieces is not
  // checked. It suits rows whose line is very long or holds a system message that varies.
  std::vector<std::string> json_has{};  // when the line is not given whole: pieces it holds
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const JsonCase& c, std::ostream* out) {
  *out << c.name;
}

// Mixes CRLF and LF endings and suffixed and bare numbers, and every line still counts, hence
// "loaded":3 below. 12321 and 11211 read the same backwards and 12345 does not, so the classic
// mirrors find 2; "Best only" keeps just 11211.
const std::string kList = "12321;a\r\n12345;b\n11211;q\n";

// Members a row leaves out keep their defaults: status 0 and empty strings. The closing "\n"
// stands in an ordinary literal because a raw one would hold a backslash and an n. A row needs
// `out` or `json_has`; with neither, only the status and the final newline would be checked.
const JsonCase kJsonCases[] = {
    {.name = "search",
     .list = kList,
     .args = {"--category", "mirrors", "--out", "{OUT}", "{LIST}"},
     .out = R"({"mode":"search","category":"mirrors","variant":{"index":0,"name":"classic",)"
            R"("caption":"Classic"},"list":"{LIST}","loaded":3,"found":2,"unit":"numbers",)"
            R"("result_folder":"{OUT}","files":["{OUT/good.txt}","{OUT/bad.txt}"],)"
            R"("end":"completed","exit_status":0,)"
            R"("error":null,"seconds":S})"
            "\n"},
    {.name = "rows_come_first",
     .list = kList,
     .args = {"--category", "mirrors", "--variant", "Best only", "--rows", "--json", "--out",
              "{OUT}", "{LIST}"},
     .out = "11211\n"
            R"({"mode":"search","category":"mirrors","variant":{"index":1,"name":"best-only",)"
            R"("caption":"Best only"},"list":"{LIST}","loaded":3,"found":1,"unit":"numbers",)"
            R"("result_folder":"{OUT}","files":["{OUT/good.txt}","{OUT/bad.txt}"],)"
            R"("end":"completed","exit_status":0,)"
            R"("error":null,"seconds":S})"
            "\n"},
    // A rating tells how many of each class it kept.
    {.name = "rating_counts_each_class",
     .list = kList,
     .args = {"--category", "rating", "--variant", "all", "--out", "{OUT}", "{LIST}"},
     .out = R"({"mode":"search","category":"rating","variant":{"index":5,"name":"all",)"
            R"("caption":"Все"},"list":"{LIST}","loaded":3,"found":3,"unit":"numbers",)"
            R"("classes":{"exclusive":2,"platinum":0,"gold":1,"silver":0,"bronze":0,)"
            R"("ordinary":0},)"
            R"("result_folder":"{OUT}","files":["{OUT/good.txt}","{OUT/bad.txt}"],)"
            R"("end":"completed","exit_status":0,)"
            R"("error":null,"seconds":S})"
            "\n"},
    {.name = "missing_list_names_it",
     .args = {"--category", "ladders", "--out", "{OUT}", "{DIR/missing.txt}"},
     .status = 3,
     .out = R"({"mode":"search","category":"ladders","variant":{"index":0,"name":"abc",)"
            R"("caption":"abc"},"list":"{DIR/missing.txt}","loaded":0,"found":null,)"
            R"("unit":"numbers","result_folder":"{OUT}","files":[],"end":"no-such-file",)"
            R"("exit_status":3,"error":)"
            R"({"kind":"no-such-file","message":"Ошибка открытия файла",)"
            R"("file":"{DIR/missing.txt}"},"seconds":S})"
            "\n"},
    {.name = "conversion_error",
     .list = "11311\n1a2a1;x\n",
     .args = {"--category", "mirrors", "--variant", "1", "--out", "{OUT}", "{LIST}"},
     .status = 4,
     .out = R"({"mode":"search","category":"mirrors","variant":{"index":1,"name":"best-only",)"
            R"("caption":"Best only"},"list":"{LIST}","loaded":2,"found":null,"unit":"numbers",)"
            R"("result_folder":"{OUT}","files":[],"end":"failed","exit_status":4,)"
            R"("error":{"kind":"conversion",)"
            R"("message":"'a' is not a valid integer value"},"seconds":S})"
            "\n"},
    {.name = "file_error_names_the_file",
     .list = kList,
     .args = {"--category", "mirrors", "--out", "{LIST}", "{LIST}"},
     .status = 5,
     .json_has = {R"("result_folder":"{LIST}","files":[],"end":"failed","exit_status":5,)"
                  R"("error":{"kind":"file","message":"Cannot create folder \"{LIST}\": )",
                  R"(","file":"{LIST}"})"}},
    {.name = "pairs_are_counted_as_pairs",
     .list = "123456\n123457;x\n",
     .args = {"--category", "pairs", "--out", "{OUT}", "{LIST}"},
     .out = R"({"mode":"search","category":"pairs","variant":{"index":0,"name":"classic",)"
            R"("caption":"Classic"},"list":"{LIST}","loaded":2,"found":1,"unit":"pairs",)"
            R"("result_folder":"{OUT}","files":[],"end":"completed","exit_status":0,)"
            R"("error":null,"seconds":S})"
            "\n"},
    {.name = "typed_text_as_typed",
     .list = "12355;a\n12356;b\n",
     .args = {"--category", "mask", "--mask", "123-хх", "--out", "{OUT}", "{LIST}"},
     .out = R"({"mode":"search","category":"mask","variant":null,"text":"123-хх",)"
            R"("list":"{LIST}","loaded":2,"found":1,"unit":"numbers",)"
            R"("result_folder":"{OUT}","files":["{OUT/good.txt}","{OUT/bad.txt}"],)"
            R"("end":"completed","exit_status":0,)"
            R"("error":null,"seconds":S})"
            "\n"},
    {.name = "generated_range",
     .args = {"--generate", "9990", "10101", "--category", "mirrors", "--out", "{OUT}"},
     .out = R"({"mode":"generate","category":"mirrors","variant":{"index":0,"name":"classic",)"
            R"("caption":"Classic"},"range":{"start":"9990","end":"10101"},"found":3,)"
            R"("unit":"numbers","result_folder":"{OUT}","files":["{OUT/generated.txt}"],)"
            R"("end":"completed",)"
            R"("exit_status":0,"error":null,"seconds":S})"
            "\n"},
    {.name = "refused_range",
     .args = {"--generate", "10", "9", "--category", "mirrors", "--out", "{OUT}"},
     .status = 2,
     .json_has = {R"("end":"bad-range","exit_status":2,"error":{"kind":"bad-range",)"
                  R"("message":"Начало диапазона больше конца"})"}},
    {.name = "every_variant",
     .list = kList,
     .args = {"--all", "--mask", "1xyxx", "--out", "{OUT}", "{LIST}"},
     .json_has = {R"({"mode":"all","list":"{LIST}","loaded":3,"variants":[{"category":"mirrors",)"
                  R"("variant":{"index":0,"name":"classic","caption":"Classic"},"found":2,)"
                  R"("file":"{OUT/mirrors-classic.txt}","error":null},)",
                  R"({"category":"repeats","variant":{"index":5,"name":"xxyyzz",)"
                  R"("caption":"xxyyzz"},"found":0,"file":"{OUT/repeats-xxyyzz.txt}",)"
                  R"("error":null},{"category":"mask","variant":null,"text":"1xyxx","found":1,)"
                  R"("file":"{OUT/mask.txt}","error":null}],"result_folder":"{OUT}",)"
                  R"("files":["{OUT/mirrors-classic.txt}",)",
                  R"("{OUT/mask.txt}"],"end":"completed","exit_status":0,"error":null,)"}},
    {.name = "every_variant_with_a_conversion_error",
     .list = "11311\n1a2a1;x\n",
     .args = {"--all", "--out", "{OUT}", "{LIST}"},
     .status = 4,
     .json_has = {R"({"category":"mirrors","variant":{"index":1,"name":"best-only",)"
                  R"("caption":"Best only"},"found":null,"file":null,"error":)"
                  R"({"kind":"conversion","message":"'a' is not a valid integer value"}},)",
                  R"("end":"completed","exit_status":4,"error":null,)"}},
};

// The text of a JSON string without its quotes: what a file name becomes inside one.
std::string JsonBody(const std::filesystem::path& file) {
  // Works only for a path that is valid UTF-8, where the result is a quoted string: "dir/list.txt"
  // comes back as 14 characters with its quotes, and substr(1, 12) drops them. For other bytes
  // JsonFileName gives an object, and cutting its ends would leave broken text.
  const std::string json = JsonFileName(file);
  return json.substr(1, json.size() - 2);
}

// Adds no state of its own; it exists to tie the parameter type to the TEST_P below.
class JsonCaseTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonCaseTest, EndsStandardOutputWithOneLineOfJson) {
  const JsonCase& c = GetParam();
  const TempDir dir;
  // Written before the run, whether or not the row's arguments name it.
  const auto list = dir.Write("list.txt", c.list);
  // Only the path is formed here; the test does not create the folder.
  const auto out = dir / "out";
  // Each "{NAME}" or "{NAME/file}" in `text`, replaced by `as` of that path.
  const auto fill = [&](std::string text, auto as) {
    // Group 1 is the name and group 2 the optional "/file" with its slash. The name must follow
    // the brace at once, so JSON's own braces, as in {"mode", are left alone.
    const std::regex placeholder(R"(\{(LIST|OUT|DIR)(/[^}]*)?\})");
    std::smatch match;
    std::string filled;
    // Text already filled in moves to `filled` and is not searched again, so a path that happened
    // to hold braces would not be expanded a second time. `match` points into `text`, so its
    // prefix has to be used before `text` is overwritten.
    while (std::regex_search(text, match, placeholder)) {
      std::filesystem::path path = match[1] == "LIST" ? list : match[1] == "OUT" ? out : dir.path();
      // The leading slash has to go: appending "/good.txt" to a path would replace it with an
      // absolute one on Linux. "{OUT/good.txt}" gives group 2 as "/good.txt", then "good.txt",
      // then out/good.txt.
      if (match[2].matched) path /= match[2].str().substr(1);
      filled += match.prefix().str() + as(path);
      text = match.suffix().str();
    }
    return filled + text;
  };
  // Given to every run here, so rows need not list it; "rows_come_first" names it again among its
  // own arguments and still expects a single line of JSON.
  std::vector<std::string> args = {"--json"};
  // Utf8 and not JsonBody: the program must receive the real path, while the expected output needs
  // the escaped one, which differs where a path has backslashes.
  for (const std::string& arg : c.args) args.push_back(fill(arg, Utf8));
  const ProgramRun run = testing::RunProgram(ORBISK_CLI, args, dir / "stderr");
  EXPECT_EQ(run.status, c.status) << run.err;
  // The pattern also checks the format: exactly three decimals, and the closing brace right after.
  // If "seconds" took another shape or were not the last member, the text would stay as it is and
  // the whole-output comparison would fail.
  const std::string shown =
      std::regex_replace(run.out, std::regex(R"("seconds":[0-9]+\.[0-9]{3}\})"), R"("seconds":S})");
  // An empty `out` means that the row gives pieces instead, not that the program should print
  // nothing.
  if (!c.out.empty()) {
    EXPECT_EQ(shown, fill(c.out, JsonBody));
  }
  // Fatal, because the search for the last line below takes the final character to be a newline
  // and skips it.
  ASSERT_TRUE(run.out.ends_with('\n')) << run.out;
  // The search starts just before the final newline. For "11211\n{...}\n" it finds the newline at
  // 5 and takes the text from 6. With a single line rfind gives npos, and npos + 1 wraps to 0, so
  // the whole output is taken.
  const std::string last_line = shown.substr(shown.rfind('\n', shown.size() - 2) + 1);
  for (const std::string& piece : c.json_has)
    EXPECT_NE(last_line.find(fill(piece, JsonBody)), std::string::npos) << fill(piece, JsonBody);
}

// The row's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ends, JsonCaseTest, ::testing::ValuesIn(kJsonCases),
                         [](const auto& row) { return row.param.name; });

// `text` is raw input that need not be valid UTF-8, and `json` is the exact result, quotes
// included. Both end at the first zero byte, so a NUL inside a string cannot be tested through
// this struct.
struct JsonTextCase {
  const char* text;
  const char* json;
};

// Control characters escaped, quote and backslash too, UTF-8 kept, bytes that are no UTF-8
// replaced: always one line of valid UTF-8.
TEST(JsonTextTest, EscapesWhatAJsonStringCannotHold) {
  // Escaping reaches past the ASCII controls: 0x7F and U+0085, which is the bytes C2 85, are
  // escaped too. Invalid input yields one U+FFFD (EF BF BD) per bad byte here: two for the
  // overlong C0 AF, three for the surrogate ED A0 80, one for a C3 cut off by the end of the
  // string.
  for (const JsonTextCase& c : std::initializer_list<JsonTextCase>{
           {"plain.txt", R"("plain.txt")"},
           {"a\"b\\c", R"("a\"b\\c")"},
           {"line\nend\r\ttab\x01\x1f\x7f", R"("line\nend\r\ttab\u0001\u001f\u007f")"},
           {"\xC2\x85 next line", R"("\u0085 next line")"},
           {"Список ✓ 😀", R"("Список ✓ 😀")"},
           {"bad \xFF byte \xC3", "\"bad \xEF\xBF\xBD byte \xEF\xBF\xBD\""},
           {"overlong \xC0\xAF, surrogate \xED\xA0\x80",
            "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD, surrogate "
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
       }) {
    EXPECT_EQ(JsonString(c.text), c.json) << c.text;
  }
}

// A name whose bytes are no UTF-8 (possible on Linux) keeps every byte, as base64.
TEST(JsonTextTest, FileNameThatIsNoUtf8KeepsItsBytes) {
  EXPECT_EQ(JsonFileName(std::filesystem::path("dir/list.txt")), R"("dir/list.txt")");
#if !defined(_WIN32)
  // The literal is split because a hex escape takes as many hex digits as follow, and "\xFEa"
  // would be read as one escape. The bytes FF FE 61 make the base64 groups 63, 63, 57, 33, which
  // is "//5h".
  EXPECT_EQ(JsonFileName(std::filesystem::path("\xFF\xFE"
                                               "a")),
            R"({"bytes":"//5h"})");
  // One bad byte turns the whole name into base64, its readable part included: 78 E9 gives "eOk=",
  // with padding for the missing third byte.
  EXPECT_EQ(JsonFileName(std::filesystem::path("x\xE9")), R"({"bytes":"eOk="})");
#endif
}

}  // namespace
}  // namespace orbisk
