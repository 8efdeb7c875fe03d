// Reading orbisk-cli's command line into the settings of one run.
#include "options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "cp1251.h"
#include "utf8_path.h"

namespace orbisk {
namespace {

constexpr std::string_view kCategoryNames[] = {"pairs",   "mirrors", "ladders",    "variety",
                                               "repeats", "mask",    "combination"};

std::optional<Category> ParseCategory(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kCategoryNames); ++i) {
    if (kCategoryNames[i] == name) return kCategories[i];
  }
  return std::nullopt;
}

bool TakesTypedText(Category category) {
  return category == Category::Mask || category == Category::Combination;
}

}  // namespace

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
    const auto offered = TakesTypedText(*category) ? 1 : VariantCaptions(*category).size();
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
