// orbisk-cli's options, one row each: read by the parser, the help, the man page and the shell
// completions, so that none of them can name an option the others lack.
#pragma once

#include <string_view>

namespace orbisk {

enum class Takes { Nothing, Value, StartAndEnd };

// What an option's value is, for a shell that completes it.
enum class ValueKind { None, Category, Variant, Text, Folder, Speed, Number };

struct OptionRow {
  std::string_view name;  // the long form, "--out"
  char short_name;        // the short form's letter ('o' for -o), or 0 for none
  Takes takes;
  std::string_view value;  // the value as the help shows it ("DIR"); empty for a flag
  ValueKind kind;
  std::string_view help;  // what it does, one sentence of English, unwrapped
};

inline constexpr OptionRow kOptionTable[] = {
    {"--category", 0, Takes::Value, "NAME", ValueKind::Category, "the category, below"},
    {"--variant", 0, Takes::Value, "V", ValueKind::Variant,
     "its variant: the index, the short name or the caption, in any case (default 0)"},
    {"--mask", 0, Takes::Value, "TEXT", ValueKind::Text,
     "the mask of the category mask (UTF-8, searched as Windows-1251)"},
    {"--combination", 0, Takes::Value, "TEXT", ValueKind::Text,
     "the text of the category combination (the same)"},
    {"--all", 0, Takes::Nothing, "", ValueKind::None,
     "every variant of each category but pairs in one pass over LIST, each into "
     "DIR/CATEGORY-VARIANT.txt, the mask and the combination too when given (mask.txt, "
     "combination.txt); then a table of the counts"},
    {"--generate", 0, Takes::StartAndEnd, "START END", ValueKind::Number,
     "judge the whole numbers from START to END instead of a list; they go to generated.txt"},
    {"--out", 'o', Takes::Value, "DIR", ValueKind::Folder,
     "where the result files go, made when missing (default: the Result folder, below)"},
    {"--no-files", 0, Takes::Nothing, "", ValueKind::None,
     "write no result file: count, and print with --rows (for a pipe into head)"},
    {"--rows", 0, Takes::Nothing, "", ValueKind::None,
     "print each number found (each pair as three rows) on standard output"},
    {"--json", 0, Takes::Nothing, "", ValueKind::None,
     "end standard output with one line of JSON: what ran, the counts, the files written, the "
     "seconds taken and any error"},
    {"--quiet", 'q', Takes::Nothing, "", ValueKind::None,
     "no status lines and no progress bar on standard error; errors are still printed"},
    {"--speed", 0, Takes::Value, "normal|fast", ValueKind::Speed,
     "how often a run shows progress and looks for Ctrl+C (default fast)"},
    {"--help", 'h', Takes::Nothing, "", ValueKind::None, "this text"},
    {"--version", 'V', Takes::Nothing, "", ValueKind::None, "the program's version"},
};

}  // namespace orbisk
