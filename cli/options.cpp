// Reading orbisk-cli's command line into the settings of one run.
#include "cli/options.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/option_table.h"
#include "cli/utf8_path.h"
#include "cli/variant_names.h"
#include "patterns/category_table.h"
#include "patterns/cp1251.h"

namespace orbisk {
namespace {

// An argument that a reader would take for an option, so it is refused where a value belongs:
// `--out --rows` is a forgotten value, not a folder named "--rows". A lone "-" is a value.
bool LooksLikeOption(std::string_view arg) {
  return arg.size() > 1 && arg.front() == '-';
}

// An argument read as an option: its row (none when unknown), the name it was given by, and a
// value joined to it ("--out=DIR", "-oDIR").
struct OptionSpec {
  const OptionRow* row = nullptr;
  std::string_view name;
  std::optional<std::string_view> value;
};

OptionSpec FindOption(std::string_view arg) {
  OptionSpec found;
  if (arg.starts_with("--")) {
    const std::size_t equals = arg.find('=');
    // Without an '=' the whole argument is the name. Only the first '=' splits, so "--mask=a=b"
    // has the value "a=b", and "--out=" has an empty value, which still counts as given.
    found.name = arg.substr(0, equals);
    if (equals != std::string_view::npos) found.value = arg.substr(equals + 1);
    for (const OptionRow& option : kOptionTable) {
      if (option.name == found.name) found.row = &option;
    }
    return found;
  }
  // Whatever follows the letter is its value, so short flags cannot be run together: "-qV" is -q
  // with the value "V", which the parser then refuses.
  found.name = arg.substr(0, 2);
  if (arg.size() > 2) found.value = arg.substr(2);
  for (const OptionRow& option : kOptionTable) {
    // Reading arg[1] relies on the caller passing only arguments that LooksLikeOption accepts,
    // which have at least two characters. Rows without a short form hold 0 and are skipped.
    if (option.short_name != 0 && option.short_name == arg[1]) found.row = &option;
  }
  return found;
}

// What the command line gave, before any of it is checked: the last value of each option.
struct Given {
  bool all = false;
  // The views point into argv, which must outlive this struct. An unset optional means the option
  // was not given, which differs from an option given with an empty value.
  std::optional<std::string_view> category;
  std::optional<std::string_view> variant;
  std::optional<std::string_view> mask;
  std::optional<std::string_view> combination;
  std::optional<std::string_view> speed;
  std::optional<std::string_view> out;
  std::optional<std::pair<std::string_view, std::string_view>> range;
  std::vector<std::string_view> lists;
};

// Checks what was given together and makes the options of it, or says what is wrong.
std::variant<CliOptions, std::string> Settle(const Given& given, CliOptions options) {
  RunSettings& settings = options.settings;
  if (given.lists.size() > 1) return "more than one list file";
  for (const auto& [option, text, into] :
       {std::tuple{"--mask", given.mask, &settings.mask},
        std::tuple{"--combination", given.combination, &settings.combination}}) {
    if (!text) continue;
    auto bytes = Cp1251FromUtf8(*text);
    if (!bytes) return std::string(option) + " holds a character that Windows-1251 lacks";
    *into = std::move(*bytes);
  }
  if (given.speed) {
    if (*given.speed != "normal" && *given.speed != "fast") return "--speed is normal or fast";
    settings.fast = *given.speed == "fast";
  }
  if (given.out) options.out_dir = Utf8Path(*given.out);
  if (given.range) {
    settings.mode = Mode::Generator;
    settings.range_start = given.range->first;
    settings.range_end = given.range->second;
  }
  const bool generating = settings.mode == Mode::Generator;
  if (!given.lists.empty()) {
    if (generating) return "--generate takes no list file";
    settings.list_from_standard_input = given.lists.front() == "-";
    settings.list_file = Utf8Path(given.lists.front());
  } else if (!generating) {
    return "the list file is missing";
  }

  if (given.all) {
    settings.all_variants = true;
    if (options.no_files) return "--all writes files only: --no-files does not go with it";
    if (given.category) return "--all takes every category: --category is not needed";
    if (given.variant) return "--all takes every variant: --variant is not needed";
    if (generating) return "--all sorts a list: --generate does not go with it";
    if (options.rows) return "--all writes files only: --rows does not go with it";
    if (!given.out) return "--all needs --out DIR";
    return options;
  }
  if (options.no_files) {
    settings.write_files = false;
    if (given.out) return "--no-files writes no file: --out does not go with it";
  }
  if (!given.category) return "--category is required";
  const auto category = FindCategory(*given.category);
  if (!category) return "unknown category '" + std::string(*given.category) + "'";
  if (generating && *category == Category::Pairs) return "pairs are not generated";
  settings.category = *category;
  if (given.variant) {
    const auto variant = FindVariant(CategoryOf(*category), *given.variant);
    if (!variant)
      return "--variant " + std::string(*given.variant) + " is not offered for this category";
    settings.variant = *variant;
  }
  return options;
}

}  // namespace

// Works in two stages: the loop only collects what was given, and Settle then checks how it fits
// together, so the order of options does not matter to those checks. The loop starts at 1 because
// argv[0] is the program.
std::variant<CliOptions, std::string> ParseOptions(int argc, const char* const* argv) {
  CliOptions options;
  Given given;
  bool options_ended = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    // After "--" each argument is a list file, which is how a list whose name starts with "-" can
    // be given.
    if (options_ended || !LooksLikeOption(arg)) {
      given.lists.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    const OptionSpec found = FindOption(arg);
    if (found.row == nullptr) return "unknown option " + std::string(found.name);
    const OptionRow* spec = found.row;
    // The name comes from the table row, not from the argument, so "-o" is compared below as
    // "--out" and the short forms need no cases of their own.
    const std::string_view name = spec->name;
    const std::string option(name);
    const bool joined = found.value.has_value();
    // The next argument as the option's value.
    const auto next_value = [&]() -> std::variant<std::string_view, std::string> {
      if (k + 1 >= argc) return option + " needs a value";
      const std::string_view value = argv[k + 1];
      if (LooksLikeOption(value))
        return option + " needs a value, not the option " + std::string(value) + " (write " +
               option + "=VALUE for a value that starts with \"-\")";
      // Moving k here consumes the value, so the loop does not read it again as an option or a
      // list. On an error k stays put, as the parse ends anyway.
      ++k;
      return value;
    };

    if (spec->takes == Takes::Nothing) {
      if (joined) return option + " takes no value";
      if (name == "--help") {
        options.action = CliAction::Help;
        // Returns without Settle, so help works with no list or category. Mistakes further left
        // are still reported first: "--bogus --help" is an unknown option.
        return options;
      }
      if (name == "--version") {
        options.action = CliAction::Version;
        return options;
      }
      if (name == "--all") given.all = true;
      if (name == "--json") options.json = true;
      if (name == "--no-files") options.no_files = true;
      if (name == "--quiet") options.quiet = true;
      if (name == "--rows") options.rows = true;
      continue;
    }
    if (spec->takes == Takes::StartAndEnd) {
      // Both values must be there before the first is taken: with --generate at k = 1, argc has to
      // be at least 4.
      if (joined || k + 2 >= argc) return option + " takes two values: --generate START END";
      auto start = next_value();
      if (auto* error = std::get_if<std::string>(&start)) return *error;
      auto end = next_value();
      if (auto* error = std::get_if<std::string>(&end)) return *error;
      // The order matters: each next_value call moves k on by one, so the first gives START and
      // the second END.
      given.range = {std::get<std::string_view>(start), std::get<std::string_view>(end)};
      continue;
    }
    std::string_view value;
    if (joined) {
      // A joined value skips the LooksLikeOption test, so "--mask=-1" is accepted where "--mask
      // -1" is refused.
      value = *found.value;
    } else {
      auto next = next_value();
      if (auto* error = std::get_if<std::string>(&next)) return *error;
      value = std::get<std::string_view>(next);
    }
    // Plain assignment is what lets the last of a repeated option win.
    if (name == "--category") given.category = value;
    if (name == "--variant") given.variant = value;
    if (name == "--mask") given.mask = value;
    if (name == "--combination") given.combination = value;
    if (name == "--speed") given.speed = value;
    if (name == "--out") given.out = value;
  }
  return Settle(given, std::move(options));
}

}  // namespace orbisk
