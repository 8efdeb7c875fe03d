// Hashes of numbers and of parts of them, the keys by which the pair search groups numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orbisk {

// Polynomial hashes are taken modulo the prime 2^61 − 1: two different strings of length L share
// a hash for about L of 2^61 bases, and a product of two hashes is reduced without 128-bit types.
inline constexpr std::uint64_t kHashModulus = (std::uint64_t{1} << 61) - 1;
// Any fixed base works: results never depend on it, only the rare chance collisions, which the
// pair rules themselves then reject.
inline constexpr std::uint64_t kHashBase = 0x1d4b'39a6'f2c8'e577 % kHashModulus;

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

// What a byte adds to a polynomial hash: one more than its value, so that NUL bytes count too.
inline std::uint64_t ByteWeight(char c) {
  return static_cast<unsigned char>(c) + std::uint64_t{1};
}

// The polynomial hash of `text` continued from `hash`: the sum of ByteWeight(text[k]) ·
// base^(size − 1 − k). Taking a byte's term away gives the hash of the text with that byte blank.
inline std::uint64_t HashBytes(std::string_view text, std::uint64_t hash = 0) {
  for (const char c : text) hash = HashAdd(HashMul(hash, kHashBase), ByteWeight(c));
  return hash;
}

// The hash of a text followed by one more item, a count below the modulus: lengths and positions
// join the bytes of a key this way, so keys of different lengths or positions stay apart.
inline std::uint64_t HashAppend(std::uint64_t hash, std::uint64_t count) {
  return HashAdd(HashMul(hash, kHashBase), count % kHashModulus + 1);
}

namespace hash_detail {

constexpr std::array<std::uint64_t, 256> MakeByteKeys() {
  std::array<std::uint64_t, 256> keys{};
  std::uint64_t state = 0x5eed'0f0b'15c0'0001;
  for (auto& key : keys) {
    // splitmix64: well-spread 64-bit values from a counter
    std::uint64_t z = state += 0x9e37'79b9'7f4a'7c15;
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
    key = z ^ (z >> 31);
  }
  return keys;
}

inline constexpr std::array<std::uint64_t, 256> kByteKeys = MakeByteKeys();

}  // namespace hash_detail

// A hash of the bytes of `text` as a multiset: every order of the same bytes gives the same
// value. Like the polynomial hashes it lies below kHashModulus, spread evenly.
inline std::uint64_t MultisetHash(std::string_view text) {
  std::uint64_t hash = 0;
  for (const char c : text) hash += hash_detail::kByteKeys[static_cast<unsigned char>(c)];
  return hash >> 3;
}

}  // namespace orbisk
