// Names of temporary files, and the clearing of those that killed runs left behind.
#include "engine/files/temporary_file.h"

#include <random>
#include <string>
#include <string_view>

namespace orbisk {

std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
  std::random_device random;
  auto name = target.filename();
  name += ".~" + std::to_string(random()) + ".tmp";
  return target.parent_path() / name;
}

bool IsTemporaryName(const std::filesystem::path& file) {
  using Char = std::filesystem::path::value_type;
  const auto name = file.filename();
  std::basic_string_view<Char> text = name.native();
  static constexpr Char kEnd[] = {'.', 't', 'm', 'p'};
  constexpr std::basic_string_view<Char> end(kEnd, 4);
  if (!text.ends_with(end)) return false;
  text.remove_suffix(end.size());
  std::size_t digits = 0;
  while (digits < text.size() && text[text.size() - 1 - digits] >= '0' &&
         text[text.size() - 1 - digits] <= '9')
    ++digits;
  text.remove_suffix(digits);
  // The name of the result file, at least one character, then ".~".
  return digits > 0 && text.size() > 2 && text[text.size() - 1] == '~' &&
         text[text.size() - 2] == '.';
}

void RemoveLeftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (IsTemporaryName(it->path())) RemoveIfAbandoned(it->path());
  }
}

}  // namespace orbisk
