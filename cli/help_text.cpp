// orbisk-cli's usage lines and its help, the categories and variants read from the category table.
#include "help_text.h"

#include <algorithm>
#include <string>

#include "category_table.h"
#include "orbisk_version.h"
#include "result_folder.h"
#include "run_errors.h"

namespace orbisk {
namespace {

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string PadTo(std::string_view text, std::size_t columns) {
  std::string padded(text);
  padded.append(columns > Columns(text) ? columns - Columns(text) : 0, ' ');
  return padded;
}

// Each category with what it selects, then each of its variants: index, short name, caption and
// what it selects, in columns.
std::string CategoryList() {
  std::size_t name_width = 0;
  std::size_t caption_width = 0;
  for (const CategoryRow& category : kCategoryTable) {
    for (const VariantRow& variant : category.variants) {
      name_width = std::max(name_width, Columns(variant.name));
      caption_width = std::max(caption_width, Columns(variant.caption));
    }
  }
  std::string list;
  for (const CategoryRow& category : kCategoryTable) {
    list += "  " + std::string(category.name);
    if (category.takes_typed_text) list += " (--" + std::string(category.name) + " TEXT)";
    list += ": " + std::string(category.selects) + "\n";
    for (std::size_t v = 0; v < category.variants.size(); ++v) {
      const VariantRow& variant = category.variants[v];
      list += "    " + std::to_string(v) + "  " + PadTo(variant.name, name_width) + "  " +
              PadTo(variant.caption, caption_width) + "  " + std::string(variant.selects) + "\n";
    }
  }
  return list;
}

// Where an installed copy writes (result_folder.h), as the user would type it.
#if defined(_WIN32)
constexpr std::string_view kPerUserFolder = "%LOCALAPPDATA%\\Orbisk\\Result";
#else
constexpr std::string_view kPerUserFolder =
    "$XDG_DATA_HOME/orbisk/Result\n(~/.local/share/orbisk/Result when XDG_DATA_HOME is not set)";
#endif

}  // namespace

std::string UsageText() {
  return "usage: orbisk-cli --category NAME [--variant V] [OPTIONS] LIST\n"
         "       orbisk-cli --all [--mask TEXT] [--combination TEXT] --out DIR [OPTIONS] LIST\n"
         "       orbisk-cli --generate START END --category NAME [--variant V] [OPTIONS]\n"
         "       orbisk-cli --help | --version\n";
}

std::string HelpText(const std::filesystem::path& result_dir) {
  return UsageText() +
         "\n"
         "Sorts the lines of LIST, \"NUMBER;anything\" one a line, by the digit pattern of their\n"
         "numbers: the lines whose number the category's variant selects go to good.txt, the\n"
         "others to bad.txt. LIST \"-\" reads standard input.\n"
         "\n"
         "Options:\n"
         "  --category NAME        the category, below\n"
         "  --variant V            its variant: the index, the short name or the caption, in any\n"
         "                         case (default 0)\n"
         "  --mask TEXT            the mask of the category mask (UTF-8, searched as "
         "Windows-1251)\n"
         "  --combination TEXT     the text of the category combination (the same)\n"
         "  --all                  every variant of mirrors, ladders, variety and repeats, and "
         "the\n"
         "                         mask and the combination when given, in one pass over LIST:\n"
         "                         DIR/<category>-<variant>.txt for each (mask.txt,\n"
         "                         combination.txt), and a table of the counts\n"
         "  --generate START END   judge the whole numbers from START to END instead of a list;\n"
         "                         they go to generated.txt\n"
         "  --out DIR              where the result files go (default: the Result folder, below)\n"
         "  --rows                 print each number found (each pair as three rows) on standard\n"
         "                         output\n"
         "  --json                 end standard output with one line of JSON: what ran, the\n"
         "                         counts, the files written, the seconds taken and any error\n"
         "  --quiet                no status lines and no progress bar on standard error; errors\n"
         "                         are still printed\n"
         "  --speed normal|fast    how often a run shows progress and looks for Ctrl+C (default\n"
         "                         fast)\n"
         "  -h, --help             this text\n"
         "  --version              the program's version\n"
         "\n"
         "A value follows its option (--out DIR) or is joined to it with \"=\" (--out=DIR), which "
         "a\n"
         "value starting with \"-\" needs; \"--\" ends the options. Of an option given twice, the\n"
         "last value counts.\n"
         "\n"
         "Categories and variants (index, short name, caption: what it selects):\n" +
         CategoryList() +
         "\n"
         "Results: good.txt and bad.txt (generated.txt, or one file per variant with --all) in\n"
         "the --out folder, the whole lines each followed by CR LF, each set put in place whole\n"
         "or not at all. Status lines and the progress bar go to standard error, its last line\n"
         "the final status or the error.\n"
         "\n"
         "Without --out the results go to the Result folder: Result beside the program when its\n"
         "user can write there (a copy in a folder of one's own), otherwise " +
         std::string(kPerUserFolder) +
         ".\nWhere no such folder is known, a run without --out stops with \"Cannot create\n"
         "folder\" (exit status 5).\nResult folder of this copy: " +
         (result_dir.empty() ? "none, " + std::string(NoPerUserFolderReason())
                             : PrintableName(result_dir)) +
         "\n"
         "\n"
         "Exit status:\n"
         "  0      the run ended normally (an empty combination included)\n"
         "  2      usage error, or a range --generate cannot take\n"
         "  3      the list file does not exist\n"
         "  4      a test met a character that is not a digit where it needs one: nothing\n"
         "         written (with --all, that variant's file only is not written)\n"
         "  5      any other file error (the message names the file), a failed write to\n"
         "         standard output, or not enough memory\n"
         "  128+n  stopped by signal n: 130 for Ctrl+C; nothing written\n";
}

std::string VersionText() {
  return "orbisk-cli " ORBISK_VERSION "\n";
}

}  // namespace orbisk
