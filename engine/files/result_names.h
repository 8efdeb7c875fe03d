// The names of the result files a run puts in its Result folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// A search's matches, and every other entry of its list.
inline constexpr std::string_view kGoodFileName = "good.txt";
inline constexpr std::string_view kBadFileName = "bad.txt";
// The matches of Generator mode.
inline constexpr std::string_view kGeneratedFileName = "generated.txt";

// good.txt and bad.txt in `folder`, in that order: the pair a search puts in place together.
inline std::vector<std::filesystem::path> GoodAndBadFiles(const std::filesystem::path& folder) {
  return {folder / kGoodFileName, folder / kBadFileName};
}

// The file of one variant in a run of every variant, by short names: "<category>-<variant>.txt",
// or "<category>.txt" for a category of typed text, which has no variants (`variant` empty).
inline std::string VariantFileName(std::string_view category, std::string_view variant) {
  std::string name(category);
  if (!variant.empty()) name.append("-").append(variant);
  return name.append(".txt");
}

}  // namespace orbisk
