// Fuzzes the pair search: on any small list the index finds exactly the pairs of the plain loop.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "all_pairs.h"
#include "category_table.h"
#include "plain_list.h"
#include "recording_sink.h"
#include "run_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int variant = data[0] % 3;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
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

  std::vector<std::string> numbers;
  for (const auto& entry : orbisk::testing::PlainListEntries(text)) {
    numbers.push_back(entry.substr(0, entry.find(';')));
  }
  const auto pairs = orbisk::testing::AllPairs(
      numbers,
      std::get<orbisk::PairRule>(orbisk::FindVariant(orbisk::Category::Pairs, variant)->rule));
  std::vector<std::string> expected;
  for (const auto& [i, j] : pairs) expected.insert(expected.end(), {numbers[i], numbers[j], ""});
  if (sink.rows != expected) std::abort();
  if (sink.status != "Найдено " + std::to_string(pairs.size()) + " пар") std::abort();
  return 0;
}
