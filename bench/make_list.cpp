// Writes a realistic, reproducible number list for the benchmarks: the same seed gives the same
// bytes.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Numbers the way sellers' lists hold them: 5 to 9 digits, many with a pattern worth selling.
std::string Number(std::mt19937_64& random) {
  static constexpr int kLengths[] = {5, 6, 6, 7, 7, 8, 8, 9, 9, 9};
  const int length = kLengths[random() % std::size(kLengths)];
  std::string number(length, '0');
  number[0] = static_cast<char>('1' + random() % 9);
  for (int k = 1; k < length; ++k) number[k] = static_cast<char>('0' + random() % 10);
  switch (random() % 20) {
    case 0:  // mirror
      for (int k = 0; k < length / 2; ++k) number[length - 1 - k] = number[k];
      break;
    case 1:  // a run of one digit at the end
      for (int k = length - 3; k < length; ++k) number[k] = number[length - 4];
      break;
    case 2: {  // a ladder
      const int start = static_cast<int>(random() % 5) + 1;
      for (int k = 0; k < length && start + k <= 9; ++k)
        number[k] = static_cast<char>('0' + start + k);
      break;
    }
    case 3:  // two digits only
      for (int k = 1; k < length; ++k) number[k] = random() % 2 ? number[0] : '7';
      break;
    default:
      break;
  }
  return number;
}

std::string Tail(std::mt19937_64& random) {
  static constexpr const char* kWords[] = {"pass", "qwerty", "icq2005", "sun", "love", "12345a"};
  std::string tail = ";";
  tail += kWords[random() % std::size(kWords)];
  tail += std::to_string(random() % 1000);
  if (random() % 3 == 0) tail += ";mail" + std::to_string(random() % 100000) + "@example.org";
  return tail;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: make_list LINES OUTPUT [SEED]\n");
    return 2;
  }
  const long lines = std::strtol(argv[1], nullptr, 10);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  std::mt19937_64 random(argc == 4 ? std::strtoull(argv[3], nullptr, 10) : 2026);
  std::string line;
  for (long i = 0; i < lines; ++i) {
    line = Number(random);
    if (random() % 10 != 0) line += Tail(random);
    line += random() % 100 < 97 ? "\r\n" : "\n";
    std::fwrite(line.data(), 1, line.size(), out);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
