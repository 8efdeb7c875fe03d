// Lists built to make the pair search crawl, and random lists of the same shape to compare with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "tests/support/colliding_numbers.h"

namespace orbisk::bench {

using Numbers = std::vector<std::string>;

// The base the pair index hashed with before it drew one for each search.
inline constexpr std::uint64_t kOldHashBase = 0x1d4b'39a6'f2c8'e577;

// 8,192 numbers that all share the pair index's hash under `base`, in a random order.
inline Numbers HashFlood(std::uint64_t base) {
  Numbers numbers = testing::CollidingNumbers(base, 13);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937_64(base));
  return numbers;
}

inline std::string RandomDigits(std::mt19937_64& random, std::size_t length) {
  std::string number(length, '0');
  for (std::size_t k = 0; k < length; ++k) {
    number[k] = static_cast<char>((k == 0 ? '1' + random() % 9 : '0' + random() % 10));
  }
  return number;
}

// Random numbers as long as those of `numbers`, one for each: what a list of that shape holds
// when nobody built it.
inline Numbers ShapeAlike(const Numbers& numbers) {
  std::mt19937_64 random(numbers.size());
  Numbers alike;
  for (const std::string& number : numbers) alike.push_back(RandomDigits(random, number.size()));
  return alike;
}

// `count` close anagrams of one random number of `length` digits: the number itself and copies
// of it after one to three swaps of two different digits, in a random order.
inline Numbers CloseAnagrams(std::size_t count, std::size_t length) {
  std::mt19937_64 random(count + length);
  const std::string base = RandomDigits(random, length);
  Numbers numbers = {base};
  while (numbers.size() < count) {
    std::string number = base;
    for (std::size_t swaps = 1 + random() % 3; swaps > 0;) {
      const std::size_t p = random() % length, q = random() % length;
      if (number[p] == number[q]) continue;
      std::swap(number[p], number[q]);
      --swaps;
    }
    numbers.push_back(number);
  }
  std::shuffle(numbers.begin(), numbers.end(), random);
  return numbers;
}

// `count` close copies of one random number of `length` digits: the number itself and copies of
// it with one or two of its last hundred digits changed, in a random order.
inline Numbers CloseCopies(std::size_t count, std::size_t length) {
  std::mt19937_64 random(count * length);
  const std::string base = RandomDigits(random, length);
  Numbers numbers = {base};
  while (numbers.size() < count) {
    std::string number = base;
    for (std::size_t changes = 1 + random() % 2; changes > 0; --changes) {
      number[length - 1 - random() % std::min<std::size_t>(100, length - 1)] =
          static_cast<char>('0' + random() % 10);
    }
    numbers.push_back(number);
  }
  std::shuffle(numbers.begin(), numbers.end(), random);
  return numbers;
}

// Writes `numbers` as a list file, each with a short tail and CR LF. False when it cannot.
inline bool WriteList(const std::string& path, const Numbers& numbers) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string line = numbers[i] + ";pass" + std::to_string(i % 1000) + "\r\n";
    std::fwrite(line.data(), 1, line.size(), out);
  }
  return std::fclose(out) == 0;
}

}  // namespace orbisk::bench
