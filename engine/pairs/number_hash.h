// Hashes of numbers and of parts of them, the keys by which the pair search groups numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orbisk {

// Polynomial hashes are taken modulo the prime 2^61 − 1: two different strings of length L share
// a hash for at most L − 1 of the 2^61 − 1 bases, and a product of two hashes is reduced without
// 128-bit types.
inline constexpr std::uint64_t kHashModulus = (std::uint64_t{1} << 61) - 1;

// a + b modulo 2^61 − 1, for a and b below it.
inline std::uint64_t HashAdd(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t sum = a + b;
  return sum >= kHashModulus ? sum - kHashModulus : sum;
}

// a − b modulo 2^61 − 1, for a and b below it.
inline std::uint64_t HashSub(std::uint64_t a, std::uint64_t b) {
  return a >= b ? a - b : a + kHashModulus - b;
}

// a · b modulo 2^61 − 1, for a and b below it: the halves' products fit 64 bits, and 2^61 ≡ 1.
inline std::uint64_t HashMul(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow31 = (std::uint64_t{1} << 31) - 1;
  constexpr std::uint64_t kLow30 = (std::uint64_t{1} << 30) - 1;
  const std::uint64_t a_high = a >> 31, a_low = a & kLow31;
  const std::uint64_t b_high = b >> 31, b_low = b & kLow31;
  const std::uint64_t middle = a_low * b_high + a_high * b_low;
  const std::uint64_t sum =
      (a_high * b_high << 1) + (middle >> 30) + ((middle & kLow30) << 31) + a_low * b_low;
  return HashAdd(sum >> 61, sum & kHashModulus);
}

// a · b modulo 2^61 − 1, for a below it and b a byte's value or a difference of two: one
// multiplication instead of HashMul's four.
inline std::uint64_t HashMulByte(std::uint64_t a, unsigned b) {
  __extension__ typedef unsigned __int128 Wide;
  const Wide product = static_cast<Wide>(a) * b;
  return HashAdd(static_cast<std::uint64_t>(product >> 61),
                 static_cast<std::uint64_t>(product) & kHashModulus);
}

// What a byte adds to a polynomial hash: one more than its value, so that NUL bytes count too.
inline std::uint64_t ByteWeight(char c) {
  return static_cast<unsigned char>(c) + std::uint64_t{1};
}

// A base drawn from the system's random source (std::random_device), 64 bits.
std::uint64_t DrawHashBase();

// The hash functions of one search, all following from one base. Results never depend on it, only
// the chance collisions, which the pair rules themselves then reject; but with a base fixed in
// the program a list could be built in advance whose numbers all share hashes, and make the index
// compare every two of them. So each search draws its base.
class NumberHash {
 public:
  // The base is taken modulo 2^61 − 1; 0, 1 and 2^61 − 2, which would hash many texts alike,
  // become 2.
  explicit NumberHash(std::uint64_t base);

  // The base of the polynomial hashes, in [2, 2^61 − 2].
  std::uint64_t Base() const { return base_; }

  // The polynomial hash of `text` continued from `hash`: the sum of ByteWeight(text[k]) ·
  // base^(size − 1 − k). Taking a byte's term away gives the hash of the text with that byte
  // blank.
  std::uint64_t Bytes(std::string_view text, std::uint64_t hash = 0) const {
    for (const char c : text) hash = HashAdd(HashMul(hash, base_), ByteWeight(c));
    return hash;
  }

  // The hash of a text followed by one more item, a count below the modulus: lengths and
  // positions join the bytes of a key this way, so keys of different lengths or positions stay
  // apart.
  std::uint64_t Append(std::uint64_t hash, std::uint64_t count) const {
    return HashAdd(HashMul(hash, base_), count % kHashModulus + 1);
  }

  // A hash of the bytes of `text` as a multiset: every order of the same bytes gives the same
  // value. Like the polynomial hashes it has 61 bits, spread evenly.
  std::uint64_t Multiset(std::string_view text) const {
    std::uint64_t hash = 0;
    for (const char c : text) hash += byte_keys_[static_cast<unsigned char>(c)];
    return hash >> 3;
  }

 private:
  std::uint64_t base_;
  std::array<std::uint64_t, 256> byte_keys_;  // well-spread 64-bit values, one per byte
};

}  // namespace orbisk
