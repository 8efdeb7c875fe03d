// Fuzzes the pair search: on any small list the index finds exactly the pairs of the plain loop.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/run_search.h"
#include "patterns/category_table.h"
#include "tests/support/all_pairs.h"
#include "tests/support/plain_list.h"
#include "tests/support/recording_sink.h"

namespace {

// A list of up to 128 close copies of the first line of `input`, each made from an earlier one
// by a swap, a change to a byte the first line has, or nothing, as the following bytes choose:
// short inputs reach the large groups of alike numbers that the index walks in sorted order.
std::string CloseCopies(std::string_view input, std::size_t count) {
  const std::string_view base = input.substr(0, input.find('\n'));
  if (base.empty()) return "";
  std::string_view edits = input.substr(base.size() + (base.size() < input.size()));
  if (edits.empty()) edits = "\x01";
  std::vector<std::string> numbers = {std::string(base)};
  const std::size_t length = base.size();
  for (std::size_t k = 1; k < count; ++k) {
    const auto e = static_cast<unsigned char>(edits[k % edits.size()]);
    std::string number = numbers[(e / 3 + k) % numbers.size()];
    const std::size_t p = (7 * e + 5 * k) % length;
    const std::size_t q = (e / 8 + 3 * k) % length;
    if (e % 3 == 0) std::swap(number[p], number[q]);
    if (e % 3 == 1) number[p] = base[q];
    numbers.push_back(std::move(number));
  }
  std::string text;
  for (const std::string& number : numbers) text += number + "\n";
  return text;
}

}  // namespace

// The first byte picks the rule and whether the rest is the list itself or makes close copies.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int variant = data[0] % 3;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = data[0] / 3 % 2 == 0
                               ? std::string(rest)
                               : CloseCopies(rest, 8 * (1 + std::size_t{data[0]} / 6 % 16));
  static const auto list = std::filesystem::temp_directory_path() /
                           ("orbisk-fuzz-pairs-" + std::to_string(getpid()) + ".txt");
  std::ofstream(list, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));

  orbisk::RunState state;
  orbisk::RunSettings settings;
  settings.category = orbisk::Category::Pairs;
  settings.variant = variant;
  settings.list_file = list;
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
