// What the fuzz targets share: the failure of a checked property, and the fixed seed inputs
// that the replay tests feed every target (so the targets run without a fuzzing compiler).
// A target's body is a plain function taking the input bytes; it throws FuzzViolation when
// a property does not hold and lets any other unexpected exception escape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

struct FuzzViolation : std::logic_error {
  using std::logic_error::logic_error;
};

/// Throws FuzzViolation(`property`) unless `holds`.
inline void fuzz_require(bool holds, const char* property) {
  if (!holds) throw FuzzViolation(property);
}

using FuzzInput = std::span<const std::uint8_t>;
using FuzzSeed = std::vector<std::uint8_t>;

inline FuzzSeed fuzz_seed(std::string_view text) { return FuzzSeed(text.begin(), text.end()); }

inline std::string_view fuzz_text(FuzzInput data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

/// Every prefix of `valid`, from empty to whole (a record file cut at any length).
inline std::vector<FuzzSeed> fuzz_truncations(const FuzzSeed& valid) {
  std::vector<FuzzSeed> out;
  for (std::size_t n = 0; n <= valid.size(); ++n) out.emplace_back(valid.begin(), valid.begin() + n);
  return out;
}

/// `count` byte strings of 0..max_size random bytes from a fixed seed, the same every run.
inline std::vector<FuzzSeed> fuzz_random_inputs(int count, std::size_t max_size,
                                                std::uint32_t seed = 737) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<std::size_t> size(0, max_size);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<FuzzSeed> out;
  for (int i = 0; i < count; ++i) {
    FuzzSeed s(size(gen));
    for (auto& b : s) b = static_cast<std::uint8_t>(byte(gen));
    out.push_back(std::move(s));
  }
  return out;
}

/// `valid` with `count` single bytes replaced at random places (fixed seed): inputs near a
/// well-formed one, which random strings of the full size rarely are.
inline std::vector<FuzzSeed> fuzz_mutations(const FuzzSeed& valid, int count,
                                            std::uint32_t seed = 1981) {
  std::vector<FuzzSeed> out;
  if (valid.empty()) return out;
  std::mt19937 gen(seed);
  std::uniform_int_distribution<std::size_t> place(0, valid.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < count; ++i) {
    FuzzSeed s = valid;
    s[place(gen)] = static_cast<std::uint8_t>(byte(gen));
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace payroll
