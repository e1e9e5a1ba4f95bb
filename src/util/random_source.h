#pragma once
// The plugin's random generator: xoshiro256** seeded through splitmix64.
// A fraction is built from the top 24 bits of a draw, so it is a float in
// [0, 1) that can never be 1.
#include <array>
#include <cstdint>

namespace pugnora {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix(seed);
  }

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

  // The top 24 bits of the next draw, of which a fraction is made.
  std::uint32_t NextBits() { return static_cast<std::uint32_t>(Next() >> 40); }
  float Fraction() { return static_cast<float>(NextBits()) * kFractionScale; }
  // A draw's 24 bits times this are its fraction.
  static constexpr float kFractionScale = 1.0f / 16777216.0f;

  // Equal generators make the same draws from here on.
  bool operator==(const RandomGenerator&) const = default;

  // One step of splitmix64; also how a bout's own seed is derived.
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace pugnora
