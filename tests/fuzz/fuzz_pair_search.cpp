// Fuzzes the pair search: on any small list the index finds exactly the pairs of the plain loop.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "all_pairs.h"
#include "recording_sink.h"
#include "run_search.h"

namespace {

// The number parts a list of these lines loads: no CR, no Ctrl+Z, at least five bytes.
std::vector<std::string> NumbersOf(const std::string& text) {
  std::vector<std::string> numbers;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string number = text.substr(at, end - at);
    number = number.substr(0, number.find(';'));
    if (number.size() >= 5) numbers.push_back(number);
    at = end + 1;
  }
  return numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int variant = data[0] % 3;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (char& c : text) {
    if (c == '\r' || c == '\x1A') c = '0';
  }
  static const auto list = std::filesystem::temp_directory_path() /
                           ("orbisk-fuzz-pairs-" + std::to_string(getpid()) + ".txt");
  std::ofstream(list, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));

  orbisk::RunState state;
  orbisk::RunSettings settings;
  settings.category = orbisk::Category::Pairs;
  settings.Variant = variant;
  settings.ListFileName = list;
  orbisk::testing::RecordingSink sink;
  if (orbisk::RunSearch(state, settings, sink).end != orbisk::RunEnd::Completed) std::abort();

  const auto numbers = NumbersOf(text);
  const auto pairs = orbisk::testing::AllPairs(numbers, orbisk::PairVariants[variant]);
  std::vector<std::string> expected;
  for (const auto& [i, j] : pairs) expected.insert(expected.end(), {numbers[i], numbers[j], ""});
  if (sink.rows != expected) std::abort();
  if (sink.status != "Найдено " + std::to_string(pairs.size()) + " пар") std::abort();
  return 0;
}
