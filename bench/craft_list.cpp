// Writes the lists that once made the pair search crawl, and random lists of their shape.
// usage: craft_list flood BASE OUTPUT        8,192 numbers sharing one hash under BASE
//        craft_list flood-shape BASE OUTPUT  random numbers of the same lengths
//        craft_list anagrams OUTPUT          10,000 close anagrams of one 448-digit number
//        craft_list anagrams-shape OUTPUT    10,000 random 448-digit numbers
//        craft_list copies OUTPUT            3,000 close copies of one 3,000-digit number
//        craft_list copies-shape OUTPUT      3,000 random 3,000-digit numbers
// BASE is decimal or 0x-prefixed hexadecimal; "old" is the base the index used to have.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/crafted_lists.h"

namespace {

constexpr std::size_t kAnagrams = 10'000;
constexpr std::size_t kAnagramLength = 448;
constexpr std::size_t kCopies = 3'000;
constexpr std::size_t kCopyLength = 3'000;

int Usage() {
  std::fprintf(stderr,
               "usage: craft_list flood|flood-shape BASE OUTPUT\n"
               "       craft_list anagrams|anagrams-shape|copies|copies-shape OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orbisk::bench;
  if (argc < 3) return Usage();
  const std::string kind = argv[1];
  Numbers numbers;
  if ((kind == "flood" || kind == "flood-shape") && argc == 4) {
    const std::string text = argv[2];
    const std::uint64_t base =
        text == "old" ? kOldHashBase : std::strtoull(text.c_str(), nullptr, 0);
    numbers = HashFlood(base);
    if (numbers.empty()) {
      std::fprintf(stderr, "no colliding blocks found for base %s\n", argv[2]);
      return 1;
    }
    if (kind == "flood-shape") numbers = ShapeAlike(numbers);
  } else if ((kind == "anagrams" || kind == "anagrams-shape") && argc == 3) {
    numbers = CloseAnagrams(kAnagrams, kAnagramLength);
    if (kind == "anagrams-shape") numbers = ShapeAlike(numbers);
  } else if ((kind == "copies" || kind == "copies-shape") && argc == 3) {
    numbers = CloseCopies(kCopies, kCopyLength);
    if (kind == "copies-shape") numbers = ShapeAlike(numbers);
  } else {
    return Usage();
  }
  const char* output = argv[argc - 1];
  if (!WriteList(output, numbers)) {
    std::perror(output);
    return 1;
  }
  return 0;
}
