// orbisk-cli's usage lines and its help, the options and categories read from their tables.
#include "cli/help_text.h"

#include <algorithm>
#include <string>

#include "cli/option_table.h"
#include "cli/text_wrap.h"
#include "engine/files/result_folder.h"
#include "engine/files/run_errors.h"
#include "orbisk_version.h"
#include "patterns/category_table.h"

namespace orbisk {
namespace {

// Where the help's descriptions start, and the terminal width every line fits.
constexpr std::size_t kOptionColumn = 28;

// The empty first argument means there is no head for the text to hang from.
std::string Paragraph(std::string_view text) {
  return Hanging("", text, kHelpWidth);
}

// An option without a short name gets six spaces, the width of "  -o, ", so the long names line up
// in one column.
std::string OptionList() {
  std::string list;
  for (const OptionRow& option : kOptionTable) {
    std::string head = option.short_name != 0 ? std::string("  -") + option.short_name + ", "
                                              : std::string(6, ' ');
    head += std::string(option.name);
    if (!option.value.empty()) head += " " + std::string(option.value);
    // The two spaces join the head before it is padded, so the gap ahead of the description does
    // not depend on padding being needed. A head of 20 columns becomes 22, then is filled up to
    // 28.
    list += Hanging(PadTo(head + "  ", kOptionColumn), option.help, kHelpWidth);
  }
  return list;
}

// Each category with what it selects, then each of its variants: index, short name, caption and
// what it selects, in columns, the last one wrapped.
std::string CategoryList() {
  // A first pass over the whole table finds the widest index, name and caption, so the columns
  // line up across categories and not just within one. The second pass prints with those widths.
  std::size_t index_width = 1;
  std::size_t name_width = 0;
  std::size_t caption_width = 0;
  for (const CategoryRow& category : kCategoryTable) {
    // The last index is one less than the size: 12 variants end at 11, two digits wide. For a
    // category with no variants the unsigned subtraction would wrap to a huge number and widen the
    // column for all of them.
    if (!category.variants.empty())
      index_width = std::max(index_width, std::to_string(category.variants.size() - 1).size());
    for (const VariantRow& variant : category.variants) {
      // Columns is used rather than size(), since a UTF-8 character outside ASCII takes more than
      // one byte.
      name_width = std::max(name_width, Columns(variant.name));
      caption_width = std::max(caption_width, Columns(variant.caption));
    }
  }
  std::string list;
  for (const CategoryRow& category : kCategoryTable) {
    std::string head = "  " + std::string(category.name);
    // A category that takes typed text is also shown as an option of its own name, followed by
    // TEXT.
    if (category.takes_typed_text) head += " (--" + std::string(category.name) + " TEXT)";
    list += Hanging(head + ": ", category.selects, kHelpWidth);
    // The printed index is the variant's place in the table, so moving a row changes the number
    // the help shows for it.
    for (std::size_t v = 0; v < category.variants.size(); ++v) {
      const VariantRow& variant = category.variants[v];
      // Everything before the last column forms the head that the description hangs from. With
      // widths of 1, 9 and 12 it takes 4 + 1 + 2 + 9 + 2 + 12 + 2 = 32 columns.
      const std::string columns = "    " + PadTo(std::to_string(v), index_width) + "  " +
                                  PadTo(variant.name, name_width) + "  " +
                                  PadTo(variant.caption, caption_width) + "  ";
      list += Hanging(columns, variant.selects, kHelpWidth);
    }
  }
  return list;
}

// The statuses come from kExitStatusRows, each head padded to 9 columns. Entries are joined with
// no separator, here and in the other lists, so the code counts on Hanging to end its own last
// line.
std::string ExitStatusList() {
  std::string list;
  for (const ExitStatusRow& row : kExitStatusRows)
    list += Hanging(PadTo("  " + std::string(row.status), 9), row.meaning, kHelpWidth);
  return list;
}

// Where an installed copy writes (result_folder.h), as the user would type it.
#if defined(_WIN32)
constexpr std::string_view kPerUserFolder = "%LOCALAPPDATA%\\Orbisk\\Result";
#else
// This is wording for the help only and does not decide where results go; a change to the rule for
// the folder has to be repeated here.
constexpr std::string_view kPerUserFolder =
    "$XDG_DATA_HOME/orbisk/Result (~/.local/share/orbisk/Result when XDG_DATA_HOME is not set)";
#endif

}  // namespace

// The later lines are indented by seven spaces, the width of "usage: ". HelpText opens with this
// same text, so a form added here shows in both places.
std::string UsageText() {
  return "usage: orbisk-cli --category NAME [--variant V] [OPTIONS] LIST\n"
         "       orbisk-cli --all --out DIR [OPTIONS] LIST\n"
         "       orbisk-cli --generate START END --category NAME [--variant V] [OPTIONS]\n"
         "       orbisk-cli --help | --version\n";
}

// Joins fixed paragraphs with the lists built from the tables. A new option, category or exit
// status appears by itself, but the prose is written by hand: the status 5 and the file names in
// it must be kept in step with the code. An empty `result_dir` means that no folder is known, and
// the reason is printed in its place. That line does not go through Paragraph, so a long path is
// not wrapped.
std::string HelpText(const std::filesystem::path& result_dir) {
  return UsageText() + "\n" +
         Paragraph(
             "Sorts the lines of LIST, \"NUMBER;anything\" one a line, by the digit pattern of "
             "their numbers: the lines whose number the category's variant selects go to "
             "good.txt, the others to bad.txt. LIST \"-\" reads standard input.") +
         "\nOptions:\n" + OptionList() + "\n" +
         Paragraph(
             "A value follows its option (--out DIR, -o DIR) or is joined to it with \"=\" "
             "(--out=DIR), which a value starting with \"-\" needs; \"--\" ends the options. Of "
             "an option given twice, the last value counts.") +
         "\nCategories and variants (index, short name, caption: what it selects):\n" +
         CategoryList() + "\n" +
         Paragraph(
             "Results: good.txt and bad.txt (generated.txt, or one file per variant with --all) "
             "in the --out folder, the whole lines each followed by CR LF, each set put in place "
             "whole or not at all. Status lines and the progress bar go to standard error, the "
             "last line naming the folder written into, or the error.") +
         "\n" +
         Paragraph(
             "Without --out the results go to the Result folder: Result beside the program when "
             "its user can write there (a copy in a folder of one's own), otherwise " +
             std::string(kPerUserFolder) +
             ". Where no such folder is known, a run without --out stops with \"Cannot create "
             "folder\" (exit status 5).") +
         "Result folder of this copy: " +
         (result_dir.empty() ? "none, " + std::string(NoPerUserFolderReason())
                             : PrintableName(result_dir)) +
         "\n"
         "\n"
         "Exit status:\n" +
         ExitStatusList();
}

// Gives the same advice in Russian and then in English. The two example commands stay outside
// Paragraph, so each is kept on one line. The text only asks for Enter: waiting for the key is
// left to the caller. As it holds UTF-8 beyond ASCII, a Windows console needs it written through
// WriteText.
std::string LoneConsoleText() {
  return "orbisk-cli " ORBISK_VERSION
         "\n"
         "\n" +
         Paragraph(
             "orbisk-cli сортирует списки ICQ-аккаунтов по узорам цифр в номерах из командной "
             "строки. Запустите её в командной строке (cmd или PowerShell) с параметрами, "
             "например:") +
         "  orbisk-cli.exe --category mirrors --variant best-only список.txt\n" +
         Paragraph(
             "orbisk-cli.exe --help перечисляет параметры, категории и варианты. Окно программы "
             "— orbisk.exe.") +
         "\n" +
         Paragraph(
             "orbisk-cli sorts lists of ICQ accounts by the digit patterns of their numbers, from "
             "the command line. Start it in a command prompt (cmd or PowerShell) with options, "
             "such as:") +
         "  orbisk-cli.exe --category mirrors --variant best-only list.txt\n" +
         Paragraph(
             "orbisk-cli.exe --help lists the options, categories and variants. The window is "
             "orbisk.exe.") +
         "\nНажмите Enter, чтобы закрыть окно. Press Enter to close this window.\n";
}

// ORBISK_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
std::string VersionText() {
  return "orbisk-cli " ORBISK_VERSION "\n";
}

}  // namespace orbisk
