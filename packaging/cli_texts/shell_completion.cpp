// Completion scripts for bash and zsh: the names come from the tables, the logic is the same
// for every table.
#include "packaging/cli_texts/shell_completion.h"

#include <string_view>

#include "cli/option_table.h"
#include "patterns/category_table.h"

namespace orbisk {
namespace {

// Category names: every category that can be named on the command line.
std::string CategoryNames() {
  // Joined with single spaces, the form both compgen -W and zsh's (a b c) lists split into words,
  // so a name must not hold a space itself. Categories without variants are named too.
  std::string names;
  for (const CategoryRow& category : kCategoryTable) {
    if (!names.empty()) names += ' ';
    names += category.name;
  }
  return names;
}

// The short names in table order, for the word list that bash's _orbisk_cli_variants echoes; a
// category without variants gives an empty string.
std::string VariantNames(const CategoryRow& category) {
  std::string names;
  for (const VariantRow& variant : category.variants) {
    if (!names.empty()) names += ' ';
    names += variant.name;
  }
  return names;
}

// Every spelling of every option, long and short.
std::string OptionNames() {
  std::string names;
  for (const OptionRow& option : kOptionTable) {
    if (!names.empty()) names += ' ';
    names += option.name;
    // Both spellings become words of their own, as in "--out -o".
    if (option.short_name != 0) names += std::string(" -") + option.short_name;
  }
  return names;
}

// The options whose next argument is a value of `kind`, as a case pattern ("--out|-o").
std::string OptionsTaking(ValueKind kind) {
  std::string pattern;
  for (const OptionRow& option : kOptionTable) {
    if (option.kind != kind) continue;
    if (!pattern.empty()) pattern += '|';
    pattern += option.name;
    if (option.short_name != 0) pattern += std::string("|-") + option.short_name;
  }
  // An empty pattern would be a syntax error in the bash script, so a kind that no option takes
  // gets a word that is not meant to match anything typed.
  return pattern.empty() ? "--never-an-option" : pattern;
}

// Text inside a single-quoted zsh word, where it is also an _arguments description: the quote
// ends the word, and brackets and colons end the description.
std::string ZshQuoted(std::string_view text) {
  std::string quoted;
  for (const char c : text) {
    // Closes the quoted word, adds an escaped quote and opens the word again: don't becomes
    // don'\''t.
    if (c == '\'') {
      quoted += "'\\''";
    } else if (c == '[' || c == ']' || c == ':' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else {
      quoted += c;
    }
  }
  return quoted;
}

// What zsh's _arguments completes after an option of `kind`.
std::string ZshAction(const OptionRow& option) {
  // Each action has the form ":message:what to complete", and ZshCompletion puts it right after
  // the option's description.
  switch (option.kind) {
    case ValueKind::Category:
      return ":category:(" + CategoryNames() + ")";
    case ValueKind::Variant:
      return ":variant:_orbisk_cli_variants";
    case ValueKind::Folder:
      return ":folder:_files -/";
    case ValueKind::Speed:
      return ":speed:(normal fast)";
    // Two arguments follow the option; the blank after each message means that zsh shows what is
    // expected but offers nothing.
    case ValueKind::Number:
      return ":start: :end: ";
    case ValueKind::Text:
      return ":" + ZshQuoted(option.value) + ": ";
    case ValueKind::None:
      break;
  }
  // An option without a value adds nothing after its description.
  return "";
}

}  // namespace

// The script has two functions: _orbisk_cli looks at the word before the cursor to choose what to
// offer, and calls _orbisk_cli_variants when that word asks for a variant.
std::string BashCompletion() {
  std::string script =
      "# bash completion for orbisk-cli, made from its option and category tables.\n"
      "\n"
      "# The short names of the variants of category $1.\n"
      "_orbisk_cli_variants() {\n"
      "  case ${1,,} in\n";
  // The script lowers the typed category before comparing, so that any case matches; the names in
  // the table have to be in lower case for that.
  for (const CategoryRow& category : kCategoryTable) {
    if (category.variants.empty()) continue;
    script += "    " + std::string(category.name) + ") echo '" + VariantNames(category) + "' ;;\n";
  }
  // The case on $prev comes before the test for a leading "-", so an option's value is completed
  // as a value and never as another option. Text and number values return with no suggestions. The
  // later test of $before uses the Number pattern inside [[ ]], where "|" does not separate
  // alternatives, so it needs that pattern to be a single spelling. Whatever is left over is
  // completed as a file name.
  script +=
      "  esac\n"
      "}\n"
      "\n"
      "_orbisk_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  local before=${COMP_WORDS[COMP_CWORD-2]:-} category= i\n"
      "  COMPREPLY=()\n"
      "  # bash splits --option=value at \"=\": the value is completed as if it stood apart.\n"
      "  if [[ $cur == = ]]; then\n"
      "    cur= before=$prev prev=$before\n"
      "  elif [[ $prev == = ]]; then\n"
      "    prev=$before\n"
      "  fi\n"
      "  # The category given last counts, as for the program.\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    if [[ ${COMP_WORDS[i]} == --category ]]; then\n"
      "      if [[ ${COMP_WORDS[i+1]} == = ]]; then category=${COMP_WORDS[i+2]}\n"
      "      else category=${COMP_WORDS[i+1]}; fi\n"
      "    fi\n"
      "  done\n"
      "  case $prev in\n"
      "    " +
      OptionsTaking(ValueKind::Category) +
      ")\n"
      "      COMPREPLY=($(compgen -W '" +
      CategoryNames() +
      "' -- \"$cur\")); return ;;\n"
      "    " +
      OptionsTaking(ValueKind::Variant) +
      ")\n"
      "      COMPREPLY=($(compgen -W \"$(_orbisk_cli_variants \"$category\")\" -- \"$cur\"))\n"
      "      return ;;\n"
      "    " +
      OptionsTaking(ValueKind::Folder) +
      ")\n"
      "      compopt -o filenames 2>/dev/null\n"
      "      mapfile -t COMPREPLY < <(compgen -d -- \"$cur\"); return ;;\n"
      "    " +
      OptionsTaking(ValueKind::Speed) +
      ")\n"
      "      COMPREPLY=($(compgen -W 'normal fast' -- \"$cur\")); return ;;\n"
      "    " +
      OptionsTaking(ValueKind::Text) + "|" + OptionsTaking(ValueKind::Number) +
      ")\n"
      "      return ;;\n"
      "  esac\n"
      "  # The second value of --generate.\n"
      "  [[ $before == " +
      OptionsTaking(ValueKind::Number) +
      " ]] && return\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W '" +
      OptionNames() +
      "' -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  compopt -o filenames 2>/dev/null\n"
      "  mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
      "}\n"
      "complete -F _orbisk_cli orbisk-cli\n";
  return script;
}

// Here _arguments parses the command line itself, so the script needs only one specification per
// option and a helper that lists the variants of the category found in opt_args.
std::string ZshCompletion() {
  std::string script =
      "#compdef orbisk-cli\n"
      "# zsh completion for orbisk-cli, made from its option and category tables.\n"
      "\n"
      "# The variants of the category given last, by their short names, each with what it\n"
      "# selects.\n"
      "_orbisk_cli_variants() {\n"
      "  local -a variants\n"
      "  case ${(L)opt_args[--category]} in\n";
  for (const CategoryRow& category : kCategoryTable) {
    if (category.variants.empty()) continue;
    script += "    (" + std::string(category.name) + ") variants=(";
    // Each entry is "name:description" for _describe, which splits at the first colon not escaped;
    // ZshQuoted escapes those inside the two texts.
    for (const VariantRow& variant : category.variants)
      script += "\n      '" + ZshQuoted(variant.name) + ":" + ZshQuoted(variant.selects) + "'";
    script += ") ;;\n";
  }
  // With -s single-letter options may be stacked in one word, and with -S nothing after "--" is
  // taken as an option. The backslash at the end continues the command, as it does after each
  // option below.
  script +=
      "  esac\n"
      "  _describe -t variants variant variants\n"
      "}\n"
      "\n"
      "_arguments -s -S \\\n";
  for (const OptionRow& option : kOptionTable) {
    // "=" lets the value be joined to the long option or follow as the next word; "+" below does
    // the same for the short one, as in -oDIR or -o DIR.
    const std::string joined = option.takes == Takes::Value ? "=" : "";
    const std::string help = "[" + ZshQuoted(option.help) + "]" + ZshAction(option);
    if (option.short_name != 0) {
      const std::string short_form =
          std::string("-") + option.short_name + (option.takes == Takes::Value ? "+" : "");
      // For --out with -o this gives '(-o --out)'{-o+,--out=}'[help]...'. The list in parentheses
      // stops zsh from offering either spelling once one is given. The braces stand outside the
      // quotes so that zsh expands them into two specifications sharing one description.
      script += "  '(-" + std::string(1, option.short_name) + " " + std::string(option.name) +
                ")'{" + short_form + "," + std::string(option.name) + joined + "}'" + help +
                "' \\\n";
    } else {
      script += "  '" + std::string(option.name) + joined + help + "' \\\n";
    }
  }
  // All remaining arguments are list files. This line has no backslash at its end, since it closes
  // the _arguments command and must stay last.
  script += "  '*:list file:_files'\n";
  return script;
}

}  // namespace orbisk
