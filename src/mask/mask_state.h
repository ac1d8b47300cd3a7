#pragma once
// The library's working copy of one mask: what the mask panels edit. Sizes
// are as shown, radii or diameters per the two radius flags; a negative size
// is no limit.
#include <array>
#include <cstdint>
#include <string>

namespace kvaux::mask {

inline constexpr std::size_t kColourCount = 64;
inline constexpr std::size_t kLineFontCount = 7;

// Limit modes of the arc and circle sizes.
inline constexpr int32_t kNoLimit = 0;
inline constexpr int32_t kMinimumOnly = -1;
inline constexpr int32_t kMaximumOnly = 1;
inline constexpr int32_t kMinimumAndMaximum = 2;

inline constexpr double kNoSize = -1.0;

struct MaskState {
  std::string name;
  std::array<int32_t, kColourCount> colours{};
  int32_t point = 1;
  int32_t line = 1;
  int32_t polyline = 1;
  int32_t arc = 1;
  int32_t spline = 1;
  int32_t lineMesh = 1;
  int32_t surface = 1;
  int32_t text = 1;
  int32_t dimension = 1;
  int32_t vector = 1;
  int32_t toolPath = 1;
  int32_t centreline = 1;
  int32_t reserved = 0;
  int32_t circle = 1;
  int32_t circleAsRadius = 0;
  int32_t arcAsRadius = 1;
  double circleMax = kNoSize;
  double circleMin = kNoSize;
  double arcMax = kNoSize;
  double arcMin = kNoSize;
  std::string layers;
  std::array<int32_t, kLineFontCount> lineFonts{1, 1, 1, 1, 1, 1, 1};
  int32_t arcLimitMode = kNoLimit;
  int32_t circleLimitMode = kNoLimit;

  bool operator==(const MaskState&) const = default;
};

}  // namespace kvaux::mask
