// The man page of orbisk-cli: hand-written prose around the option, category and exit-status
// tables, so that a new category or option appears on the page by itself.
#include "packaging/cli_texts/man_page.h"

#include "cli/help_text.h"
#include "cli/option_table.h"
#include "packaging/cli_texts/roff_text.h"
#include "patterns/category_table.h"

namespace orbisk {
namespace {

// One usage line ("orbisk-cli --all --out DIR [OPTIONS] LIST") with options in bold and
// placeholders in italics.
std::string SynopsisLine(std::string_view line) {
  // For the line above, "--out" comes out as \fB\-\-out\fR, "DIR" as \fIDIR\fR and "[OPTIONS]" as
  // [\fIOPTIONS\fR].
  std::string roff;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    std::string_view word = line.substr(start, end - start);
    // After the last word this is one past the line's length, which ends the loop.
    start = end + 1;
    // Two spaces in a row give an empty word, which is dropped, so words end up one space apart.
    if (word.empty()) continue;
    std::string before;
    std::string after;
    // Brackets are peeled off first: they stay in the roman font, and the first character left
    // decides between bold and italics. Nested ones, as in "[[A]]", are taken off one by one.
    while (!word.empty() && word.front() == '[') {
      before += '[';
      word.remove_prefix(1);
    }
    while (!word.empty() && word.back() == ']') {
      after += ']';
      word.remove_suffix(1);
    }
    // A placeholder is told by its first letter alone, an ASCII capital; everything else, the
    // program's name included, is taken as typed literally.
    const bool placeholder = !word.empty() && word.front() >= 'A' && word.front() <= 'Z';
    if (!roff.empty()) roff += ' ';
    roff += before + (placeholder ? "\\fI" : "\\fB") + Roff(word) + "\\fR" + after;
  }
  return roff;
}

// Each usage line is styled by SynopsisLine; .nf keeps roff from joining the lines into one
// paragraph, and .fi turns filling on again for the sections after it.
std::string Synopsis() {
  std::string roff = ".SH SYNOPSIS\n.nf\n";
  const std::string usage = UsageText();
  std::size_t start = 0;
  // Only lines that end in a newline are taken: text after the last newline would not reach the
  // page.
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string_view line = std::string_view(usage).substr(start, end - start);
    // Cuts off what stands before the program's name. Every line of the usage text must therefore
    // hold "orbisk-cli": find would otherwise give npos, and remove_prefix may not take more than
    // the line has.
    line.remove_prefix(line.find("orbisk-cli"));
    roff += SynopsisLine(line) + "\n";
  }
  return roff + ".fi\n";
}

// Each option becomes a .TP entry: the next line is the tag, with the spellings and the value's
// placeholder, and the line after it is the indented help text.
std::string Options() {
  std::string roff = ".SH OPTIONS\n";
  for (const OptionRow& option : kOptionTable) {
    roff += ".TP\n";
    // A short_name of 0 means the option has only its long spelling. The backslash and minus are
    // written by hand here, as this part does not go through Roff.
    if (option.short_name != 0) roff += "\\fB\\-" + std::string(1, option.short_name) + "\\fR, ";
    roff += "\\fB" + Roff(option.name) + "\\fR";
    if (!option.value.empty()) roff += " \\fI" + Roff(option.value) + "\\fR";
    // The full stop is added here, so the table's help texts have to come without one.
    roff += "\n" + Roff(option.help) + ".\n";
  }
  return roff;
}

// Each category as a subsection: what it selects, then its variants in a table that man lays
// out to the width of the terminal.
std::string Categories() {
  std::string roff =
      ".SH CATEGORIES AND VARIANTS\n"
      "A category is named by its name, a variant by its index, its short name or its caption, "
      "each in any case.\n";
  for (const CategoryRow& category : kCategoryTable) {
    roff += ".SS " + Roff(category.name) + "\n" + Roff(category.selects);
    // Such a category has no table: its sentence goes on with the option that takes the text, and
    // the loop moves to the next category. The option is spelled from the category's name, so the
    // two must stay the same, as with "mask" and --mask.
    if (category.takes_typed_text) {
      roff += ", typed with \\fB\\-\\-" + Roff(category.name) + "\\fR \\fITEXT\\fR.\n";
      continue;
    }
    // The first full stop ends the sentence begun by `selects`. The tbl part then sets tabs as
    // column separators and four left-aligned columns, the last (lx) taking the width left over;
    // the full stop after "lx" ends the format, and the bold headings are the first row.
    roff +=
        ".\n.TS\ntab(\t);\nl l l "
        "lx.\n\\fBindex\\fR\t\\fBname\\fR\t\\fBcaption\\fR\t\\fBselects\\fR\n";
    // The index printed is the position in the table, counted from 0, so reordering the variants
    // changes the numbers on the page.
    for (std::size_t v = 0; v < category.variants.size(); ++v) {
      const VariantRow& variant = category.variants[v];
      // T{ and T} make the last cell a text block, which tbl wraps within its column; a plain cell
      // would stay on one line. T} has to start a line of its own, hence the newline before it.
      roff += std::to_string(v) + "\t" + Roff(variant.name) + "\t" + Roff(variant.caption) +
              "\tT{\n" + Roff(variant.selects) + "\nT}\n";
    }
    roff += ".TE\n";
  }
  return roff;
}

