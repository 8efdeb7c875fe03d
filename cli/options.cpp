// Reading orbisk-cli's command line into the settings of one run.
#include "options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "category_table.h"
#include "cp1251.h"
#include "utf8_path.h"

namespace orbisk {
namespace {

std::optional<Category> ParseCategory(std::string_view name) {
  for (const CategoryRow& row : kCategoryTable) {
    if (row.name == name) return row.category;
  }
  return std::nullopt;
}

}  // namespace

std::string UsageText() {
  std::string names;
  for (const CategoryRow& row : kCategoryTable) {
    names += names.empty() ? "" : "|";
    names += row.name;
  }
  constexpr std::string_view kRest =
      "                  [--variant N] [--mask TEXT] [--combination TEXT] [--speed normal|fast]\n"
      "                  [--out DIR] [--rows] LIST_FILE\n"
      "       orbisk-cli --generate START END --category NAME [--variant N] [--mask TEXT]\n"
      "                  [--combination TEXT] [--speed normal|fast] [--out DIR] [--rows]\n";
  return "usage: orbisk-cli --category " + names + "\n" + std::string(kRest);
}

std::variant<CliOptions, std::string> ParseOptions(int argc, const char* const* argv) {
  CliOptions options;
  std::optional<Category> category;
  std::optional<std::string_view> variant;
  std::optional<std::filesystem::path> list;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    const auto value = [&]() -> std::optional<std::string_view> {
      if (k + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++k]);
    };
    if (arg == "--rows") {
      options.rows = true;
      continue;
    }
    if (arg == "--generate") {
      if (k + 2 >= argc) return "--generate needs a start and an end";
      options.settings.mode = Mode::Generator;
      options.settings.RangeStart = argv[++k];
      options.settings.RangeEnd = argv[++k];
      continue;
    }
    if (arg.starts_with("--")) {
      const auto text = value();
      if (!text) return std::string(arg) + " needs a value";
      if (arg == "--category") {
        category = ParseCategory(*text);
        if (!category) return "unknown category '" + std::string(*text) + "'";
      } else if (arg == "--variant") {
        variant = *text;
      } else if (arg == "--mask" || arg == "--combination") {
        auto bytes = Cp1251FromUtf8(*text);
        if (!bytes) return std::string(arg) + " holds a character that Windows-1251 lacks";
        (arg == "--mask" ? options.settings.Mask : options.settings.Combination) = *bytes;
      } else if (arg == "--speed") {
        if (*text != "normal" && *text != "fast") return "--speed is normal or fast";
        options.settings.Fast = *text == "fast";
      } else if (arg == "--out") {
        options.out_dir = Utf8Path(*text);
      } else {
        return "unknown option " + std::string(arg);
      }
      continue;
    }
    if (list) return "more than one list file";
    list = Utf8Path(arg);
  }
  if (!category) return "--category is required";
  const bool generating = options.settings.mode == Mode::Generator;
  if (generating && list) return "--generate takes no list file";
  if (generating && *category == Category::Pairs) return "pairs are not generated";
  if (!generating && !list) return "the list file is missing";
  if (list) options.settings.ListFileName = *list;
  options.settings.category = *category;
  if (variant) {
    // Typed text takes the place of the drop-down, whose index is then 0.
    const CategoryRow& row = CategoryOf(*category);
    const std::size_t offered = row.takes_typed_text ? 1 : row.variants.size();
    int index = -1;
    const auto [end, error] =
        std::from_chars(variant->data(), variant->data() + variant->size(), index);
    if (error != std::errc() || end != variant->data() + variant->size() || index < 0 ||
        static_cast<std::size_t>(index) >= offered)
      return "--variant " + std::string(*variant) + " is not offered for this category";
    options.settings.Variant = index;
  }
  return options;
}

}  // namespace orbisk
