// Numbers that all share one polynomial hash under a given base: what a list built to flood an
// index of fixed hashes holds. The hash is the pair index's: byte value + 1 times
// base^(length − 1 − k), summed over positions k, modulo 2^61 − 1.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orbisk::testing {

namespace collision_detail {

__extension__ typedef __int128 Int;  // lattice rows reach 2^81

// Reduces the rows of `basis` with the LLL algorithm (δ = 0.99), its Gram–Schmidt data kept in
// long double: the rows stay exact integers, so a rounding only costs reduction quality.
inline void ReduceLattice(std::vector<std::vector<Int>>& basis) {
  using Real = long double;
  const std::size_t n = basis.size();
  const std::size_t m = basis[0].size();
  std::vector<std::vector<Real>> star(n, std::vector<Real>(m));
  std::vector<std::vector<Real>> mu(n, std::vector<Real>(n));
  std::vector<Real> norm(n);
  const auto orthogonalise = [&](std::size_t from) {
    for (std::size_t i = from; i < n; ++i) {
      for (std::size_t c = 0; c < m; ++c) star[i][c] = static_cast<Real>(basis[i][c]);
      for (std::size_t j = 0; j < i; ++j) {
        Real dot = 0;
        for (std::size_t c = 0; c < m; ++c) dot += static_cast<Real>(basis[i][c]) * star[j][c];
        mu[i][j] = norm[j] == 0 ? 0 : dot / norm[j];
        for (std::size_t c = 0; c < m; ++c) star[i][c] -= mu[i][j] * star[j][c];
      }
      norm[i] = 0;
      for (std::size_t c = 0; c < m; ++c) norm[i] += star[i][c] * star[i][c];
    }
  };
  orthogonalise(0);
  for (std::size_t k = 1, steps = 0; k < n && steps < 200'000; ++steps) {
    for (std::size_t j = k; j-- > 0;) {
      const Real rounded = std::round(mu[k][j]);
      if (rounded == 0) continue;
      const Int q = static_cast<Int>(rounded);
      for (std::size_t c = 0; c < m; ++c) basis[k][c] -= q * basis[j][c];
      for (std::size_t i = 0; i < j; ++i) mu[k][i] -= rounded * mu[j][i];
      mu[k][j] -= rounded;
    }
    if (norm[k] >= (0.99L - mu[k][k - 1] * mu[k][k - 1]) * norm[k - 1]) {
      ++k;
    } else {
      std::swap(basis[k], basis[k - 1]);
      orthogonalise(k - 1);
      k = k > 1 ? k - 1 : 1;
    }
  }
}

// Digit differences d_0 .. d_{length − 1}, d_0 in [−8, 8], the others in [−9, 9], not all 0, with
// Σ d_k · base^(length − 1 − k) ≡ 0 modulo 2^61 − 1; empty when the reduction finds none.
inline std::vector<int> ZeroCombination(std::uint64_t base, std::size_t length) {
  constexpr std::uint64_t kModulus = (std::uint64_t{1} << 61) - 1;
  constexpr Int kScale = Int{1} << 20;  // makes a non-zero sum far longer than any digit row
  std::vector<std::vector<Int>> basis(length + 1, std::vector<Int>(length + 1, 0));
  Int weight = 1;
  for (std::size_t k = length; k-- > 0;) {
    basis[k][k] = 1;
    basis[k][length] = kScale * weight;
    weight = weight * static_cast<Int>(base % kModulus) % kModulus;
  }
  basis[length][length] = kScale * static_cast<Int>(kModulus);
  ReduceLattice(basis);
  for (const auto& row : basis) {
    if (row[length] != 0) continue;
    std::vector<int> digits;
    bool fits = true;
    for (std::size_t k = 0; k < length; ++k) {
      const int bound = k == 0 ? 8 : 9;  // a first digit of 1 to 9 on both sides
      fits = fits && row[k] >= -bound && row[k] <= bound;
      digits.push_back(static_cast<int>(row[k]));
    }
    if (fits && digits != std::vector<int>(length, 0)) return digits;
  }
  return {};
}

}  // namespace collision_detail

// 2^blocks different numbers of equal length, all sharing PolynomialHash under `base`: each is a
// chain of `blocks` blocks, every block one of two that share a hash (found by lattice
// reduction), so the chains share one too. A number starts with a digit other than 0. Empty when
// no pair of blocks was found.
inline std::vector<std::string> CollidingNumbers(std::uint64_t base, std::size_t blocks,
                                                 std::uint64_t seed = 1) {
  std::vector<int> differences;
  for (std::size_t length = 16; length <= 64 && differences.empty(); length += 4) {
    differences = collision_detail::ZeroCombination(base, length);
  }
  if (differences.empty()) return {};
  // Two blocks whose digits differ by `differences`, the digits otherwise random.
  std::mt19937_64 random(seed);
  std::string first, second;
  for (std::size_t k = 0; k < differences.size(); ++k) {
    const int d = differences[k];
    const int low = std::max(k == 0 ? 1 : 0, k == 0 ? 1 - d : -d);
    const int high = std::min(9, 9 - d);
    const int digit = low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1));
    first += static_cast<char>('0' + digit + d);
    second += static_cast<char>('0' + digit);
  }
  std::vector<std::string> numbers;
  for (std::uint64_t choice = 0; choice < (std::uint64_t{1} << blocks); ++choice) {
    std::string number;
    for (std::size_t b = 0; b < blocks; ++b) number += (choice >> b & 1) != 0 ? first : second;
    numbers.push_back(std::move(number));
  }
  return numbers;
}

}  // namespace orbisk::testing