// Laid out like the options, with the status as a bold tag; the full stop after each meaning is
// added here too.
std::string ExitStatus() {
  std::string roff = ".SH EXIT STATUS\n";
  for (const ExitStatusRow& row : kExitStatusRows)
    roff += ".TP\n.B " + Roff(row.status) + "\n" + Roff(row.meaning) + ".\n";
  return roff;
}

// This is finished roff and does not pass through Roff: minus signs and backslashes are escaped by
// hand, and a line starting with "." is a request. In the raw string a backslash reaches roff
// unchanged, so \- is written with one backslash, not two as in the ordinary literals above.
constexpr std::string_view kDescription = R"(.SH DESCRIPTION
.B orbisk\-cli
sorts the lines of
.IR LIST ,
"NUMBER;anything" one a line, by the digit pattern of their numbers, as the window
.BR orbisk (1)
does: the lines whose number the chosen variant of a category selects go to
.BR good.txt ,
the others to
.BR bad.txt .
The number is everything before a line's first ";"; a line is loaded when its number has at
least five bytes, and every byte is kept as it is.
.I LIST
"\-" reads standard input.
.PP
With
.B \-\-generate
the whole numbers of a range are judged instead, and those selected go to
.BR generated.txt .
With
.B \-\-all
the list is judged by every variant at once, each into a file of its own.
The category "pairs" compares the numbers with one another and writes no file; the others
judge each number alone.
.PP
A mask (\fB\-\-mask\fR) is compared position by position with the whole number, which must have
its length: a digit stands for itself, and x, y and z each for one character that is the same
wherever that letter stands, the y one other than the x one, the z one other than the one
before it; any other character stands for any character, and spaces and "\-" are dropped.
.PP
A combination (\fB\-\-combination\fR) selects the numbers that hold it somewhere, as typed.
An empty one selects nothing and writes nothing.
.PP
Status lines and a progress bar go to standard error; a run that wrote files ends there with
a line naming the folder it wrote into.
The bar is drawn only on a terminal that takes escape codes, and never among rows printed to
that terminal.
A value follows its option or is joined to it with "=", which a value starting with "\-"
needs; "\-\-" ends the options.
)";

// Kept apart from kDescription so that the sections made from the tables can stand between them.
// It is finished roff as well: \e prints the backslash that continues a shell command, and .EX to
// .EE keeps the examples' line breaks.
constexpr std::string_view kTail = R"(.SH FILES
.TP
.I DIR/good.txt\fR, \fPDIR/bad.txt
The lines selected and the others, each followed by CR LF, put in place together, whole or
not at all, replacing those of the previous run.
.TP
.I DIR/generated.txt
The numbers a \fB\-\-generate\fR run selected.
.TP
.I DIR/CATEGORY\-VARIANT.txt
A file of \fB\-\-all\fR for each variant (\fImask.txt\fR, \fIcombination.txt\fR).
.TP
.I $XDG_DATA_HOME/orbisk/Result
The folder
.I DIR
when \fB\-\-out\fR is not given and the program is installed (under /usr):
.I ~/.local/share/orbisk/Result
when XDG_DATA_HOME is not set.
A copy that is not installed, in a folder its user can write to, writes into
.I Result
beside itself.
.SH ENVIRONMENT
.TP
.B XDG_DATA_HOME
Where the user's own Result folder lies (an absolute path; otherwise ~/.local/share).
.TP
.B HOME
The home folder, for ~/.local/share.
.TP
.B TERM
"dumb" turns the progress bar off, and with it every escape code.
.SH EXAMPLES
Sort a list by the mirrors that are "Best only", into the folder result:
.PP
.EX
orbisk\-cli \-\-category mirrors \-\-variant best\-only \-o result list.txt
.EE
.PP
The first ten numbers with a ladder of four digits, writing no file:
.PP
.EX
orbisk\-cli \-q \-\-no\-files \-\-rows \-\-category ladders \e
  \-\-variant abcd list.txt | head
.EE
.PP
Every variant in one pass, with a mask and a combination:
.PP
.EX
orbisk\-cli \-\-all \-\-mask 1xxyyz \-\-combination 77 \-o result list.txt
.EE
.PP
Two lists at once from standard input, and the count from the JSON line:
.PP
.EX
cat old.txt new.txt |
  orbisk\-cli \-\-json \-\-category repeats \-\-variant xxx \-o result \- |
  tail \-n 1 | jq .found
.EE
.SH SEE ALSO
.BR orbisk (1)
)";

}  // namespace

// The first line, '\" t once C++ has read the escapes, has to stay the very first: man looks there
// to learn that the tables of Categories need tbl. `version` and `date` go into .TH as they are,
// so the date must hold no space, being an unquoted argument, and neither may hold a double quote.
std::string CliManPage(std::string_view version, std::string_view date) {
  return "'\\\" t\n"
         ".TH ORBISK\\-CLI 1 " +
         std::string(date) + " \"orbisk " + std::string(version) +
         "\" \"User Commands\"\n"
         // Paths and option names are not broken at the line's end.
         ".nh\n"
         ".SH NAME\n"
         "orbisk\\-cli \\- sort lists of ICQ accounts by the digit patterns of their numbers\n" +
         Synopsis() + std::string(kDescription) + Options() + Categories() + ExitStatus() +
         std::string(kTail);
}

}  // namespace orbisk
