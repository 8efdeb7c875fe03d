// Drawing the keys of a search's hashes.
#include "engine/pairs/number_hash.h"

#include <random>

namespace orbisk {
namespace {

// splitmix64: well-spread 64-bit values from a counter.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = state += 0x9e37'79b9'7f4a'7c15;
  z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
  z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
  return z ^ (z >> 31);
}

}  // namespace

NumberHash::NumberHash(std::uint64_t base) : base_(base % kHashModulus) {
  if (base_ < 2 || base_ == kHashModulus - 1) base_ = 2;
  std::uint64_t state = base_;
  for (auto& key : byte_keys_) key = SplitMix(state);
}

std::uint64_t DrawHashBase() {
  // libstdc++ reads /dev/urandom, getentropy or, on Windows, rand_s or the processor's generator;
  // never a fixed seed. Its values have 32 bits.
  std::random_device device;
  const std::uint64_t high = device();
  return high << 32 | device();
}

}  // namespace orbisk
